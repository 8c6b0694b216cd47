#include "model/CompressStream.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "compress/Tlzrw1.h"
#include "model/Errors.h"

namespace {

// The container header: a 4-byte method ID, then the 4-byte uncompressed size.
constexpr std::int64_t HeaderSize = 8;
// Neither codec expands data by more than about 1:900 (a run item of LZRW1/KH);
// the slack covers the smallest containers.
constexpr std::int64_t MaxExpansion = 1024;
constexpr std::int64_t ExpansionSlack = 65536;

// Refuses a stated size the rest of the input could never expand to, so that a
// damaged or hostile header cannot make the decoder produce (and allocate)
// gigabytes from a few bytes.
void CheckStatedSize(TStream& source) {
    const std::int64_t start = source.Position();
    const std::int64_t total = source.Size();
    if (total < 0 || total - start < HeaderSize) {
        return;  // the codec reports a missing header itself
    }
    std::uint8_t header[HeaderSize];
    const std::size_t got = source.Read(header, sizeof header);
    source.Seek(start);
    if (got != sizeof header) {
        return;
    }
    const std::uint32_t stated = static_cast<std::uint32_t>(header[4]) |
                                 (static_cast<std::uint32_t>(header[5]) << 8) |
                                 (static_cast<std::uint32_t>(header[6]) << 16) |
                                 (static_cast<std::uint32_t>(header[7]) << 24);
    const std::int64_t coded = total - start - HeaderSize;
    if (static_cast<std::int64_t>(stated) > coded * MaxExpansion + ExpansionSlack) {
        throw std::runtime_error(
            "Lzrw1 decompression : the stated size is larger "
            "than the data can hold !");
    }
}

}  // namespace

bool CompressStream(TMemoryStream& source, TStream& dest, bool showErrors) {
    try {
        Tlzrw1 codec;
        codec.UseStream = true;
        codec.CompressMode = TCompressMode::Good;
        codec.InputStream = &source;
        codec.OutputStream = &dest;
        codec.Compress();
    } catch (const std::exception& e) {
        if (showErrors) {
            SayError(-8, e.what());
            return false;
        }
    }
    return true;
}

bool DecompressStream(TStream& source, TMemoryStream& dest, bool showErrors) {
    try {
        CheckStatedSize(source);
        Tlzrw1 codec;
        codec.UseStream = true;
        codec.InputStream = &source;
        codec.OutputStream = &dest;
        codec.Decompress();
    } catch (const std::exception& e) {
        // A partly decoded payload could pass the magic check and be taken for a
        // whole file.
        dest.Clear();
        if (showErrors) {
            SayError(-17, e.what());
            return false;
        }
    }
    return true;
}

bool CompressChecked(TMemoryStream& payload, TMemoryStream& container) {
    payload.Seek(0);
    container.Clear();
    if (!CompressStream(payload, container, true)) {
        container.Clear();
        return false;
    }
    container.Seek(0);
    TMemoryStream decoded;
    try {
        Tlzrw1 codec;
        codec.UseStream = true;
        codec.InputStream = &container;
        codec.OutputStream = &decoded;
        codec.Decompress();
    } catch (const std::exception& e) {
        container.Clear();
        SayError(-8, std::string("The compressed data cannot be read back: ") + e.what());
        return false;
    }
    if (decoded.Bytes() != payload.Bytes()) {
        container.Clear();
        SayError(-8, "The compressed data does not read back as the data it was made from.");
        return false;
    }
    container.Seek(0);
    return true;
}
