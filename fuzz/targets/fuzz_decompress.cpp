// The container on arbitrary bytes: Tlzrw1::Decompress in stream mode must refuse or decode,
// never crash, hang or allocate out of proportion. What decodes is compressed again with the
// same codec and must come back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "compress/Stream.h"
#include "compress/Tlzrw1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
    TMemoryStream out;
    Tlzrw1 codec;
    codec.UseStream = true;
    codec.InputStream = &in;
    codec.OutputStream = &out;
    try {
        codec.Decompress();
    } catch (const std::exception&) {
        return 0;
    }
    if (out.Size() > 65536) {
        return 0;  // coding again is slow; the decoder was the target
    }
    const auto mode = data[0] == 0x57 ? TCompressMode::Fast : TCompressMode::Good;
    TMemoryStream payload(out.Bytes());
    TMemoryStream packed;
    codec.CompressMode = mode;
    codec.InputStream = &payload;
    codec.OutputStream = &packed;
    codec.Compress();
    TMemoryStream again(packed.Bytes());
    TMemoryStream back;
    codec.InputStream = &again;
    codec.OutputStream = &back;
    codec.Decompress();
    if (back.Bytes() != out.Bytes()) {
        std::abort();
    }
    return 0;
}
