// First-start column widths: wide enough for the locale's dates and times and the header texts,
// and the user's stored widths left alone.
#include "widgets/FitColumnWidths.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLocale>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/DayCount.h"
#include "model/DayText.h"
#include "model/GridRows.h"
#include "platform/QtLocaleTexts.h"
#include "prefs/PrefsRec.h"
#include "widgets/PrefLook.h"
#include "widgets/TGridCellDelegate.h"

namespace {

using tWidths = std::array<std::int32_t, 5>;

// Every text a column of the style must show whole, besides the header.
std::vector<std::string> ColumnTexts(int column, bool longDates, bool dayNames,
                                     const tLocaleTexts& locale) {
    // Column 0 gets every day of a year, so the locale's longest month and weekday names are
    // measured. Column 2 gets times covering one- and two-digit hours, noon, and minutes 00 and
    // 58. Any other column has only its header.
    std::vector<std::string> texts;
    if (column == 0) {
        const std::int32_t first = EncodeDay(2026, 1, 1);
        // 365 days from 1 January 2026 cover that whole year, which is not a leap year.
        for (std::int32_t day = first; day < first + 365; ++day) {
            texts.push_back(DayText(day, longDates, dayNames, locale));
        }
    } else if (column == 2) {
        for (const int hour : {0, 9, 10, 12, 23}) {
            texts.push_back(locale.ShortTimeText(hour, 0));
            texts.push_back(locale.ShortTimeText(hour, 58));
        }
    }
    // The header is measured for every column, because a narrow column can still be cut by its
    // title.
    texts.push_back(ListHeaderRow()[static_cast<std::size_t>(column)]);
    return texts;
}

// The widest of the texts in the font, and its width.
std::pair<std::string, int> Widest(const QFontMetrics& metrics,
                                   const std::vector<std::string>& texts) {
    // Starts from an empty text of width 0; a text replaces it only when strictly wider, so ties
    // keep the first one met.
    std::pair<std::string, int> widest;
    for (const std::string& text : texts) {
        const int width = metrics.horizontalAdvance(QString::fromStdString(text));
        if (width > widest.second) {
            widest = {text, width};
        }
    }
    return widest;
}

// For three locales, with and without day names, each default view's widths after fitting must
// never shrink. Each must also hold the widest text plus the delegate's indent on both sides.
TEST(FitColumnWidthsTest, FirstStartWidensColumnsThatCutADateATimeOrAHeader) {
    for (const char* name : {"en_US", "de_DE", "fr_FR"}) {
        for (const bool dayNames : {false, true}) {
            SCOPED_TRACE(std::string(name) + (dayNames ? " with day names" : ""));
            const tQtLocaleTexts locale{QLocale(name)};
            // view is a copy, so each default record is fitted afresh and before keeps the
            // untouched widths.
            for (tListViewPrefs view : {tPrefsRec().ScheduleViewPrefs, tPrefsRec().WeekViewPrefs}) {
                const tListViewPrefs before = view;
                FitDefaultColumnWidths(view, dayNames, locale);
                const QFontMetrics metrics(FontFromPrefs(view.FontName, view.FontSize, 0));
                for (const bool longDates : {false, true}) {
                    const tWidths& widths = longDates ? view.LongDateWidths : view.ShortDateWidths;
                    const tWidths& was = longDates ? before.LongDateWidths : before.ShortDateWidths;
                    for (int column = 0; column < 5; ++column) {
                        const auto at = static_cast<std::size_t>(column);
                        // Fitting may only widen: a default that is already wide enough must stay
                        // as it was.
                        EXPECT_GE(widths[at], was[at]);
                        const auto [widest, widestWidth] =
                            Widest(metrics, ColumnTexts(column, longDates, dayNames, locale));
                        // Example: a widest text of 80 pixels with an indent of 3 needs a column
                        // of at least 86; the failure message names the column and the text that
                        // did not fit.
                        EXPECT_GE(widths[at], widestWidth + 2 * TGridCellDelegate::TextIndent)
                            << "column " << column << ": " << widest;
                    }
                }
                // The description column is wide by default and keeps its width.
                EXPECT_EQ(view.ShortDateWidths[1], before.ShortDateWidths[1]);
            }
        }
    }
}

// Once the widths came from the preferences file, fitting must leave the whole record unchanged,
// even with widths of 10 and 20 that would cut every text.
TEST(FitColumnWidthsTest, WidthsFromThePreferencesFileStayAsTheUserSetThem) {
    tListViewPrefs view = tPrefsRec().ScheduleViewPrefs;
    view.ShortDateWidths = {10, 10, 10, 10, 10};
    view.LongDateWidths = {20, 20, 20, 20, 20};
    view.WidthsFromFile = true;
    const tListViewPrefs before = view;
    FitDefaultColumnWidths(view, true, tQtLocaleTexts(QLocale("de_DE")));
    // Compares the whole record, so not even the WidthsFromFile flag may change.
    EXPECT_EQ(view, before);
}

}  // namespace
