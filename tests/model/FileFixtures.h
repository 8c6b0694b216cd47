/*
 * Builds inputs for the file tests: date-times from calendar parts, owned game records, and
 * compressed containers made from payload bytes and back again. Container and PayloadOf both pass
 * true to CompressStream and DecompressStream, so a test can write a file the way the writers do
 * and also look inside a saved one. WithVersion patches a payload before it is wrapped, which lets
 * a test present a valid file under another version number.
 */
#pragma once
// Building schedules, payloads and containers for the file tests.

#include <cstring>
#include <memory>
#include <string>

#include "compress/Stream.h"
#include "model/CompressStream.h"
#include "model/DayCount.h"
#include "model/MemStream.h"
#include "model/Records.h"

// The day number from EncodeDay is combined with the hour and minute, which both default to
// midnight.
inline double At(int year, int month, int day, int hour = 0, int minute = 0) {
    return ComposeDateTime(EncodeDay(year, month, day), hour, minute);
}

// Only the listed fields are set on the new record; every other field keeps its default.
inline std::unique_ptr<tGameRec> Entry(double dateTime, std::uint32_t flags, std::int32_t name1,
                                       std::int32_t name2, const std::string& text) {
    auto game = std::make_unique<tGameRec>();
    game->DateTime = dateTime;
    game->Flags = flags;
    game->Name1ID = name1;
    game->Name2ID = name2;
    game->EventText = text;
    return game;
}

// A container holding payload, as the writers make it.
inline std::string Container(const TMemoryStream& payload) {
    TMemoryStream source(payload.Bytes());
    TMemoryStream dest;
    CompressStream(source, dest, true);
    return {dest.Bytes().begin(), dest.Bytes().end()};
}

// This reverses Container: PayloadOf(Container(StreamOf(p))) gives p again.
inline std::string PayloadOf(const std::string& container) {
    TMemoryStream source(std::vector<std::uint8_t>(container.begin(), container.end()));
    tMemStream payload;
    DecompressStream(source, payload, true);
    return {payload.Bytes().begin(), payload.Bytes().end()};
}

inline TMemoryStream StreamOf(const std::string& bytes) {
    return TMemoryStream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The payload with the version double (right after the magic line) replaced.
inline std::string WithVersion(std::string payload, std::size_t magicLineSize, double version) {
    // The 8 bytes of the double are copied in host byte order at offset magicLineSize, so the
    // payload must hold at least magicLineSize + 8 bytes. For example, WithVersion(p, 11, 2.0)
    // overwrites bytes 11 to 18.
    std::memcpy(payload.data() + magicLineSize, &version, sizeof version);
    return payload;
}
