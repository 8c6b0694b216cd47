#include "model/Cp1252Upper.h"

unsigned char Cp1252UpperByte(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<unsigned char>(byte - 0x20);
    }
    // à..þ map to À..Þ, except the division sign, which sits where a letter would.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
        return static_cast<unsigned char>(byte - 0x20);
    }
    switch (byte) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<unsigned char>(byte - 0x10);
        case 0xFF:  // ÿ
            return 0x9F;
        default:
            return byte;
    }
}

std::string Cp1252Upper(const std::string& cp1252) {
    std::string upper(cp1252);
    for (char& c : upper) {
        c = static_cast<char>(Cp1252UpperByte(static_cast<unsigned char>(c)));
    }
    return upper;
}
