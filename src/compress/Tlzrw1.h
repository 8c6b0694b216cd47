#pragma once
// The compressed-file container: an 8-byte header (method ID, uncompressed size, both little-endian
// 32-bit) followed by LZH (mode Good) or LZRW1/KH (mode Fast) coded data. Works on two streams or
// on two named files.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "compress/Stream.h"

enum class TCompressMode { Good = 0, Fast = 1, Auto = 2 };

class ELzrw1Exception : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

inline constexpr std::uint32_t Lzrw1LzhID = 0x4C5A4821;      // bytes "!HZL"
inline constexpr std::uint32_t Lzrw1Lzrw1KHID = 0x4C5A5257;  // bytes "WRZL"
inline constexpr std::size_t Lzrw1HeaderSize = 8;

class Tlzrw1 {
  public:
    bool UseStream = false;
    std::string InputFile, OutputFile;  // file mode (UTF-8 paths)
    TCompressMode CompressMode = TCompressMode::Good;
    std::int32_t Threshold = 40;
    TStream* InputStream = nullptr;  // not owned
    TStream* OutputStream = nullptr;
    bool Visible = false;  // status captions are kept in Caption when visible
    std::string Caption;
    // Called after every buffer read or written, so that a window can process pending messages.
    // It must not start another compression.
    std::function<void()> ProcessMessages;

    // Codes the input (a stream from its current position to its end, or the whole file) into the
    // output; returns the bytes written including the header.
    std::int32_t Compress();
    // Restores the input container into the output; returns the bytes produced.
    std::int32_t Decompress();
    // Recommends Good or Fast for the input, from two sampled chunks of a large input.
    TCompressMode Advise();
};

// A whole payload through stream mode: its container. Raises as Compress does.
std::vector<std::uint8_t> CompressBytes(const std::vector<std::uint8_t>& payload,
                                        TCompressMode mode);
// A container's payload, decoded into out; on an ELzrw1Exception out keeps what was decoded
// before the failure.
void DecompressBytes(const std::vector<std::uint8_t>& container, std::vector<std::uint8_t>& out);
