#pragma once
// Helpers for the container tests: one-call compress/decompress over memory, sample inputs.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compress/Stream.h"
#include "compress/Tlzrw1.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

inline Bytes PackBytes(const Bytes& payload, TCompressMode mode) {
    return CompressBytes(payload, mode);
}

// Decompresses; what was written before a failure stays in *partial when given.
inline Bytes UnpackBytes(const Bytes& container, Bytes* partial = nullptr) {
    Bytes out;
    try {
        DecompressBytes(container, out);
    } catch (...) {
        if (partial != nullptr) {
            *partial = out;
        }
        throw;
    }
    return out;
}

// The message of the ELzrw1Exception that unpacking raises, or "" when it succeeds.
inline std::string UnpackFailure(const Bytes& container) {
    try {
        UnpackBytes(container);
    } catch (const ELzrw1Exception& e) {
        return e.what();
    }
    return "";
}

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(rng());
    }
    return bytes;
}

// English-like text: words from a small vocabulary with punctuation and line breaks.
inline Bytes TextBytes(std::size_t size, std::uint32_t seed) {
    static const char* const words[] = {
        "the",  "game", "at",    "Boston", "Celtics", "Miami", "Heat",  "tonight", "will", "be",
        "on",   "TV",   "radio", "home",   "away",    "cup",   "final", "7:30",    "pm",   "and",
        "ring", "call", "about", "order",  "weekly",  "check", "in",    "concert", "date", "Café"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size) {
        text += words[rng() % std::size(words)];
        const unsigned roll = rng() % 16;
        text += roll == 0 ? ".\r\n" : roll == 1 ? ", " : " ";
    }
    text.resize(size);
    return ToBytes(text);
}

// Long runs of a few byte values, broken by short random stretches.
inline Bytes RunBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes bytes;
    while (bytes.size() < size) {
        const std::size_t run = 1 + rng() % 9000;
        const auto value = static_cast<std::uint8_t>("\0 A\xFF"[rng() % 4]);
        bytes.insert(bytes.end(), run, value);
        for (unsigned i = rng() % 20; i > 0; i--) {
            bytes.push_back(static_cast<std::uint8_t>(rng()));
        }
    }
    bytes.resize(size);
    return bytes;
}

inline std::string Fixture(const std::string& name) {
    return std::string(VELMAR_FIXTURES) + name;
}
