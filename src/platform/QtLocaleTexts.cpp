#include "platform/QtLocaleTexts.h"

#include <QCollatorSortKey>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <numeric>

namespace {

// QLocale counts weekdays from Monday = 1; the model from Sunday = 1.
int QtDayOfWeek(int dayOfWeek) {
    return dayOfWeek == 1 ? 7 : dayOfWeek - 1;
}

bool ValidMonth(int month) {
    return month >= 1 && month <= 12;
}
bool ValidDay(int dayOfWeek) {
    return dayOfWeek >= 1 && dayOfWeek <= 7;
}

// Entries are timed to the minute; some locales (C among them) put seconds into their short
// time format, which would show every time as "19:30:00".
QString ShortTimeFormatWithoutSeconds(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
    format.remove(seconds);
    return format;
}

// Ranks of texts by a sort key of each (a QCollatorSortKey or a case-folded QString).
template <typename Key, typename MakeKey>
std::vector<std::uint32_t> RankByKeys(const std::vector<std::string>& texts, MakeKey makeKey) {
    std::vector<Key> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) {
        keys.push_back(makeKey(text));
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<std::uint32_t> ranks(texts.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0) {
            ++rank;
        }
        ranks[order[i]] = rank;
    }
    return ranks;
}

QString FoldedText(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded();
}

}  // namespace

tQtLocaleTexts::tQtLocaleTexts(const QLocale& locale) : locale_(locale), collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    // Some collators (the C/POSIX locale's, or one built without ICU) ignore the setting, in
    // their comparison or in their sort keys.
    const QString lower = QStringLiteral("apple");
    const QString upper = QStringLiteral("APPLE");
    foldCase_ = collator_.compare(lower, upper) != 0 ||
                collator_.sortKey(lower).compare(collator_.sortKey(upper)) != 0;
}

// Names shown on their own (calendar headings, menus) take the stand-alone forms.
std::string tQtLocaleTexts::LongMonthName(int month) const {
    return ValidMonth(month) ? locale_.standaloneMonthName(month, QLocale::LongFormat).toStdString()
                             : std::string();
}

std::string tQtLocaleTexts::ShortMonthName(int month) const {
    return ValidMonth(month)
               ? locale_.standaloneMonthName(month, QLocale::ShortFormat).toStdString()
               : std::string();
}

std::string tQtLocaleTexts::LongDayName(int dayOfWeek) const {
    return ValidDay(dayOfWeek)
               ? locale_.standaloneDayName(QtDayOfWeek(dayOfWeek), QLocale::LongFormat)
                     .toStdString()
               : std::string();
}

std::string tQtLocaleTexts::ShortDayName(int dayOfWeek) const {
    return ValidDay(dayOfWeek)
               ? locale_.standaloneDayName(QtDayOfWeek(dayOfWeek), QLocale::ShortFormat)
                     .toStdString()
               : std::string();
}

std::string tQtLocaleTexts::ShortTimeText(int hour, int minute) const {
    return locale_.toString(QTime(hour, minute), ShortTimeFormatWithoutSeconds(locale_))
        .toStdString();
}

std::string tQtLocaleTexts::ShortDateText(const tDate& date) const {
    return locale_.toString(QDate(date.Year, date.Month, date.Day), QLocale::ShortFormat)
        .toStdString();
}

std::string tQtLocaleTexts::LongDateText(const tDate& date) const {
    return locale_.toString(QDate(date.Year, date.Month, date.Day), QLocale::LongFormat)
        .toStdString();
}

bool tQtLocaleTexts::Use24HourClock() const {
    // A format with an AM/PM marker ("a" or "A" outside quoted text) is a 12-hour clock.
    const QString format = locale_.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == u'\'') {
            quoted = !quoted;
        } else if (!quoted && (ch == u'a' || ch == u'A')) {
            return false;
        }
    }
    return true;
}

int tQtLocaleTexts::CompareText(const std::string& a, const std::string& b) const {
    if (foldCase_) {
        return FoldedText(a).compare(FoldedText(b));
    }
    return collator_.compare(QString::fromStdString(a), QString::fromStdString(b));
}

std::vector<std::uint32_t> tQtLocaleTexts::RankTexts(const std::vector<std::string>& texts) const {
    return foldCase_ ? RankByKeys<QString>(texts, FoldedText)
                     : RankByKeys<QCollatorSortKey>(texts, [this](const std::string& text) {
                           return collator_.sortKey(QString::fromStdString(text));
                       });
}
