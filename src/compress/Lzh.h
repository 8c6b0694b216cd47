#pragma once
// The LZH codec: LZHUF (LZSS over a 4096-byte ring with a binary-tree match search, coded with an
// adaptive Huffman tree), one bit stream over the whole input, most significant bit first.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

class ElzhException : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

inline constexpr const char* LzhNoMemoryMessage = "LZH : Cannot get memory for dictionary tables";

// Where the LZH coder takes its input and leaves its output, one buffer at a time.
class TLzhIO {
  public:
    virtual ~TLzhIO() = default;
    // Copies up to count bytes into buffer; returns how many, 0 at the end of the input.
    // Throws when the input cannot be read.
    virtual std::size_t ReadBlock(std::uint8_t* buffer, std::size_t count) = 0;
    // Writes all count bytes or throws.
    virtual void WriteBlock(const std::uint8_t* buffer, std::size_t count) = 0;
};

// The size of the coder's read and write buffers.
inline constexpr std::size_t LzhBufferSize = 32768;

struct TLzhStats {
    int LongestCode = 0;  // the longest character code the encoder sent, in bits
};

// Codes all of the input. An empty input gives no output at all.
void LzhEncode(TLzhIO& io, TLzhStats* stats = nullptr);

// Decodes until at least size bytes are produced and returns how many were: exactly size for a
// sound stream, a little more when a damaged stream ends in a match that runs past size, less when
// the input ran out (a missing tail reads as zero bits, but decoding stops a few bytes past the end
// of the input).
std::uint64_t LzhDecode(TLzhIO& io, std::uint64_t size);
