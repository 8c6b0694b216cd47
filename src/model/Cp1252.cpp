/*
 * Converts between Windows-1252 bytes and UTF-8 through single Unicode characters. A byte in
 * 0x80..0x9F is decoded by looking it up in the 32-entry table, and any other byte maps to itself.
 * A character is encoded by a search of the same table, so both directions agree. Whole strings
 * chain these steps with a private UTF-8 encoder and a strict UTF-8 decoder. Utf8ToCp1252 builds
 * its result in a local string and moves it to out only after every character has converted.
 */
#include "model/Cp1252.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Unicode of the bytes 0x80..0x9F; everything else maps to itself (Latin-1).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes 1, 2 or 3 bytes and has no 4-byte form, because its input only comes from
// Cp1252ToUnicode. Example: 0xE9 takes the two-byte branch and gives 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(char32_t ch, std::string& out) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Decodes one UTF-8 character at pos and advances pos; false for malformed input (truncated or
// stray continuation bytes, overlong forms, surrogates, values above U+10FFFF).
bool NextUtf8(const std::string& text, std::size_t& pos, char32_t& ch) {
    // The caller must ensure that pos < text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        ch = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
        ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
        ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
        ch = lead & 0x07;
    } else {
        return false;
    }
    // This checks that enough bytes remain before any continuation byte is read. Since pos < size,
    // the subtraction cannot wrap.
    if (text.size() - pos < length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        ch = (ch << 6) | (next & 0x3F);
    }
    // This rejects overlong forms. Example: C0 80 decodes to 0, which is below min 0x80.
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        return false;
    }
    // pos advances only on success, past the whole sequence.
    pos += length;
    return true;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    // A byte in this range selects the table entry byte - 0x80, so 0x85 reads index 5.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

bool UnicodeToCp1252(char32_t ch, unsigned char& byte) {
    // The identity range leaves out 0x80..0x9F. A C1 control therefore gets a byte only if the
    // table lists it, and every byte round-trips exactly.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        byte = static_cast<unsigned char>(ch);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == ch) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Cp1252ToUtf8(const std::string& cp1252) {
    std::string out;
    // Each input byte yields 1 to 3 output bytes, so the input size is a lower bound for the
    // output.
    out.reserve(cp1252.size());
    for (const char c : cp1252) {
        AppendUtf8(Cp1252ToUnicode(static_cast<unsigned char>(c)), out);
    }
    return out;
}

bool Utf8ToCp1252(const std::string& utf8, std::string& out) {
    std::string result;
    // Each output byte consumes at least one input byte, so utf8.size() is an upper bound.
    result.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t ch;
        unsigned char byte;
        // The conversion stops at the first malformed or unmappable character and leaves out
        // untouched.
        if (!NextUtf8(utf8, pos, ch) || !UnicodeToCp1252(ch, byte)) {
            return false;
        }
        result += static_cast<char>(byte);
    }
    out = std::move(result);
    return true;
}
