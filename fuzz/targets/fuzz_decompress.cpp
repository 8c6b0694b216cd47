// The container on arbitrary bytes: Tlzrw1::Decompress in stream mode must refuse or decode,
// never crash, hang or allocate out of proportion. What decodes is compressed again with the
// same codec and must come back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "compress/Tlzrw1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> payload;
    try {
        DecompressBytes(std::vector<std::uint8_t>(data, data + size), payload);
    } catch (const std::exception&) {
        return 0;
    }
    if (payload.size() > 65536) {
        return 0;  // coding again is slow; the decoder was the target
    }
    const auto mode = data[0] == 0x57 ? TCompressMode::Fast : TCompressMode::Good;
    std::vector<std::uint8_t> back;
    DecompressBytes(CompressBytes(payload, mode), back);
    if (back != payload) {
        std::abort();
    }
    return 0;
}
