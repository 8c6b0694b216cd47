#pragma once
// Upper-casing of Windows-1252 text without a locale: the names editor compares names and
// searches them ignoring case, and both must agree with each other on every machine.

#include <string>

// The upper-case byte of a Windows-1252 letter (ASCII, Latin-1 and the letters with caron,
// the ligature oe and y with diaeresis); other bytes unchanged. Letters whose capital has no
// byte of its own (sharp s, micro sign) stay as they are.
unsigned char Cp1252UpperByte(unsigned char byte);
// The text with every byte upper-cased.
std::string Cp1252Upper(const std::string& cp1252);
