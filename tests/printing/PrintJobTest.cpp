// Print jobs: page order with copies and collation, page ranges, the progress text, the device's
// copy count, failures reported as errors, Cancel, and one PDF read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "PrintingTestSupport.h"
#include "printing/PrintTarget.h"
#include "printing/TPPPrnPrgDlg.h"
#include "support/RecordingWidgetPrompts.h"

namespace {

// A device that records which page each printed sheet shows (by the "Page N" text on it), the
// new-page calls, and can fail or cancel on request.
class tRecordingTarget : public tPrintTarget {
  public:
    // Begin fails at once when asked to. Otherwise it starts painting on the recording device and
    // opens the first sheet.
    bool Begin() override {
        if (FailBegin) {
            return false;
        }
        active_ = painter_.begin(&device_);
        Sheets.push_back(0);
        return active_;
    }
    QPainter& Painter() override { return painter_; }
    // Every call is counted and opens a sheet. The hook runs before the failure flag is read, so a
    // test can cancel or inspect the job at each page break.
    bool NewPage() override {
        NewPages++;
        Sheets.push_back(0);
        if (OnNewPage) {
            OnNewPage();
        }
        return !FailNewPage;
    }
    bool End() override {
        painter_.end();
        active_ = false;
        Ended = true;
        return !FailEnd;
    }
    void Abort() override {
        painter_.end();
        active_ = false;
        Aborted = true;
    }
    bool Active() const override { return active_; }
    int Resolution() const override { return 300; }
    // The printable corner lies 75 device pixels from the paper's corner, and the engine must
    // place its pages there.
    QPoint Origin() const override { return {75, 75}; }
    // The copy count starts at 3, not 1, so the tests can see that the engine puts back the value
    // it found.
    int CopyCount() const override { return copyCount_; }
    void SetCopyCount(int copies) override {
        copyCount_ = copies;
        CopyCountsSet.push_back(copies);
    }

    // The page number shown on each sheet, in order.
    std::vector<int> PrintedPages() const {
        std::vector<int> pages;
        for (const tTextRun& run : device_.Engine().Texts) {
            if (run.Text.startsWith("Page ")) {
                pages.push_back(run.Text.mid(5).toInt());
            }
        }
        return pages;
    }
    const std::vector<tTextRun>& Texts() { return device_.Engine().Texts; }

    bool FailBegin = false, FailNewPage = false, FailEnd = false;
    bool Ended = false, Aborted = false;
    int NewPages = 0;
    std::vector<int> Sheets;
    std::vector<int> CopyCountsSet;
    std::function<void()> OnNewPage;

  private:
    tRecordingPaintDevice device_{300};
    QPainter painter_;
    bool active_ = false;
    int copyCount_ = 3;
};

// A three-page document whose pages read "Page 1" to "Page 3". Progress is off so no dialog
// appears during the job.
std::unique_ptr<tPagePrinterEngine> ThreePages() {
    auto engine = MakeEngine(300);
    engine->SetShowProgress(false);
    engine->BeginDoc();
    for (int page = 1; page <= 3; page++) {
        if (page > 1) {
            engine->NewPage();
        }
        engine->WriteLine(QString("Page %1").arg(page));
    }
    engine->EndDoc();
    return engine;
}

TEST(PrintJobTest, CopiesAndCollationOrder) {
    // PrintOrder(from, to, copies, collate): without collation each page repeats its copies in
    // turn; with collation the whole range repeats. Zero copies still prints the range once.
    EXPECT_EQ(PrintOrder(1, 3, 2, false), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(PrintOrder(1, 3, 2, true), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(PrintOrder(2, 2, 1, true), (std::vector<int>{2}));
    EXPECT_EQ(PrintOrder(1, 2, 0, false), (std::vector<int>{1, 2}));

    for (const bool collate : {false, true}) {
        SCOPED_TRACE(collate);
        auto engine = ThreePages();
        engine->SetCopies(2);
        engine->SetCollate(collate);
        tRecordingTarget target;
        ScopedRecordingPrompts prompts;
        EXPECT_EQ(engine->Print(target), tPrintResult::Printed);
        EXPECT_EQ(target.PrintedPages(), collate ? (std::vector<int>{1, 2, 3, 1, 2, 3})
                                                 : (std::vector<int>{1, 1, 2, 2, 3, 3}));
        // Six sheets need five page breaks, one between each pair.
        EXPECT_EQ(target.NewPages, 5);  // between consecutive sheets, none after the last
        // The engine sets the device to one copy and makes the copies itself, then puts the
        // device's 3 back.
        EXPECT_EQ(target.CopyCountsSet, (std::vector<int>{1, 3}));  // given back afterwards
        EXPECT_TRUE(prompts.Errors.empty());
    }
}

TEST(PrintJobTest, PageRanges) {
    // A To of 0 means through the last page, and a From of 0 means from page 1. From 5 past the
    // end prints only page 3, and To 9 is cut to 3.
    const struct {
        int from, to;
        std::vector<int> pages;
    } cases[] = {{0, 0, {1, 2, 3}}, {2, 0, {2, 3}}, {5, 0, {3}},
                 {1, 2, {1, 2}},    {2, 9, {2, 3}}, {0, 1, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        auto engine = ThreePages();
        engine->SetFromPage(c.from);
        engine->SetToPage(c.to);
        // Lowering the end below the start pulls the start down, as the last checks show. The
        // start is therefore set again after an end of 0.
        if (c.to == 0) {
            engine->SetToPage(0);
            engine->SetFromPage(c.from);
        }
        tRecordingTarget target;
        EXPECT_EQ(engine->Print(target), tPrintResult::Printed);
        EXPECT_EQ(target.PrintedPages(), c.pages);
    }
    // The two ends push each other.
    tPagePrinterEngine engine(FixedPrinter(300));
    // Setting the start past the end raises the end to 6. Setting the end below the start then
    // lowers the start to 2.
    engine.SetToPage(4);
    engine.SetFromPage(6);
    EXPECT_EQ(engine.ToPage(), 6);
    engine.SetToPage(2);
    EXPECT_EQ(engine.FromPage(), 2);
}

TEST(PrintJobTest, PagesArePlacedAtThePrintableCornerAndScaledToTheDevice) {
    // The engine lays pages out at 600 dpi while the target prints at 300, so every position is
    // halved. A 600-pixel left margin lands at 75 + 300 = 375.
    auto engine = MakeEngine(600);
    engine->SetShowProgress(false);
    engine->BeginDoc();
    engine->WriteLine("Page 1");
    engine->EndDoc();
    tRecordingTarget target;  // 300 dpi, printable corner 75 px from the paper's
    ASSERT_EQ(engine->Print(target), tPrintResult::Printed);
    ASSERT_EQ(target.Texts().size(), 1u);
    EXPECT_EQ(target.Texts()[0].Baseline.x(), 75 + engine->LeftMarginPx() / 2.0);
}

TEST(PrintJobTest, ProgressPageLine) {
    // The total shows only when the range starts at page 1. A copy count above one adds "of N
    // Copies".
    EXPECT_EQ(ProgressPageText(3, 1, 7, 2), "Page 3 of 7 of 2 Copies");
    EXPECT_EQ(ProgressPageText(3, 1, 7, 1), "Page 3 of 7");
    EXPECT_EQ(ProgressPageText(3, 2, 4, 1), "Page 3");  // a range not from page 1: no total
    EXPECT_EQ(ProgressPageText(3, 2, 4, 3), "Page 3 of 3 Copies");
}

TEST(PrintJobTest, AFailedJobIsAnErrorAndGivesTheCopyCountBack) {
    const struct {
        const char* name;
        bool failBegin, failNewPage, failEnd;
    } cases[] = {{"begin", true, false, false},
                 {"new page", false, true, false},
                 {"end", false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whichever of Begin, NewPage or End fails, the job fails, error -7 is reported once, and
        // the device's copy count is still put back to 3.
        auto engine = ThreePages();
        tRecordingTarget target;
        target.FailBegin = c.failBegin;
        target.FailNewPage = c.failNewPage;
        target.FailEnd = c.failEnd;
        ScopedRecordingPrompts prompts;
        EXPECT_EQ(engine->Print(target), tPrintResult::Failed);
        EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-7});
        EXPECT_EQ(target.CopyCount(), 3);
    }
}

TEST(PrintJobTest, CancelEndsOrAbortsTheJob) {
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort);
        auto engine = ThreePages();
        engine->SetAbortOnCancel(abort);
        tRecordingTarget target;
        // Cancel comes at the first page break, so only page 1 is printed. SetAbortOnCancel
        // chooses whether the job is then aborted or ended normally. In both cases no error is
        // reported and the copy count is restored.
        target.OnNewPage = [&] { engine->Cancel(); };
        ScopedRecordingPrompts prompts;
        EXPECT_EQ(engine->Print(target), tPrintResult::Cancelled);
        EXPECT_TRUE(engine->Cancelled());
        EXPECT_EQ(target.PrintedPages(), std::vector<int>{1});
        EXPECT_EQ(target.Aborted, abort);
        EXPECT_EQ(target.Ended, !abort);
        EXPECT_EQ(target.CopyCount(), 3);
        EXPECT_TRUE(prompts.Errors.empty());  // a cancel is not an error
    }
}

TEST(PrintJobTest, ProgressDialogCancelButtonAndTheNoCancelLayout) {
    int cancels = 0;
    // The callback counts each Cancel.
    TPPPrnPrgDlg dialog([&] { cancels++; });
    EXPECT_EQ(dialog.windowTitle(), "Print Progress");
    // The last argument offers Cancel. Each Step advances the bar by one and shows the given page
    // text.
    dialog.Start("Week", "Printing ...", 4, true);
    dialog.Step("Page 1 of 4");
    EXPECT_EQ(dialog.ProgBar->maximum(), 4);
    EXPECT_EQ(dialog.ProgBar->value(), 1);
    dialog.btnCancel->click();
    EXPECT_EQ(cancels, 1);
    dialog.Finish();
    EXPECT_FALSE(dialog.isVisible());

    TPPPrnPrgDlg quiet([&] { cancels++; });
    quiet.Start("Week", "Printing ...", 4, false);
    EXPECT_TRUE(quiet.btnCancel->isHidden());
    // Without Cancel the dialog is 98 pixels high at 96 dpi, scaled with the screen; at 144 dpi
    // that is 147.
    EXPECT_EQ(quiet.height(), 98 * quiet.logicalDpiY() / 96);
    quiet.close();  // without Cancel on offer, closing does not cancel
    EXPECT_EQ(cancels, 1);
    quiet.Finish();
}

TEST(PrintJobTest, ProgressDialogShowsEachPageAndClosingItStopsTheJob) {
    auto engine = ThreePages();
    engine->SetShowProgress(true);
    engine->SetCopies(2);
    engine->SetCollate(false);
    engine->SetTitle("Week");
    tRecordingTarget target;
    QStringList pageLines;
    QString caption;
    QString status;
    // At each page break the hook reads the visible progress dialog. The job is uncollated with
    // two copies, so the first three sheets show page 1, page 1 and page 2. Closing the dialog on
    // the third break cancels the job.
    target.OnNewPage = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<TPPPrnPrgDlg*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                caption = dialog->windowTitle();
                status = dialog->lblStatus->text();
                pageLines << dialog->lblPageNumber->text();
                if (pageLines.size() == 3) {
                    dialog->close();  // closing the window is Cancel
                }
            }
        }
    };
    EXPECT_EQ(engine->Print(target), tPrintResult::Cancelled);
    EXPECT_EQ(caption, "Week");
    EXPECT_EQ(status, "Sending Pages To Printer");
    EXPECT_EQ(pageLines, (QStringList{"Page 1 of 3 of 2 Copies", "Page 1 of 3 of 2 Copies",
                                      "Page 2 of 3 of 2 Copies"}));
    // After the job, no progress dialog is left visible.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<TPPPrnPrgDlg*>(widget) != nullptr && widget->isVisible());
    }
}

// Runs pdftotext with layout kept and the text sent to standard output. An empty string means the
// tool failed or took longer than 30 seconds. Form feeds in the output separate the pages.
QString PdfToText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintJobTest, PdfHoldsTheSameTextOnTheSamePagesAsThePreview) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    // No printer: the fallback page, output to PDF.
    tPagePrinterEngine engine(FallbackGeometry);
    engine.SetMeasureUnit(muInches);
    engine.SetShowProgress(false);
    engine.SetMarginLeft(1);
    engine.SetMarginTop(1);
    engine.SetMarginBottom(1);
    engine.SetTitle("Velmar Calendar: Games");
    engine.SetHeader("Velmar Calendar: Games|{$PAGE}");
    engine.SetHeaderFormat("^5.5|>0.9");
    engine.SetTableFormat("<1.5|<2.5|>1.5");
    engine.SetPdfFileName(path);
    std::vector<QStringList> rows;
    // A hundred three-column rows make two pages, which the assertion checks.
    for (int i = 1; i <= 100; i++) {
        rows.push_back({QString("Row%1").arg(i), "Miami at Dallas",
                        QString("7:%1 PM").arg(i % 60, 2, 10, QChar('0'))});
    }
    engine.BeginDoc();
    engine.PrintRowsAsTable(rows);
    engine.EndDoc();
    ASSERT_EQ(engine.PageCount(), 2);
    ScopedRecordingWidgetPrompts prompts;
    ASSERT_EQ(engine.Print(), tPrintResult::Printed);
    // The file name was set beforehand, so no file name prompt is shown.
    EXPECT_TRUE(prompts.PdfFileNamesOffered.empty());

    const QStringList pdfPages = PdfToText(path).split('\f');
    ASSERT_GE(pdfPages.size(), 2);
    // Every text run the preview replays for a page must appear in that page of the PDF. The check
    // against Row100 confirms the split falls in the same place.
    for (int page = 1; page <= engine.PageCount(); page++) {
        SCOPED_TRACE(page);
        const QString text = pdfPages[page - 1];
        const QStringList previewRuns = Replay(engine, page).Strings();
        EXPECT_GT(previewRuns.size(), 50);
        for (const QString& run : previewRuns) {
            EXPECT_TRUE(text.contains(run)) << run.toStdString();
        }
    }
    EXPECT_FALSE(pdfPages[0].contains("Row100"));
    EXPECT_TRUE(pdfPages[1].contains("Row100"));

    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished(30000);
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains("Velmar Calendar: Games")) << details.toStdString();
    // pdfinfo pads its labels with spaces, and that padding is part of the expected text.
    EXPECT_TRUE(details.contains("Pages:           2")) << details.toStdString();
}

TEST(PrintJobTest, PdfFileNameComesThroughThePromptsAndAnUnwritablePathIsAnError) {
    QTemporaryDir dir;
    tPagePrinterEngine engine(FallbackGeometry);
    engine.SetShowProgress(false);
    engine.BeginDoc();
    engine.WriteLine("Page 1");
    engine.EndDoc();

    ScopedRecordingWidgetPrompts prompts;
    // The answers are taken in order. No name cancels the job. A writable name produces the file.
    // A path in a missing folder fails with error -7.
    prompts.PdfFileNameAnswers = {std::nullopt, dir.filePath("chosen.pdf"),
                                  dir.filePath("missing/folder/x.pdf")};
    EXPECT_EQ(engine.Print(), tPrintResult::Cancelled);
    EXPECT_EQ(engine.Print(), tPrintResult::Printed);
    EXPECT_TRUE(QFile::exists(dir.filePath("chosen.pdf")));
    EXPECT_EQ(prompts.PdfFileNamesOffered.size(), 2u);
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(engine.Print(), tPrintResult::Failed);
    EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>{-7});
}

TEST(PrintJobTest, ALandscapePdfWithoutAPrinterLiesOnItsSide) {
    QTemporaryDir dir;
    tPagePrinterEngine engine(FallbackGeometry);
    engine.SetShowProgress(false);
    engine.SetMeasureUnit(muMillimeters);
    engine.SetOrientation(poLandscape);
    engine.SetPdfFileName(dir.filePath("wide.pdf"));
    engine.BeginDoc();
    engine.WriteLine("Page 1");
    engine.EndDoc();
    ASSERT_EQ(engine.Print(), tPrintResult::Printed);
    QProcess info;
    info.start("pdfinfo", {dir.filePath("wide.pdf")});
    if (!info.waitForFinished(30000)) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    // Sizes in pdfinfo are points, so the page is wider than it is tall.
    EXPECT_TRUE(details.contains("842 x 595")) << details.toStdString();  // A4, landscape
}

}  // namespace
