// The column-format language, friendly headers, cell tokens, style prefixes, tabs and line
// breaking: the text rules applied before anything is drawn.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

#include "printing/CellTokens.h"
#include "printing/ColumnFormat.h"
#include "printing/FriendlyFormat.h"
#include "printing/TextBreak.h"

namespace {

struct tFormatCase {
    const char* format;
    double defaultWidth;
    const char* normalized;
};

TEST(ColumnFormatTest, NormalizeFormatWritesEveryColumnInCanonicalForm) {
    const tFormatCase cases[] = {
        {"|>0.9", 0, "<0|>0.9"},
        {"2.5", 0, "<2.5"},
        {"<1|>2|", 0, "<1|>2|<0"},  // a trailing separator makes a third column
        {"<1|>2|", 1.5, "<1|>2|<1.5"},
        {"^", 0.75, "^0.75"},      // a lone alignment character takes the default width
        {"<abc|>x1", 2, "<2|>2"},  // garbled widths take the default
        {"^-1.25| 3 ", 0, "^-1.25|<3"},
        {"<2.50000", 0, "<2.5"},
        {"<0.1|>1e400|^nan", 4, "<0.1|>4|^4"},  // not finite: the default
        {"", 0, ""},                            // no format stays no format
    };
    for (const tFormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(NormalizeFormat(c.format, '|', c.defaultWidth), QString(c.normalized));
    }
}

TEST(ColumnFormatTest, ParsesAlignmentWidthAndPerColumnGrid) {
    const std::vector<tColumnSpec> specs = ParseColumnFormat("<1|>-2|^0.5|x", '|', 0.25);
    ASSERT_EQ(specs.size(), 4u);
    EXPECT_EQ(specs[0].Align, caLeft);
    EXPECT_EQ(specs[1].Align, caRight);
    EXPECT_EQ(specs[2].Align, caCenter);
    EXPECT_EQ(specs[3].Align, caLeft);
    EXPECT_DOUBLE_EQ(specs[1].AbsWidth(), 2.0);
    EXPECT_FALSE(specs[1].Gridded);  // a negative width switches the grid off for that column
    EXPECT_TRUE(specs[0].Gridded);
    EXPECT_DOUBLE_EQ(specs[3].Width, 0.25);
    // Another separator character splits formats and rows alike.
    EXPECT_EQ(ParseColumnFormat("<1;>2", ';', 0).size(), 2u);
    EXPECT_EQ(SplitRow("", '|'), QStringList{""});
    EXPECT_EQ(SplitRow("a||b|", '|'), (QStringList{"a", "", "b", ""}));
}

TEST(ColumnFormatTest, WidthsAreWrittenWithAPointAndReadInEitherNotation) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    double width = 0;
    EXPECT_TRUE(ReadWidth("2,5", width));
    EXPECT_DOUBLE_EQ(width, 2.5);
    EXPECT_TRUE(ReadWidth("2.5", width));
    EXPECT_DOUBLE_EQ(width, 2.5);
    EXPECT_EQ(FormatWidth(2.5), "2.5");
    EXPECT_EQ(NormalizeFormat("^1,75|>0.9", '|', 0), "^1.75|>0.9");
    // As in a German session, where the application sets the C library's locale too.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
        std::setlocale(LC_NUMERIC, "de_DE.utf8") != nullptr) {
        EXPECT_TRUE(ReadWidth("246.2", width));
        EXPECT_DOUBLE_EQ(width, 246.2);
        EXPECT_EQ(NormalizeFormat("^246.2|>22.86", '|', 0), "^246.2|>22.86");
        EXPECT_EQ(ParseFriendlyFormat("&lA&rB", '|', 6.5, {}).Format, "<3.25|>3.25");
        std::setlocale(LC_NUMERIC, numeric.c_str());
    }
    QLocale::setDefault(saved);

    EXPECT_FALSE(ReadWidth("", width));
    EXPECT_FALSE(ReadWidth("1.5cm", width));
    EXPECT_FALSE(ReadWidth("inf", width));
    EXPECT_EQ(FormatWidth(1 / 25.4), "0.0393700787401575");
    EXPECT_EQ(ScaleFormatWidths("<1|>-0.5|^", '|', 2, 25.4), "<25.4|>-12.7|^50.8");
}

TEST(FriendlyFormatTest, SectionsBecomeEqualColumnsAndCodesBecomeText) {
    const tFriendlyValues values{"6/1/10", "Tuesday, June 1, 2010", "9:05 PM", "9:05:07 PM",
                                 "C:\\Reports\\week.txt"};
    const struct {
        const char* friendly;
        const char* row;
        const char* format;
    } cases[] = {
        {"&lLeft&c&p&rRight", "Left|{$PAGE}|Right", "<2.00|^2.00|>2.00"},
        {"Before&cMiddle", "Before|Middle", "<3.00|^3.00"},  // earlier text gets a left section
        {"Plain text", "Plain text", "<6.00"},
        {"&i on &d at &t", "{$TITLE} on 6/1/10 at 9:05 PM", "<6.00"},
        {"&D &T", "Tuesday, June 1, 2010 9:05:07 PM", "<6.00"},
        {"&f in &F", "week.txt in C:\\Reports\\week.txt", "<6.00"},
        {"R&&D&q!", "R&D !", "<6.00"},  // "&&" is "&"; an unknown code is a space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friendly);
        const tFriendlyResult result = ParseFriendlyFormat(c.friendly, '|', 6.0, values);
        EXPECT_EQ(result.Row, QString(c.row));
        EXPECT_EQ(result.Format, QString(c.format));
    }
}

TEST(CellTokensTest, TokenCellsAreExpandedOnceAndStarCellsCollapse) {
    const tTokenValues values{4, 3, "6/1/10", "9:05:07 PM", "Week {$PAGE}"};
    const struct {
        const char* cell;
        const char* result;
        bool token;
    } cases[] = {
        {"{$PAGE} of {$PAGE}", "3 of 3", true},
        {"Line {$LINE}", "Line 4", true},
        {"{$DATE} {$TIME}", "6/1/10 9:05:07 PM", true},
        {"{$TITLE}", "Week {$PAGE}", true},  // inserted text is not scanned again
        {"{$*}x", "|", true},                // exactly five characters
        {"{$*}", "", true},
        {"a{$*}bc", "", true},
        {"{$NOPE}", "{$NOPE}", true},  // still a token cell, left as it is
        {"plain", "plain", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QString cell = c.cell;
        EXPECT_EQ(TreatTokenCell(cell, values), c.token);
        EXPECT_EQ(cell, QString(c.result));
    }
}

TEST(CellTokensTest, OneStylePrefixAddsItsStyle) {
    const struct {
        const char* text;
        const char* rest;
        bool bold, italic, underline, strikeOut;
    } cases[] = {
        {"{$B}Total", "Total", true, false, false, false},
        {"{$I}x", "x", false, true, false, false},
        {"{$U}x", "x", false, false, true, false},
        {"{$S}x", "x", false, false, false, true},
        {"{$B}{$I}x", "{$I}x", true, false, false, false},  // only one prefix
        {"{$X}Total", "{$X}Total", false, false, false, false},
        {"{$B", "{$B", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = c.text;
        QFont font("Arial", 10);
        TakeStylePrefix(text, font);
        EXPECT_EQ(text, QString(c.rest));
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(font.strikeOut(), c.strikeOut);
    }
}

TEST(CellTokensTest, TabsReachTheNextStop) {
    EXPECT_EQ(ExpandTabs("\tx", 8), QString(8, ' ') + "x");
    EXPECT_EQ(ExpandTabs("ab\tc", 4), "ab  c");
    EXPECT_EQ(ExpandTabs("abcd\tc", 4), "abcd    c");
    EXPECT_EQ(ExpandTabs("a\tb", 0), "a b");  // a stop every character still advances
    EXPECT_EQ(ExpandTabs("none", 8), "none");
}

// Ten pixels per character, so widths read as character counts.
int TenPerChar(const QString& text) {
    return 10 * static_cast<int>(text.size());
}

TEST(TextBreakTest, FitPrefixTakesTheLongestPrefixThatFits) {
    EXPECT_EQ(FitPrefix("abcdef", 60, TenPerChar), "abcdef");
    EXPECT_EQ(FitPrefix("abcdef", 59, TenPerChar), "abcde");
    EXPECT_EQ(FitPrefix("abcdef", 10, TenPerChar), "a");
    EXPECT_EQ(FitPrefix("abcdef", 9, TenPerChar), "");  // one character too wide: nothing
    EXPECT_EQ(FitPrefix("", 0, TenPerChar), "");
}

TEST(TextBreakTest, BreaksAtSpacesAndCutsLongWords) {
    QString text = "one two three";
    EXPECT_EQ(BreakText(text, 60, true, TenPerChar), "one ");
    EXPECT_EQ(text, "two three");
    text = "one two three";
    EXPECT_EQ(BreakText(text, 70, true, TenPerChar), "one two");  // the break falls on a space
    EXPECT_EQ(text, "three");
    text = "one two three";
    EXPECT_EQ(BreakText(text, 70, false, TenPerChar), "one two");
    EXPECT_EQ(text, " three");
    text = "extraordinary";
    EXPECT_EQ(BreakText(text, 50, true, TenPerChar), "extra");  // one long word is cut inside
    EXPECT_EQ(text, "ordinary");
}

TEST(TextBreakTest, WrappingAlwaysEnds) {
    // A column narrower than one character still takes one character a line.
    QString text = "abc";
    QStringList lines;
    while (!text.isEmpty() && lines.size() < 10) {
        lines << BreakText(text, 5, true, TenPerChar);
    }
    EXPECT_EQ(lines, (QStringList{"a", "b", "c"}));
    // No room at all: nothing is written and nothing is left over.
    text = "abc";
    EXPECT_EQ(BreakText(text, 0, true, TenPerChar), "");
    EXPECT_TRUE(text.isEmpty());
}

}  // namespace
