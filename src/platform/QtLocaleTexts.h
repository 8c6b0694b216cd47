#pragma once
// The model's locale texts from a QLocale (the system locale unless one is given): names and
// formats from QLocale, case-insensitive comparison from QCollator (or, where the collator cannot
// ignore case, as in the C/POSIX locale, from case-folded text).

#include <QCollator>
#include <QLocale>

#include "model/LocaleTexts.h"

class tQtLocaleTexts : public tLocaleTexts {
  public:
    explicit tQtLocaleTexts(const QLocale& locale = QLocale::system());

    std::string LongMonthName(int month) const override;
    std::string ShortMonthName(int month) const override;
    std::string LongDayName(int dayOfWeek) const override;
    std::string ShortDayName(int dayOfWeek) const override;
    std::string ShortTimeText(int hour, int minute) const override;
    std::string ShortDateText(const tDate& date) const override;
    std::string LongDateText(const tDate& date) const override;
    bool Use24HourClock() const override;
    int CompareText(const std::string& a, const std::string& b) const override;
    std::vector<std::uint32_t> RankTexts(const std::vector<std::string>& texts) const override;

  private:
    QLocale locale_;
    QCollator collator_;
    bool foldCase_ = false;  // the collator tells "a" from "A": compare case-folded text instead
};
