/*
 * Writes and reads the in-memory payload's lines and numbers. Numbers are copied byte by byte into
 * a local buffer, reversed on big-endian machines so the stored order is little-endian, and then
 * written. Reads do the same in reverse and throw MyException when too few bytes are left. Lines
 * are read straight from the stream's byte vector, and the position is then moved past the
 * carriage return.
 */
#include "model/MemStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "model/Errors.h"

namespace {

// Stored numbers are little-endian whatever the machine is.
void ToLittleEndian(std::uint8_t* bytes, std::size_t count) {
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(bytes, bytes + count);
    } else {
        (void)bytes;
        (void)count;
    }
}

template <typename T>
void WriteRaw(TMemoryStream& stream, T value) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    ToLittleEndian(bytes, sizeof(T));
    stream.Write(bytes, sizeof(T));
}

template <typename T>
T ReadRaw(TMemoryStream& stream) {
    std::uint8_t bytes[sizeof(T)];
    // A short read means the payload ended partway through a number, so every truncated number
    // field raises the same exception.
    if (stream.Read(bytes, sizeof(T)) != sizeof(T)) {
        throw MyException();
    }
    ToLittleEndian(bytes, sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

}  // namespace

void WriteLine(TMemoryStream& stream, const std::string& text) {
    stream.Write(text.data(), text.size());
    const std::uint8_t cr = 0x0D;
    stream.Write(&cr, 1);
}

std::string ReadLine(TMemoryStream& stream) {
    const auto& bytes = stream.Bytes();
    // Clamping keeps begin valid when the position is past the end; the line is then empty and the
    // position moves to the end.
    const std::size_t start = std::min(static_cast<std::size_t>(stream.Position()), bytes.size());
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(start);
    const auto end = std::find(begin, bytes.end(), std::uint8_t{0x0D});
    std::string text(begin, end);
    // Example: bytes "ab\r" at position 0 give "ab" and consume 3, but a final "ab" with no 0x0D
    // consumes only 2.
    const std::size_t consumed = text.size() + (end != bytes.end() ? 1 : 0);
    stream.Seek(static_cast<std::int64_t>(start + consumed));
    return text;
}

void WriteInt32(TMemoryStream& stream, std::int32_t value) {
    WriteRaw(stream, value);
}

std::int32_t ReadInt32(TMemoryStream& stream) {
    return ReadRaw<std::int32_t>(stream);
}

void WriteDouble(TMemoryStream& stream, double value) {
    WriteRaw(stream, value);
}

double ReadDouble(TMemoryStream& stream) {
    return ReadRaw<double>(stream);
}

std::int64_t BytesLeft(const TMemoryStream& stream) {
    return std::max<std::int64_t>(0, stream.Size() - stream.Position());
}
