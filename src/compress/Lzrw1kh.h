#pragma once
// The LZRW1/KH codec: LZRW1 with run-length items, coding chunks of up to 32768 bytes, each by
// itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

class ELzrw1KHCompressor : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

inline constexpr const char* Lzrw1KHNoHashTableMessage = "LZRW1KH : no memory for HASH table";

// The largest chunk, and the slack behind a chunk that the coder may overrun.
inline constexpr std::size_t Lzrw1KHChunkSize = 32768;
inline constexpr std::size_t Lzrw1KHSlack = 16;
// A coded block is never longer than its chunk plus the flag byte.
inline constexpr std::size_t Lzrw1KHMaxBlockSize = Lzrw1KHChunkSize + 1;

inline constexpr std::uint8_t Lzrw1KHFlagStored = 0x80;
inline constexpr std::uint8_t Lzrw1KHFlagCoded = 0x40;

class TLzrw1KHCompressor {
  public:
    // Codes source[0..size) (size <= 32768) into dest, which holds at least size + 8 bytes;
    // source must be readable up to size + 2. Returns the block length (at most size + 1).
    std::size_t Compress(const std::uint8_t* source, std::size_t size, std::uint8_t* dest);

  private:
    std::array<std::uint16_t, 4096> hash_{};
};

// Why a block was refused by Lzrw1KHDecompress.
enum class TLzrw1KHBlockError { None, CopyBeforeStart, TooLong, Truncated };

// Room the decoder needs in its destination: a chunk and a little slack for wide copies.
inline constexpr std::size_t Lzrw1KHDestSize = Lzrw1KHChunkSize + 32;

// Decodes one block into dest (Lzrw1KHDestSize bytes). Returns the number of bytes produced, or
// sets error and returns 0 when the block is malformed.
std::size_t Lzrw1KHDecompress(const std::uint8_t* block, std::size_t length, std::uint8_t* dest,
                              TLzrw1KHBlockError& error);
