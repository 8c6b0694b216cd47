/*
 * Checks the conversions between std::string and QString: field text must come back byte for byte
 * for every value but carriage return, text a file cannot hold must be refused without touching
 * the output string, and paths convert as UTF-8 both ways.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextCodecTest, EveryByteButCarriageReturnComesBackFromAField) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r') {
            all += static_cast<char>(b);
        }
    }
    std::string back;
    ASSERT_TRUE(FromQString(ToQString(all), back));
    EXPECT_EQ(back, all);

    // Field bytes are not read as UTF-8: each single byte above 0x7F here becomes a multi-byte
    // UTF-8 sequence in the QString.
    EXPECT_EQ(ToQString("\x80 Caf\xE9"), QString::fromUtf8("\xE2\x82\xAC Caf\xC3\xA9"));
}

TEST(TextCodecTest, RefusesWhatAFileCannotHold) {
    const QString refused[] = {
        QString::fromUtf8("Line\r"),
        QString::fromUtf8("\xC4\x81"),          // ā
        QString::fromUtf8("\xF0\x9F\x98\x80"),  // a surrogate pair
        QString(QChar(0xD800)),                 // a lone surrogate
    };
    for (const QString& text : refused) {
        std::string out = "unchanged";
        EXPECT_FALSE(FromQString(text, out)) << text.toStdString();
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(TextCodecTest, PathsAreUtf8) {
    const std::string path = "/home/z\xC3\xBC/Velmar/Calendar/\xE2\x82\xAC.vks";
    EXPECT_EQ(PathToQString(path), QString::fromUtf8(path.c_str()));
    EXPECT_EQ(QStringToPath(PathToQString(path)), path);
}

}  // namespace
