#include "model/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    std::string back;
    ASSERT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);

    for (int b = 0; b < 256; ++b) {
        unsigned char out = 0;
        ASSERT_TRUE(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b)), out)) << b;
        EXPECT_EQ(out, b);
    }
}

TEST(Cp1252Test, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9"), "Caf\xC3\xA9");            // é
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");              // €
    EXPECT_EQ(Cp1252ToUtf8("\x99\x9F"), "\xE2\x84\xA2\xC5\xB8");  // ™ Ÿ
    EXPECT_EQ(Cp1252ToUnicode(0x8D), U'\u008D');                  // undefined: its C1 control
    EXPECT_EQ(Cp1252ToUnicode(0xA0), U'\u00A0');

    std::string out;
    ASSERT_TRUE(Utf8ToCp1252("\xE2\x82\xAC 5, Caf\xC3\xA9", out));
    EXPECT_EQ(out, "\x80 5, Caf\xE9");
}

TEST(Cp1252Test, RefusesWhatHasNoByteOrIsNotUtf8) {
    const char* refused[] = {
        "\xC4\x81",          // ā: no Windows-1252 byte
        "\xC2\x80",          // U+0080: a C1 control that 0x80 (€) does not stand for
        "\xF0\x9F\x98\x80",  // beyond the Basic Multilingual Plane
        "ok\xC3",            // truncated
        "\x80",              // stray continuation byte
        "\xC0\xAF",          // overlong "/"
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
    };
    for (const char* text : refused) {
        std::string out = "unchanged";
        EXPECT_FALSE(Utf8ToCp1252(text, out)) << text;
        EXPECT_EQ(out, "unchanged");
    }
    unsigned char byte = 0;
    EXPECT_FALSE(UnicodeToCp1252(0x0101, byte));
    EXPECT_FALSE(UnicodeToCp1252(0x110000, byte));
}

}  // namespace
