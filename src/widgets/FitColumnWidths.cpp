/*
 * Measures, in a given font, the widest text each list column can show, and raises the default
 * widths to at least that. LeastColumnWidths starts each column at its header width, widens the
 * date and time columns by measuring every candidate value, then adds the indent.
 * FitDefaultColumnWidths applies the result to both the short-date and long-date width sets,
 * unless the widths came from the preferences file.
 */
#include "widgets/FitColumnWidths.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <string>

#include "model/DayCount.h"
#include "model/DayText.h"
#include "model/GridRows.h"
#include "model/LocaleTexts.h"
#include "widgets/PrefLook.h"
#include "widgets/TGridCellDelegate.h"

namespace {

// The text indent, on both sides.
constexpr int kSlack = 2 * TGridCellDelegate::TextIndent;

constexpr int kDateColumn = 0;
constexpr int kTimeColumn = 2;

int WidthOf(const QFontMetrics& metrics, const std::string& utf8) {
    return metrics.horizontalAdvance(QString::fromStdString(utf8));
}

}  // namespace

std::array<std::int32_t, 5> LeastColumnWidths(const QFont& font, bool longDates, bool showDayNames,
                                              const tLocaleTexts& locale) {
    const QFontMetrics metrics(font);
    std::array<std::int32_t, 5> widths{};
    const tGridRow header = ListHeaderRow();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = WidthOf(metrics, header[column]);
    }

    // A leap year holds every month and day name and every day number; all four-digit years
    // are equally wide.
    int& date = widths[kDateColumn];
    const std::int32_t first = EncodeDay(2000, 1, 1);
    for (std::int32_t day = first; day < first + 366; ++day) {
        date = std::max(date, WidthOf(metrics, DayText(day, longDates, showDayNames, locale)));
    }
    int& time = widths[kTimeColumn];
    // All 1440 minutes of a day are measured, so every hour form and AM/PM text the locale
    // produces is covered, whatever its time format.
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            time = std::max(time, WidthOf(metrics, locale.ShortTimeText(hour, minute)));
        }
    }

    for (std::int32_t& width : widths) {
        // A 40-pixel text becomes 40 + kSlack. A column that measured 0 stays 0, so the indent
        // alone never gives it a width.
        width = width > 0 ? width + kSlack : 0;
    }
    return widths;
}

void FitDefaultColumnWidths(tListViewPrefs& view, bool showDayNames, const tLocaleTexts& locale) {
    if (view.WidthsFromFile) {
        return;
    }
    const QFont font = FontFromPrefs(view.FontName, view.FontSize, view.FontStyle);
    for (const bool longDates : {false, true}) {
        std::array<std::int32_t, 5>& widths =
            longDates ? view.LongDateWidths : view.ShortDateWidths;
        const std::array<std::int32_t, 5> least =
            LeastColumnWidths(font, longDates, showDayNames, locale);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // std::max only widens a column, so a default that is already wide enough is kept as
            // it is.
            widths[column] = std::max(widths[column], least[column]);
        }
    }
}
