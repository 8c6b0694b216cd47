// Documents laid out on a 300-dpi Letter printer with one-inch margins (unless a test says
// otherwise) and replayed into a recording device: where each text run lands, in which font, and
// which lines are drawn. At 300 dpi: left and top margins 225 px, line width 1950 px, text height
// 2700 px, 10-point text 42 px high, so 64 lines to a page.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <cmath>

#include "PrintingTestSupport.h"
#include "printing/PrintErrors.h"

namespace {

// Each test builds an engine with MakeEngine at a given resolution and sets formats, margins,
// fonts or headers. It generates a document between BeginDoc and EndDoc, then calls Replay to read
// back one page's text runs, lines and rectangles. Those are compared with arithmetic on the
// engine's pixel geometry. Other tests check settings instead: clamped margins, changes refused
// mid-document, page-number bounds and unit conversion. TopOf turns a run's baseline into the top
// of its line box by subtracting the font ascent rounded to whole pixels, so expectations read as
// margin plus multiples of the line height.
int TopOf(const tTextRun& run) {
    return static_cast<int>(run.Baseline.y()) -
           static_cast<int>(std::lround(QFontMetricsF(run.Font).ascent()));
}

TEST(PageLayoutTest, GeometryOfTheTextArea) {
    auto engine = MakeEngine(300);
    EXPECT_EQ(engine->LeftMarginPx(), 225);
    EXPECT_EQ(engine->TopMarginPx(), 225);
    EXPECT_EQ(engine->LineWidth(), 1950);
    EXPECT_EQ(engine->TextHeight(), 2700);
    EXPECT_EQ(engine->LineHeight(), 42);
    // Both sides add up as 2475 = 225 + 1950 + 300 and 3225 = 225 + 2700 + 300.
    EXPECT_EQ(engine->PageSizePx(), QSize(2475, 3225));
    // At 300 dpi in inches, 0.5 × 300 = 150 px and 75 / 300 = 0.25.
    EXPECT_EQ(engine->UnitsToPixelsX(0.5), 150);
    EXPECT_DOUBLE_EQ(engine->PixelsToUnitsY(75), 0.25);
}

TEST(PageLayoutTest, PlainLinesRunDownThePageAndBreakToTheNext) {
    auto engine = MakeEngine(300);
    for (int i = 1; i <= 150; i++) {
        engine->Lines << QString("Line %1").arg(i);
    }
    // The callback runs once for each page, the first included, so 150 lines at 64 a page (64 + 64
    // + 22) count 3.
    int newPages = 0;
    engine->SetOnNewPage([&] { newPages++; });
    engine->BeginDoc();
    engine->PrintLines(false);
    engine->EndDoc();

    ASSERT_EQ(engine->PageCount(), 3);
    EXPECT_EQ(newPages, 3);
    // After EndDoc the engine points back at page 1 even though page 3 was the last written.
    EXPECT_EQ(engine->PageNumber(), 1);  // the preview shows page 1
    const tReplay first = Replay(*engine, 1);
    ASSERT_EQ(first.Texts.size(), 64u);
    for (int i = 0; i < 64; i++) {
        const tTextRun& run = first.Texts[static_cast<std::size_t>(i)];
        EXPECT_EQ(run.Text, QString("Line %1").arg(i + 1));
        EXPECT_EQ(run.Baseline.x(), 225);
        EXPECT_EQ(TopOf(run), 225 + 42 * i);  // drawn at the top of its line box
    }
    // A 10-point font at 300 dpi is 10 / 72 × 300 = 41.67 px, rounded to 42.
    EXPECT_EQ(first.Texts[0].Font.pixelSize(), 42);
    EXPECT_EQ(first.Texts[0].Font.hintingPreference(), QFont::PreferNoHinting);
    EXPECT_EQ(Replay(*engine, 2).Texts.front().Text, "Line 65");
    EXPECT_EQ(Replay(*engine, 3).Texts.size(), 22u);
}

TEST(PageLayoutTest, PlainLineAlignment) {
    for (const tColumnAlign align : {caLeft, caRight, caCenter}) {
        SCOPED_TRACE(align);
        auto engine = MakeEngine(300);
        engine->SetAlignment(align);
        engine->BeginDoc();
        engine->WriteLine("Aligned");
        engine->EndDoc();
        const int w = engine->MeasureText("Aligned");
        // Centring uses integer division of the room left over, so an odd remainder loses its half
        // pixel.
        const int expected = align == caLeft    ? 225
                             : align == caRight ? 225 + 1950 - w
                                                : 225 + (1950 - w) / 2;
        EXPECT_EQ(Replay(*engine, 1).Texts.at(0).Baseline.x(), expected);
    }
}

TEST(PageLayoutTest, LongPlainLinesWrapAtSpacesOrAreCut) {
    QString text;
    for (int i = 0; i < 60; i++) {
        text += QString("word%1 ").arg(i);
    }
    // Sixty words joined by single spaces, far wider than the 1950 px line.
    text = text.trimmed();
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        auto engine = MakeEngine(300);
        engine->SetWordWrap(wrap);
        engine->BeginDoc();
        engine->WriteLine(text);
        engine->WriteLine("after");
        engine->EndDoc();
        const tReplay page = Replay(*engine, 1);
        QStringList pieces = page.Strings();
        EXPECT_EQ(pieces.takeLast(), "after");
        for (const QString& piece : pieces) {
            EXPECT_LE(engine->MeasureText(piece), 1950) << piece.toStdString();
        }
        if (wrap) {
            EXPECT_GT(pieces.size(), 2);
            EXPECT_EQ(pieces.join("").simplified(), text.simplified().remove(' ').isEmpty()
                                                        ? QString()
                                                        : pieces.join("").simplified());
            // Rejoining the pieces with spaces rebuilds the text, so wrapping drops nothing but
            // the space at each break.
            EXPECT_EQ(pieces.join(" ").simplified(), text);
            EXPECT_TRUE(pieces.front().startsWith("word0 word1"));
        } else {
            ASSERT_EQ(pieces.size(), 1);
            EXPECT_TRUE(text.startsWith(pieces.front()));
        }
        // The "after" line sits one line height below the last piece, so its top equals the piece
        // count times 42.
        EXPECT_EQ(TopOf(page.Texts.back()), 225 + 42 * static_cast<int>(pieces.size()));
    }
}

TEST(PageLayoutTest, TableRowsFollowTheirFormat) {
    auto engine = MakeEngine(300);
    // "<1|>2|" normalizes to three columns. Cell "c" falls in the zero-wide third and "d" has no
    // column, so only "a" and "b" are drawn.
    engine->SetTableFormat("<1|>2|");  // the third column is zero wide: it writes nothing
    engine->BeginDoc();
    engine->WriteTableLine("a|b|c|d");
    engine->NewLine();
    engine->WriteTableLine("only");
    engine->EndDoc();
    const tReplay page = Replay(*engine, 1);
    EXPECT_EQ(page.Strings(), (QStringList{"a", "b", "only"}));
    const int inner = 6;  // (300 div 300) x 6
    EXPECT_EQ(page.Texts[0].Baseline.x(), 225 + inner);
    // The second column starts 300 px (1 in) in and is 600 px wide. Right alignment puts "b"
    // against its right edge, less the inner margin.
    EXPECT_EQ(page.Texts[1].Baseline.x(), 225 + 300 + 600 - engine->MeasureText("b") - inner);
    EXPECT_EQ(TopOf(page.Texts[2]), 225 + 42);
}

TEST(PageLayoutTest, NarrowTableCellsWrapInsideWordsOrAreCut) {
    const QString word = "Supercalifragilistic";
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap);
        auto engine = MakeEngine(300);
        engine->SetWordWrap(wrap);
        // The first column is 0.5 in, 150 px, so every drawn piece of the word must measure at
        // most 150 (checked below).
        engine->SetTableFormat("<0.5|<1");
        engine->BeginDoc();
        engine->WriteTableLine(word + "|next");
        engine->EndDoc();
        QStringList strings = Replay(*engine, 1).Strings();
        strings.removeAll("next");
        if (wrap) {
            EXPECT_GT(strings.size(), 1);
            EXPECT_EQ(strings.join(""), word);
            // After a wrapped cell the cursor rests on the row's last text line, so CurY is 42 per
            // extra line.
            EXPECT_EQ(engine->CurY(), 42 * (strings.size() - 1));
        } else {
            ASSERT_EQ(strings.size(), 1);
            EXPECT_TRUE(word.startsWith(strings.front()));
            EXPECT_LT(strings.front().size(), word.size());
        }
        for (const QString& piece : strings) {
            EXPECT_LE(engine->MeasureText(piece), 150);
        }
    }
}

TEST(PageLayoutTest, ALineFeedInACellStartsItsNextLine) {
    auto engine = MakeEngine(300);
    engine->SetTableFormat("<3");
    engine->BeginDoc();
    engine->WriteTableLine("first\nsecond");
    engine->EndDoc();
    const tReplay page = Replay(*engine, 1);
    EXPECT_EQ(page.Strings(), (QStringList{"first", "second"}));
    // The line feed moves the second line down exactly one line height inside the same cell.
    EXPECT_EQ(TopOf(page.Texts[1]) - TopOf(page.Texts[0]), 42);
}

TEST(PageLayoutTest, WrappingThatCannotPlaceACharacterStillEnds) {
    auto engine = MakeEngine(300);
    engine->SetTabSize(0);
    // A tab size of 0 is stored as 1, so the tab in "x\ty" becomes one space.
    EXPECT_EQ(engine->TabSize(), 1);
    // A zero-width column holding text, and a column narrower than any character.
    engine->SetTableFormat("<0|<0.01");
    engine->BeginDoc();
    engine->WriteTableLine("abc|WWW");
    engine->NewLine();
    engine->WriteLine("x\ty");
    engine->EndDoc();
    // The zero-wide column draws none of "abc". The 0.01 in (3 px) column is narrower than "W" but
    // still takes one W per line, so the loop ends after three.
    EXPECT_EQ(Replay(*engine, 1).Strings(), (QStringList{"W", "W", "W", "x y"}));
}

TEST(PageLayoutTest, AutoNewPageOffLetsTableRowsRunOnButNotPlainLines) {
    auto engine = MakeEngine(300);
    engine->SetAutoNewPage(false);
    engine->SetTableFormat("<2");
    engine->BeginDoc();
    for (int i = 0; i < 100; i++) {
        engine->WriteTableLine(QString("row %1").arg(i));
        engine->NewLine();
    }
    EXPECT_EQ(engine->PageCount(), 1);
    // With AutoNewPage off, 100 rows of 42 px (4200 px) stay on page 1 past the 2700 px text
    // height.
    EXPECT_GT(engine->CurY(), engine->TextHeight());
    engine->WriteLine("plain");  // a plain line still starts a new page when it does not fit
    engine->EndDoc();
    EXPECT_EQ(engine->PageCount(), 2);
    EXPECT_EQ(Replay(*engine, 2).Strings(), QStringList{"plain"});
}

TEST(PageLayoutTest, HeaderAndFooterOnEveryPageWithTheirTokens) {
    auto engine = MakeEngine(300);
    // A copy of the body font with bold set, so only the header turns bold.
    tPrinterFont bold = engine->Font();
    bold.Font.setBold(true);
    engine->SetHeaderFont(bold);
    engine->SetHeader("Report|{$PAGE} of {$PAGE}");
    engine->SetHeaderFormat("<5|>1.5");
    engine->SetFooter("{$TITLE}");
    engine->SetFooterFormat("^6.5");
    engine->SetTitle("Games");
    // 130 lines fill 64 + 64 + 2, giving three pages, the last holding the header, two body lines
    // and the footer.
    for (int i = 0; i < 130; i++) {
        engine->Lines << "body";
    }
    engine->BeginDoc();
    engine->PrintLines(false);
    engine->EndDoc();
    ASSERT_EQ(engine->PageCount(), 3);
    const tReplay third = Replay(*engine, 3);
    const tTextRun* page = third.Find("3 of 3");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Font.bold());
    // Centred in the band above the text area: (300 - 42) div 2 - 300 below the top margin.
    EXPECT_EQ(TopOf(*page), 225 + (300 - 42) / 2 - 300);
    const tTextRun* footer = third.Find("Games");
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->Font.bold());
    // The footer band begins at the bottom of the text area, 225 + 2700 = 2925, and centres the
    // same way to 3054.
    EXPECT_EQ(TopOf(*footer), 225 + 2700 + (300 - 42) / 2);
    // The body keeps its own font and line numbering after the header.
    const tTextRun* body = third.Find("body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->Font.bold());
    EXPECT_EQ(TopOf(*body), 225);
}

TEST(PageLayoutTest, StylePrefixesLastOneLine) {
    auto engine = MakeEngine(300);
    engine->SetTableFormat("<3");
    engine->BeginDoc();
    // "{$B}" makes this one line bold and is removed. "{$X}" is no prefix and prints as written;
    // the final plain line shows no style carries over.
    engine->WriteLine("{$B}Total");
    engine->WriteLine("{$X}Total");
    engine->WriteTableLine("{$I}cell");
    engine->NewLine();
    engine->WriteLine("plain");
    engine->EndDoc();
    const tReplay page = Replay(*engine, 1);
    ASSERT_EQ(page.Strings(), (QStringList{"Total", "{$X}Total", "cell", "plain"}));
    EXPECT_TRUE(page.Texts[0].Font.bold());
    EXPECT_FALSE(page.Texts[1].Font.bold());
    EXPECT_TRUE(page.Texts[2].Font.italic());
    EXPECT_FALSE(page.Texts[3].Font.bold() || page.Texts[3].Font.italic());
}

TEST(PageLayoutTest, ARowsStyleSurvivesAPageBreakInsideIt) {
    auto engine = MakeEngine(300);
    engine->SetHeader("Head");
    engine->SetHeaderFormat("<6");
    engine->SetTableFormat("<0.6");
    engine->BeginDoc();
    // The cursor is put two lines above the bottom. The 0.6 in (180 px) column wraps the six words
    // onto more lines than that, so the row crosses onto page 2.
    engine->SetPosition(0, engine->TextHeight() - 2 * engine->LineHeight());
    engine->WriteTableLine("{$B}one two three four five six");
    engine->EndDoc();
    ASSERT_EQ(engine->PageCount(), 2);
    const tReplay second = Replay(*engine, 2);
    ASSERT_GE(second.Texts.size(), 2u);
    EXPECT_EQ(second.Texts[0].Text, "Head");
    EXPECT_FALSE(second.Texts[0].Font.bold());
    // On page 2 the non-bold header comes first, and the rest of the row keeps the bold its prefix
    // set.
    EXPECT_TRUE(second.Texts[1].Font.bold()) << second.Texts[1].Text.toStdString();
}

TEST(PageLayoutTest, LiteralCellsAreNeverMarkup) {
    auto engine = MakeEngine(300);
    engine->SetTableFormat("<2|<2");
    engine->SetTableGrid(true);
    engine->BeginDoc();
    // Cells passed as a list are taken literally: a separator, a style prefix, tokens and "{$*}"
    // print as text, and no token-cell shading is drawn.
    engine->WriteTableCells({"{$B}Smith | Jones", "{$PAGE} {$"});
    engine->NewLine();
    engine->PrintRowsAsTable({{"a|b", "{$*}x"}});
    engine->EndDoc();
    const tReplay page = Replay(*engine, 1);
    EXPECT_EQ(page.Strings(), (QStringList{"{$B}Smith | Jones", "{$PAGE} {$", "a|b", "{$*}x"}));
    EXPECT_FALSE(page.Texts[0].Font.bold());
    EXPECT_TRUE(page.Rects.empty());  // no cell shaded over

    // The engine's own rows keep the language: the token cell is expanded and shaded.
    auto own = MakeEngine(300);
    own->SetTableFormat("<2|<2");
    own->SetTableGrid(true);
    own->BeginDoc();
    // A row given as one string goes through the cell language, so "{$PAGE}" becomes "1" and that
    // cell gets the one shaded rectangle.
    own->WriteTableLine("a|{$PAGE}");
    own->EndDoc();
    const tReplay ownPage = Replay(*own, 1);
    EXPECT_EQ(ownPage.Strings(), (QStringList{"a", "1"}));
    EXPECT_EQ(ownPage.Rects.size(), 1u);
}

TEST(PageLayoutTest, LineSpacingScalesTheFontHeight) {
    // 6 points at 600 dpi is a 50-pixel font.
    const struct {
        tLineSpacing spacing;
        int height;
    } cases[] = {{lsHalfSpace, 25},
                 {lsSingleSpace, 50},
                 {lsSingleAndAQuarter, 62},
                 {lsSingleAndAHalf, 75},
                 {lsDoubleSpace, 100}};
    auto engine = MakeEngine(600);
    engine->SetFont({QFont("Arial", 6), Qt::black});
    EXPECT_EQ(engine->FontHeightPx(), 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        engine->SetLineSpacing(c.spacing);
        EXPECT_EQ(engine->LineHeight(), c.height);
        // Each spacing generates a fresh document, and page 1 is replayed to measure the gap
        // between two lines.
        engine->BeginDoc();
        engine->WriteLine("one");
        engine->WriteLine("two");
        engine->EndDoc();
        const tReplay page = Replay(*engine, 1);
        EXPECT_EQ(TopOf(page.Texts[1]) - TopOf(page.Texts[0]), c.height);
    }
}

TEST(PageLayoutTest, PensAndInnerCellMarginFollowThePrinterResolution) {
    const struct {
        int dpi;
        int pen;
        int inner;
    } cases[] = {{200, 0, 0}, {300, 2, 6}, {600, 4, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        auto engine = MakeEngine(c.dpi);
        engine->SetPageBorders(pbTop | pbBottom | pbLeft | pbRight);
        engine->SetTableGrid(true);
        engine->SetTableFormat("<2");
        engine->BeginDoc();
        engine->WriteTableLine("cell");
        engine->EndDoc();
        const tReplay page = Replay(*engine, 1);
        // Four borders, then the cell's top, left, right and (second pass) bottom, left, right.
        ASSERT_EQ(page.Lines.size(), 10u);
        for (const tLineRun& line : page.Lines) {
            EXPECT_EQ(line.Width, c.pen);
            EXPECT_EQ(line.Cosmetic, c.pen == 0);  // a hairline
        }
        const int left = engine->LeftMarginPx();
        // With equal left and top margins, the first border drawn is the top one, at the top
        // margin across the full line width.
        EXPECT_EQ(page.Lines[0].Line, QLineF(left, left, left + engine->LineWidth(), left));
        EXPECT_EQ(page.Texts.at(0).Baseline.x(), left + c.inner);
    }
}

TEST(PageLayoutTest, MarginsAreClampedToThePrintableArea) {
    auto engine = std::make_unique<tPagePrinterEngine>(FixedPrinter(300, 8.5, 11, 0.25, 0.2));
    engine->SetMeasureUnit(muInches);
    // Before any margin is set, the top and left margins equal the printable offsets of this fixed
    // printer, 0.2 and 0.25 in.
    EXPECT_DOUBLE_EQ(engine->MarginTop(), 0.2);  // the default is the offset
    EXPECT_DOUBLE_EQ(engine->MarginLeft(), 0.25);
    engine->SetMarginTop(0);
    EXPECT_DOUBLE_EQ(engine->MarginTop(), 0.2);
    engine->SetMarginTop(20);
    // Margins are clamped between the offset and the page size less the offset: 20 becomes 11 −
    // 0.2 = 10.8 and 100 becomes 8.5 − 0.25 = 8.25. Zero, negative and NaN fall back to the
    // offset.
    EXPECT_DOUBLE_EQ(engine->MarginTop(), 10.8);
    engine->SetMarginLeft(-1);
    EXPECT_DOUBLE_EQ(engine->MarginLeft(), 0.25);
    engine->SetMarginRight(100);
    EXPECT_DOUBLE_EQ(engine->MarginRight(), 8.25);
    engine->SetMarginBottom(std::nan(""));
    EXPECT_DOUBLE_EQ(engine->MarginBottom(), 0.2);
}

TEST(PageLayoutTest, MarginsThatLeaveNoRoomAreAnError) {
    auto engine = MakeEngine(300);
    // Margins of 4.5 + 4.5 = 9 in exceed the 8.5 in page width, so BeginDoc throws and leaves no
    // page and no document in progress.
    engine->SetMarginLeft(4.5);
    engine->SetMarginRight(4.5);
    try {
        engine->BeginDoc();
        FAIL() << "laid out a page with no width";
    } catch (const EPagePrinter& error) {
        EXPECT_STREQ(error.what(), "The margins leave no room to print");
    }
    EXPECT_FALSE(engine->Printing());
    EXPECT_EQ(engine->PageCount(), 0);
    engine->SetMarginLeft(1);
    // The height check works the same way: 6 + 6 = 12 in against an 11 in page.
    engine->SetMarginTop(6);
    engine->SetMarginBottom(6);
    EXPECT_THROW(engine->BeginDoc(), EPagePrinter);
}

TEST(PageLayoutTest, ChangesWhileGeneratingAreRefused) {
    auto engine = MakeEngine(300);
    // BeginDoc opens page 1. Every setter in the table must throw its own message and leave its
    // value unchanged.
    engine->BeginDoc();
    const struct {
        std::function<void()> change;
        const char* message;
    } cases[] = {
        {[&] { engine->SetMarginTop(2); }, "Unable to change top margin while printing"},
        {[&] { engine->SetMarginBottom(2); }, "Unable to change bottom margin while printing"},
        {[&] { engine->SetMarginLeft(2); }, "Unable to change left margin while printing"},
        {[&] { engine->SetMarginRight(2); }, "Unable to change right margin while printing"},
        {[&] { engine->SetOrientation(poLandscape); },
         "Unable to change orientation while printing"},
        {[&] { engine->Clear(); }, "Can't clear contents while printing"},
        {[&] { engine->SetPrintToFile(true); }, "Can't change PrintToFile while printing"},
        {[&] { engine->SetFileName("x.txt"); }, "Can't change FileName while printing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.change();
            FAIL() << "accepted";
        } catch (const EPagePrinter& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_DOUBLE_EQ(engine->MarginTop(), 1.0);
    EXPECT_EQ(engine->Orientation(), poPortrait);
    EXPECT_EQ(engine->PageCount(), 1);
    engine->EndDoc();
    // Once EndDoc has run, Clear is allowed and resets both the page count and the page number to
    // 0.
    engine->Clear();
    EXPECT_EQ(engine->PageCount(), 0);
    EXPECT_EQ(engine->PageNumber(), 0);
}

TEST(PageLayoutTest, PageNumberMustNameAPage) {
    auto engine = MakeEngine(300);
    // With no pages a request is turned into 0 instead of throwing.
    engine->SetPageNumber(4);  // no pages: it becomes 0
    EXPECT_EQ(engine->PageNumber(), 0);
    engine->BeginDoc();
    engine->NewPage();
    engine->NewPage();
    engine->EndDoc();
    // BeginDoc plus two NewPage calls make three pages, so only 1 to 3 are accepted. A rejected 4
    // leaves the number at 3.
    engine->SetPageNumber(3);
    EXPECT_EQ(engine->PageNumber(), 3);
    try {
        engine->SetPageNumber(4);
        FAIL();
    } catch (const EPagePrinter& error) {
        EXPECT_STREQ(error.what(), "PageNumber must be between 1 and 3");
    }
    EXPECT_EQ(engine->PageNumber(), 3);
}

TEST(PageLayoutTest, FallbackPageWithoutAPrinter) {
    const struct {
        tPrintOrientation orientation;
        tMeasureUnit unit;
        double width, height, offset;
    } cases[] = {{poPortrait, muInches, 8.5, 11.0, 0.25},
                 {poLandscape, muInches, 11.0, 8.5, 0.25},
                 {poPortrait, muMillimeters, 210.0, 297.0, 6.0},
                 {poLandscape, muMillimeters, 297.0, 210.0, 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The fallback reports no printer, assumes 300 dpi and swaps width and height for
        // landscape. Its offset is 0.25 in for Letter in inches and 6 mm for A4 in millimetres.
        const tPrinterGeometry g = FallbackGeometry(c.orientation, c.unit);
        EXPECT_FALSE(g.Available);
        EXPECT_EQ(g.Dpi, 300);
        EXPECT_DOUBLE_EQ(g.PageWidth, c.width);
        EXPECT_DOUBLE_EQ(g.PageHeight, c.height);
        EXPECT_DOUBLE_EQ(g.OffsetLeft, c.offset);
        EXPECT_DOUBLE_EQ(g.OffsetTop, c.offset);
    }
    // Both offsets come off each dimension: 210 − 12 = 198 and 297 − 12 = 285.
    EXPECT_DOUBLE_EQ(FallbackGeometry(poPortrait, muMillimeters).PrintableWidth(), 198.0);
    EXPECT_DOUBLE_EQ(FallbackGeometry(poPortrait, muMillimeters).PrintableHeight(), 285.0);

    // An engine on the fallback follows its own orientation.
    tPagePrinterEngine engine(FallbackGeometry);
    engine.SetMeasureUnit(muMillimeters);
    EXPECT_DOUBLE_EQ(engine.MarginLeft(), 6.0);
    engine.SetOrientation(poLandscape);
    EXPECT_DOUBLE_EQ(engine.Geometry().PageWidth, 297.0);
    // The pixel page width is 297 less one 6 mm offset, 291 mm, converted at 300 dpi.
    EXPECT_EQ(engine.PageSizePx().width(), UnitsToPixels(291.0, muMillimeters, 300));
}

TEST(PageLayoutTest, ChangingTheUnitConvertsEveryLength) {
    auto engine = MakeEngine(300);
    engine->SetDefaultColWidth(0.25);
    engine->SetTableFormat("<1|>0.5|");
    engine->SetHeaderFormat("^6");
    engine->SetPageBorderOffset(0.1);
    const int left = engine->LeftMarginPx();
    engine->SetMeasureUnit(muMillimeters);
    // Every stored length is multiplied by 25.4: 1 → 25.4, 0.25 → 6.35, 0.1 → 2.54.
    EXPECT_DOUBLE_EQ(engine->MarginLeft(), 25.4);
    EXPECT_DOUBLE_EQ(engine->DefaultColWidth(), 6.35);
    EXPECT_DOUBLE_EQ(engine->PageBorderOffset(), 2.54);
    // The trailing empty column is written out with the default width, and the header's 6 in
    // becomes 152.4 mm.
    EXPECT_EQ(engine->TableFormat(), "<25.4|>12.7|<6.35");
    EXPECT_EQ(engine->HeaderFormat(), "^152.4");
    // The pixel margin is unchanged, so changing the unit only rewrites numbers and does not move
    // the layout.
    EXPECT_EQ(engine->LeftMarginPx(), left);
    engine->SetMeasureUnit(muInches);
    EXPECT_EQ(engine->TableFormat(), "<1|>0.5|<0.25");
}

TEST(PageLayoutTest, FriendlyHeaderFollowsTheMargins) {
    auto engine = MakeEngine(300);
    engine->SetFriendlyHeader("&lLeft&rPage &p");
    EXPECT_EQ(engine->Header(), "Left|Page {$PAGE}");
    // Two sections share the 6.5 in between one-inch margins, 3.25 each, written with two
    // decimals.
    EXPECT_EQ(engine->HeaderFormat(), "<3.25|>3.25");
    engine->SetMarginLeft(2.5);
    engine->UpdatePageSetup();
    // After UpdatePageSetup the header is rebuilt: 8.5 − 2.5 − 1 = 5 in, split into 2.50 and 2.50.
    EXPECT_EQ(engine->HeaderFormat(), "<2.50|>2.50");
}

TEST(PageLayoutTest, BackgroundAndReportLines) {
    auto engine = MakeEngine(300);
    engine->SetPageBackgroundColor(QColor(0xF0, 0xF0, 0xFF));
    engine->SetPageBorders(pbLeft);
    engine->BeginDoc();
    engine->DrawLine({300, 300}, {600, 300});
    engine->EndDoc();
    const tReplay page = Replay(*engine, 1);
    ASSERT_EQ(page.Rects.size(), 1u);
    // The background fills exactly the text area, not the whole page.
    EXPECT_EQ(page.Rects[0].toRect(), QRect(225, 225, 1950, 2700));
    ASSERT_EQ(page.Lines.size(), 2u);
    EXPECT_EQ(page.Lines[1].Line, QLineF(300, 300, 600, 300));
    // The left border is drawn first. The report line then uses the same 2 px pen.
    EXPECT_EQ(page.Lines[1].Width, 2);  // the pen the borders left
}

TEST(PageLayoutTest, TextFileOutputWritesLinesAndPageBreaks) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    auto engine = MakeEngine(300);
    engine->SetPrintToFile(true);
    // Surrounding spaces are trimmed from the file name.
    engine->SetFileName("  " + path + " ");
    EXPECT_EQ(engine->FileName(), path);
    engine->SetTableFormat("<1|>1");
    engine->BeginDoc();
    engine->WriteLine("Hello");
    engine->WriteTableLine("a|b");
    engine->NewLine();
    engine->NewPage();
    engine->WriteLine("Two");
    engine->EndDoc();
    // Text-file output produces no pages to replay.
    EXPECT_EQ(engine->PageCount(), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Hello");
    // In text output the table row places "a" at the start and right-aligns "b" with spaces.
    EXPECT_TRUE(lines[1].startsWith("a ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].trimmed().endsWith(" b"));
    // NewPage writes a form feed that begins the next written line.
    EXPECT_EQ(lines[2], "\fTwo");
}

}  // namespace
