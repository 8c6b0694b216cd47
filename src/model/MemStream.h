#pragma once
// The payload of schedule and names files is built and read in memory with these primitives:
// lines end with one carriage return (0x0D, no line feed); numbers are little-endian.

#include <cstdint>
#include <string>

#include "compress/Stream.h"

// The memory stream that holds a file's uncompressed payload.
using tMemStream = TMemoryStream;

// The text's bytes followed by 0x0D.
void WriteLine(TMemoryStream& stream, const std::string& text);
// The bytes up to, not including, the next 0x0D (which is consumed); the end of the stream
// also ends the text. Never reads beyond the stream, so a line is at most the payload's size.
std::string ReadLine(TMemoryStream& stream);

void WriteInt32(TMemoryStream& stream, std::int32_t value);
// Raises MyException (empty message) when fewer than 4 bytes are left.
std::int32_t ReadInt32(TMemoryStream& stream);

void WriteDouble(TMemoryStream& stream, double value);
// Raises MyException (empty message) when fewer than 8 bytes are left.
double ReadDouble(TMemoryStream& stream);

// Bytes left between the position and the end (0 when positioned past the end).
std::int64_t BytesLeft(const TMemoryStream& stream);
