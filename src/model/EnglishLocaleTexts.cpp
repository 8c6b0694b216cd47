/*
 * Supplies fixed English month and day names, time and date formats and a case-folding text
 * comparison for tLocaleTexts. Names come from two one-based tables, and numbers out of range give
 * empty names. Short names are the first three letters. CompareText walks both UTF-8 strings one
 * code point at a time and folds letters before comparing them.
 */
#include "model/EnglishLocaleTexts.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Out-of-range numbers give an empty name rather than reading past the tables.
std::string Pick(std::string_view name, std::size_t length) {
    return std::string(name.substr(0, length));
}

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int oneBased) {
    // Months are valid from 1 to 12 and days of the week from 1 to 7, with 1 being Sunday in
    // kDays.
    if (oneBased < 1 || oneBased > static_cast<int>(N)) {
        return {};
    }
    return table[static_cast<std::size_t>(oneBased - 1)];
}

std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        // Pads with leading zeros up to width: Padded(5, 2) gives "05". A value already as long as
        // width or longer is kept as it is.
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

// Next code point of UTF-8 text; a malformed byte stands for itself.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t cp = lead;
    // A lead byte from 0xF0 to 0xF7 starts four bytes, 0xE0 up starts three and 0xC0 up starts
    // two. Lower bytes, including stray continuation bytes, are returned as they are.
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else {
        return lead;
    }
    const std::size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // On a short or broken sequence, the index goes back to just past the lead, so the
            // following bytes are read again on their own.
            i = start;
            return lead;
        }
        // Example: "é" is C3 A9. The lead gives cp 0x03, then (0x03 << 6) | 0x29 gives 0xE9.
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

char32_t Fold(char32_t cp) {
    // Folds A to Z and the Latin-1 capitals U+00C0 to U+00DE, but not U+00D7, up by 0x20 to lower
    // case, so É (0xC9) becomes é (0xE9).
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    return cp;
}

}  // namespace

std::string tEnglishLocaleTexts::LongMonthName(int month) const {
    return std::string(At(kMonths, month));
}

std::string tEnglishLocaleTexts::ShortMonthName(int month) const {
    return Pick(At(kMonths, month), 3);
}

std::string tEnglishLocaleTexts::LongDayName(int dayOfWeek) const {
    return std::string(At(kDays, dayOfWeek));
}

std::string tEnglishLocaleTexts::ShortDayName(int dayOfWeek) const {
    return Pick(At(kDays, dayOfWeek), 3);
}

std::string tEnglishLocaleTexts::ShortTimeText(int hour, int minute) const {
    // Hour 0 shows "12 AM", hour 12 shows "12 PM" and hour 13 shows "1 PM".
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(twelve) + ":" + Padded(minute, 2) + (hour < 12 ? " AM" : " PM");
}

std::string tEnglishLocaleTexts::ShortDateText(const tDate& date) const {
    return std::to_string(date.Month) + "/" + std::to_string(date.Day) + "/" + Padded(date.Year, 4);
}

std::string tEnglishLocaleTexts::LongDateText(const tDate& date) const {
    // For an invalid date, day-of-week 0 gives an empty name, so the text begins with ", ".
    const int dayOfWeek = IsValidDate(date.Year, date.Month, date.Day)
                              ? DayOfWeek(EncodeDay(date.Year, date.Month, date.Day))
                              : 0;
    return std::string(At(kDays, dayOfWeek)) + ", " + std::string(At(kMonths, date.Month)) + " " +
           std::to_string(date.Day) + ", " + Padded(date.Year, 4);
}

int tEnglishLocaleTexts::CompareText(const std::string& a, const std::string& b) const {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = Fold(NextCodePoint(a, i));
        const char32_t cb = Fold(NextCodePoint(b, j));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // When one text is a prefix of the other, the shorter one comes first.
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}
