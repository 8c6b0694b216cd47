#pragma once
// Windows-1252, the byte encoding of every stored text, to and from Unicode (UTF-8).
// The five bytes Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) stand for the C1
// controls of the same value, so every byte survives a round trip. Nothing is ever replaced by
// "?": a character without a byte makes the conversion fail.

#include <string>

// The Unicode character of a Windows-1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a Unicode character; false when there is none.
bool UnicodeToCp1252(char32_t ch, unsigned char& byte);

// UTF-8 text of Windows-1252 bytes; never fails.
std::string Cp1252ToUtf8(const std::string& cp1252);
// Windows-1252 bytes of UTF-8 text. False when the UTF-8 is malformed or holds a character that
// Windows-1252 cannot hold; out is changed only on success.
bool Utf8ToCp1252(const std::string& utf8, std::string& out);
