#pragma once
// Fixed United States English texts: the locale of tests and the fallback where no system locale
// is at hand. Times "7:30 PM", short dates "3/9/2026", long dates "Monday, March 9, 2026".

#include "model/LocaleTexts.h"

class tEnglishLocaleTexts : public tLocaleTexts {
  public:
    std::string LongMonthName(int month) const override;
    std::string ShortMonthName(int month) const override;
    std::string LongDayName(int dayOfWeek) const override;
    std::string ShortDayName(int dayOfWeek) const override;
    std::string ShortTimeText(int hour, int minute) const override;
    std::string ShortDateText(const tDate& date) const override;
    std::string LongDateText(const tDate& date) const override;
    bool Use24HourClock() const override { return false; }
    // Compares code points after folding ASCII and Latin-1 letters to lower case.
    int CompareText(const std::string& a, const std::string& b) const override;
};
