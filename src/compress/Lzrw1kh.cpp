#include "compress/Lzrw1kh.h"

#include <algorithm>
#include <cstring>

// LZRW1/KH after Kurt Haenen's Pascal coder of Ross Williams' LZRW1: a 4096-entry hash table of
// recent positions, copy items of 3..18 bytes up to 4095 bytes back, and run items of 16..4095
// repeated bytes. A block starts with a flag byte; a coded block carries a big-endian control word
// before every 16 items (bit 15 for the first item; 0 = literal byte, 1 = copy or run).

namespace {

constexpr std::size_t MaxRun = 0xFFF;
constexpr std::size_t MinRun = 16;
constexpr std::size_t MaxCopy = 18;
constexpr std::size_t MinCopy = 3;
constexpr std::size_t MaxDistance = 4096;
constexpr std::uint16_t Empty = 0xFFFF;

}  // namespace

std::size_t TLzrw1KHCompressor::Compress(const std::uint8_t* source, std::size_t size,
                                         std::uint8_t* dest) {
    hash_.fill(Empty);
    dest[0] = Lzrw1KHFlagCoded;
    std::size_t x = 0;  // input position
    std::size_t y = 3;  // output position
    std::size_t z = 1;  // where the current control word goes
    unsigned bit = 0;   // items under the current control word
    std::uint32_t command = 0;
    while (x < size && y <= size) {
        if (bit > 15) {
            dest[z] = static_cast<std::uint8_t>(command >> 8);
            dest[z + 1] = static_cast<std::uint8_t>(command);
            z = y;
            bit = 0;
            y += 2;
        }
        const std::uint8_t value = source[x];
        const std::size_t run_limit = std::min(MaxRun, size - x);
        std::size_t run = 1;
        while (run < run_limit && source[x + run] == value) {
            run++;
        }
        if (run >= MinRun) {
            dest[y] = 0;
            dest[y + 1] = static_cast<std::uint8_t>((run - MinRun) >> 8);
            dest[y + 2] = static_cast<std::uint8_t>(run - MinRun);
            dest[y + 3] = value;
            y += 4;
            x += run;
            command = (command << 1) + 1;
        } else {
            const std::uint32_t key =
                ((((static_cast<std::uint32_t>(source[x]) << 4) ^ source[x + 1]) << 4) ^
                 source[x + 2]);
            const std::uint32_t h = ((key * 40543U) >> 4) & 0xFFF;
            const std::uint16_t candidate = hash_[h];
            hash_[h] = static_cast<std::uint16_t>(x);
            std::size_t length = 0;
            if (candidate != Empty && x - candidate < MaxDistance) {
                const std::size_t limit = std::min(MaxCopy, size - x);
                const std::uint8_t* a = source + x;
                const std::uint8_t* b = source + candidate;
                while (length < limit && a[length] == b[length]) {
                    length++;
                }
            }
            if (length >= MinCopy) {
                const std::size_t item = ((x - candidate) << 4) + (length - MinCopy);
                dest[y] = static_cast<std::uint8_t>(item >> 8);
                dest[y + 1] = static_cast<std::uint8_t>(item);
                y += 2;
                x += length;
                command = (command << 1) + 1;
            } else {
                dest[y++] = source[x++];
                command <<= 1;
            }
        }
        bit++;
    }
    command <<= 16 - bit;
    dest[z] = static_cast<std::uint8_t>(command >> 8);
    dest[z + 1] = static_cast<std::uint8_t>(command);
    if (y > size) {
        std::memcpy(dest + 1, source, size);
        dest[0] = Lzrw1KHFlagStored;
        y = size + 1;
    }
    return y;
}

namespace {

// Copies count bytes from distance bytes back (byte by byte in effect, so that an overlapping copy
// repeats data). May write up to 8 bytes past the copy.
inline void CopyBack(std::uint8_t* to, std::size_t distance, std::size_t count) {
    const std::uint8_t* from = to - distance;
    if (distance >= 8) {
        // 8-byte steps that each read only bytes already in place.
        for (std::size_t k = 0; k < count; k += 8) {
            std::memcpy(to + k, from + k, 8);
        }
    } else {
        for (std::size_t k = 0; k < count; k++) {
            to[k] = from[k];
        }
    }
}

}  // namespace

std::size_t Lzrw1KHDecompress(const std::uint8_t* block, std::size_t length, std::uint8_t* dest,
                              TLzrw1KHBlockError& error) {
    error = TLzrw1KHBlockError::None;
    if (length <= 1) {
        return 0;
    }
    if (block[0] == Lzrw1KHFlagStored) {
        if (length - 1 > Lzrw1KHChunkSize) {
            error = TLzrw1KHBlockError::TooLong;
            return 0;
        }
        std::memcpy(dest, block + 1, length - 1);
        return length - 1;
    }
    if (length <= 3) {
        return 0;
    }
    constexpr std::size_t GroupBytes = 2 + 16 * 4;     // a control word and 16 items at most
    constexpr std::size_t GroupOutput = 16 * MaxCopy;  // what 16 items other than runs make
    std::size_t x = 3;
    std::size_t y = 0;
    unsigned command = (static_cast<unsigned>(block[1]) << 8) | block[2];
    int bit = 16;
    // Whole groups of 16 items far from both ends need no checks but the copy distance and runs.
    if (length > GroupBytes) {
        while (x + GroupBytes <= length && y + GroupOutput <= Lzrw1KHChunkSize) {
            if (bit == 0) {
                command = (static_cast<unsigned>(block[x]) << 8) | block[x + 1];
                bit = 16;
                x += 2;
            }
            for (; bit > 0; bit--, command <<= 1) {
                if ((command & 0x8000) == 0) {
                    dest[y++] = block[x++];
                    continue;
                }
                const std::size_t distance =
                    (static_cast<std::size_t>(block[x]) << 4) | (block[x + 1] >> 4);
                if (distance != 0) {
                    const std::size_t count = (block[x + 1] & 0x0FU) + MinCopy;
                    if (distance > y) {
                        error = TLzrw1KHBlockError::CopyBeforeStart;
                        return 0;
                    }
                    CopyBack(dest + y, distance, count);
                    y += count;
                    x += 2;
                } else {
                    const std::size_t run =
                        ((static_cast<std::size_t>(block[x + 1]) << 8) | block[x + 2]) + MinRun;
                    if (run > Lzrw1KHChunkSize - y) {
                        error = TLzrw1KHBlockError::TooLong;
                        return 0;
                    }
                    std::memset(dest + y, block[x + 3], run);
                    y += run;
                    x += 4;
                    if (y + GroupOutput > Lzrw1KHChunkSize) {
                        // The rest of the group goes the careful way.
                        bit--;
                        command <<= 1;
                        break;
                    }
                }
            }
        }
    }
    // The careful way: every item checked against both ends.
    while (x < length) {
        if (bit == 0) {
            // A control word is always followed by at least one item.
            if (x + 2 >= length) {
                error = TLzrw1KHBlockError::Truncated;
                return 0;
            }
            command = (static_cast<unsigned>(block[x]) << 8) | block[x + 1];
            bit = 16;
            x += 2;
        }
        if ((command & 0x8000) == 0) {
            if (y >= Lzrw1KHChunkSize) {
                error = TLzrw1KHBlockError::TooLong;
                return 0;
            }
            dest[y++] = block[x++];
        } else {
            if (x + 1 >= length) {
                error = TLzrw1KHBlockError::Truncated;
                return 0;
            }
            const std::size_t distance =
                (static_cast<std::size_t>(block[x]) << 4) | (block[x + 1] >> 4);
            if (distance == 0) {
                if (x + 3 >= length) {
                    error = TLzrw1KHBlockError::Truncated;
                    return 0;
                }
                const std::size_t run =
                    ((static_cast<std::size_t>(block[x + 1]) << 8) | block[x + 2]) + MinRun;
                if (run > Lzrw1KHChunkSize - y) {
                    error = TLzrw1KHBlockError::TooLong;
                    return 0;
                }
                std::memset(dest + y, block[x + 3], run);
                y += run;
                x += 4;
            } else {
                const std::size_t count = (block[x + 1] & 0x0FU) + MinCopy;
                if (distance > y) {
                    error = TLzrw1KHBlockError::CopyBeforeStart;
                    return 0;
                }
                if (count > Lzrw1KHChunkSize - y) {
                    error = TLzrw1KHBlockError::TooLong;
                    return 0;
                }
                CopyBack(dest + y, distance, count);
                y += count;
                x += 2;
            }
        }
        command <<= 1;
        bit--;
    }
    return y;
}
