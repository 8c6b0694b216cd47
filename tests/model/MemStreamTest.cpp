#include "model/MemStream.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Errors.h"

namespace {

std::string Bytes(const TMemoryStream& s) {
    return {s.Bytes().begin(), s.Bytes().end()};
}

TEST(MemStreamTest, WritesTheStoredLayoutLittleEndian) {
    tMemStream s;
    WriteLine(s, "Ab");
    WriteInt32(s, -2);
    WriteDouble(s, 1.0);
    EXPECT_EQ(Bytes(s), std::string("Ab\r\xFE\xFF\xFF\xFF\0\0\0\0\0\0\xF0\x3F", 15));

    s.Seek(0);
    EXPECT_EQ(ReadLine(s), "Ab");
    EXPECT_EQ(ReadInt32(s), -2);
    EXPECT_EQ(ReadDouble(s), 1.0);
    EXPECT_EQ(BytesLeft(s), 0);
}

TEST(MemStreamTest, LinesEndAtCarriageReturnOrAtTheEnd) {
    tMemStream s;
    const std::string raw("\r\xE9\x80\n x\rtail", 11);
    s.Write(raw.data(), raw.size());
    s.Seek(0);
    EXPECT_EQ(ReadLine(s), "");                           // an empty line is one 0x0D
    EXPECT_EQ(ReadLine(s), std::string("\xE9\x80\n x"));  // a line feed is an ordinary byte
    EXPECT_EQ(ReadLine(s), "tail");                       // the end of the stream ends the text
    EXPECT_EQ(ReadLine(s), "");                           // reading on past the end is harmless
    s.Seek(1000);
    EXPECT_EQ(ReadLine(s), "");
    EXPECT_EQ(BytesLeft(s), 0);
}

TEST(MemStreamTest, ShortNumberReadsRaise) {
    tMemStream s;
    s.Write("abc", 3);
    s.Seek(0);
    EXPECT_THROW(ReadInt32(s), MyException);
    s.Seek(0);
    EXPECT_THROW(ReadDouble(s), MyException);
    WriteInt32(s, 7);  // 3 + 4 bytes: still short of a double
    s.Seek(0);
    EXPECT_THROW(ReadDouble(s), MyException);
}

}  // namespace
