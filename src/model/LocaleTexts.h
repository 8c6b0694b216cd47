#pragma once
// Everything locale-dependent that the model needs: month and day names, time and date texts,
// the 24-hour setting and case-insensitive collation. All texts are UTF-8. The window program
// implements it with the system locale; tests and headless tools can use the fixed English one.

#include <cstdint>
#include <string>
#include <vector>

#include "model/DayCount.h"

class tLocaleTexts {
  public:
    virtual ~tLocaleTexts() = default;

    // Month 1..12.
    virtual std::string LongMonthName(int month) const = 0;
    virtual std::string ShortMonthName(int month) const = 0;
    // Day of week 1 = Sunday .. 7 = Saturday.
    virtual std::string LongDayName(int dayOfWeek) const = 0;
    virtual std::string ShortDayName(int dayOfWeek) const = 0;
    // A time of day (hour 0..23, minute 0..59) in the short time format.
    virtual std::string ShortTimeText(int hour, int minute) const = 0;
    virtual std::string ShortDateText(const tDate& date) const = 0;
    virtual std::string LongDateText(const tDate& date) const = 0;
    // True when the locale shows times on a 24-hour clock.
    virtual bool Use24HourClock() const = 0;
    // Negative, 0 or positive: a before, equal to or after b, ignoring case.
    virtual int CompareText(const std::string& a, const std::string& b) const = 0;

    // The collation rank of every text: rank[i] < rank[j] exactly when CompareText(texts[i],
    // texts[j]) < 0, equal ranks for texts that compare equal. Sorting many entries asks this once
    // instead of comparing pairs; implementations may override it with something faster.
    virtual std::vector<std::uint32_t> RankTexts(const std::vector<std::string>& texts) const;
};
