// The preview dialog, the print dialog and the column-count dialog, driven as a user would:
// shown through the modal runner, the report made by the preview timer, keys sent to the zoom
// box, answers scripted in the recording prompts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "PrintingTestSupport.h"
#include "model/EnglishLocaleTexts.h"
#include "printing/PrintCommands.h"
#include "printing/PrintTarget.h"
#include "printing/THowManyColsDlg.h"
#include "printing/TMyPrintDialog.h"
#include "printing/TPrintSchedDlg.h"
#include "printing/TableReport.h"
#include "support/RecordingWidgetPrompts.h"
#include "widgets/ModalRunner.h"

namespace {

// Rows for the grid reports. RowCount gives two rows more than the entries. Row 0 and the last row
// return empty cells. Rows 1 to entries give "3/1/10" in column 0, "Entry N" in column 1, and
// empty text in every other column.
class tRows : public tGridRows {
  public:
    explicit tRows(int entries) : entries_(entries) {}
    int RowCount() const override { return entries_ + 2; }
    std::string Cell(int row, int column) const override {
        if (row < 1 || row > entries_) {
            return {};
        }
        return column == 0 ? "3/1/10" : column == 1 ? "Entry " + std::to_string(row) : "";
    }

  private:
    int entries_;
};

// The same rectangle is passed as the grid selection to every report call below.
constexpr tGridRect kSingleCell{0, 1, 0, 1};

// The four layouts used here, all with one-inch margins in inches and a 10 point font. A later
// test compares a kept layout with a fresh result of this function, so it must give the same
// values on every call.
tPrintLayouts InchLayouts() {
    tPrintLayouts layouts;
    for (tPrintLayoutRec* layout : {&layouts.CalendarLayout, &layouts.WeekLayout,
                                    &layouts.ScheduleLayouts[0], &layouts.ScheduleLayouts[1]}) {
        layout->MarginsInInches = true;
        layout->TopMargin = layout->BottomMargin = layout->LeftMargin = layout->RightMargin = 1.0;
        layout->FontSize = 10;
    }
    return layouts;
}

// Looks up a child widget by object name. If it is missing, a non-fatal failure naming it is
// recorded and null is returned, so callers that use the result at once depend on the widget being
// there.
template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QString PagesText(TPrintSchedDlg& dialog) {
    return Child<QLabel>(dialog, "PagesLabel")->text();
}

// Sends the key press straight to the zoom box's line edit. The dialog's paging keys and typed
// zooms are tested through this editor, not through the dialog itself.
void Key(QComboBox* zoom, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(zoom->lineEdit(), &press);
}

// Shows the preview as the modal runner and lets the preview timer make the report; then runs
// the test's steps on the open dialog.
void Preview(TPrintSchedDlg& dialog, const std::function<void()>& show,
             const std::function<void(TPrintSchedDlg&)>& steps) {
    // The runner takes over every modal dialog. Any dialog other than this one is rejected at
    // once. This one is shown, and the test then waits up to five seconds, because the report is
    // made by the preview timer after the dialog appears. Once pages exist, the steps run on the
    // open dialog, which is then hidden and rejected.
    ScopedModalRunner runner([&](QDialog& shown) {
        if (&shown != &dialog) {
            return int(QDialog::Rejected);
        }
        dialog.show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog.PgPrinter().Engine().PageCount() > 0; }, 5000));
        steps(dialog);
        dialog.hide();
        return int(QDialog::Rejected);
    });
    // This call opens the dialog modally, so the steps run inside it and are finished when it
    // returns.
    show();
}

TEST(PrintSchedDlgTest, PagesThroughTwoHundredPagesWithTheKeysAndTheButtons) {
    ScopedRecordingWidgetPrompts prompts;
    tPrintLayouts layouts = InchLayouts();
    // Enough entries for a 200-page report; the first step asserts that count before paging.
    const tRows rows(64 * 200);
    TPrintSchedDlg dialog(layouts, nullptr, FixedPrinter(300));
    Preview(
        dialog, [&] { dialog.PrintSchedule(rows, kSingleCell, 1, true, true, "Big"); },
        [&](TPrintSchedDlg& d) {
            const tPagePrinterEngine& engine = d.PgPrinter().Engine();
            ASSERT_EQ(engine.PageCount(), 200);
            auto* zoom = Child<QComboBox>(d, "ZoomComboBox");
            EXPECT_EQ(zoom->currentText(), "Whole Page");
            EXPECT_EQ(PagesText(d), "1 of 200");
            EXPECT_FALSE(Child<QToolButton>(d, "FirstPageBtn")->isEnabled());
            EXPECT_TRUE(Child<QToolButton>(d, "NextPageBtn")->isEnabled());
            EXPECT_TRUE(Child<QToolButton>(d, "ShowGridLinesBtn")->isVisibleTo(&d));

            // Home is sent while on page 1 to show that a disabled First button blocks the key as
            // well.
            Key(zoom, Qt::Key_Home);  // First is disabled on page 1: nothing happens
            EXPECT_EQ(engine.PageNumber(), 1);
            // Three PageDown presses from page 1 land on page 4, which enables Previous.
            for (int i = 0; i < 3; i++) {
                Key(zoom, Qt::Key_PageDown);
            }
            EXPECT_EQ(PagesText(d), "4 of 200");
            EXPECT_TRUE(Child<QToolButton>(d, "PreviousPageBtn")->isEnabled());
            Key(zoom, Qt::Key_End);
            EXPECT_EQ(PagesText(d), "200 of 200");
            EXPECT_FALSE(Child<QToolButton>(d, "LastPageBtn")->isEnabled());
            // PageDown on the last page leaves the page number at 200.
            Key(zoom, Qt::Key_PageDown);
            EXPECT_EQ(engine.PageNumber(), 200);
            Key(zoom, Qt::Key_PageUp);
            EXPECT_EQ(PagesText(d), "199 of 200");
            Child<QToolButton>(d, "FirstPageBtn")->click();
            EXPECT_EQ(PagesText(d), "1 of 200");
            EXPECT_FALSE(Child<QToolButton>(d, "PreviousPageBtn")->isEnabled());
        });
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST(PrintSchedDlgTest, ZoomEntriesAndTypedZooms) {
    ScopedRecordingWidgetPrompts prompts;
    tPrintLayouts layouts = InchLayouts();
    const tRows rows(10);
    TPrintSchedDlg dialog(layouts, nullptr, FixedPrinter(300));
    Preview(
        dialog, [&] { dialog.PrintWeek(rows, kSingleCell, true, true); },
        [&](TPrintSchedDlg& d) {
            TPagePrinter& printer = d.PgPrinter();
            auto* zoom = Child<QComboBox>(d, "ZoomComboBox");
            // Zoom entries 3 to 9 step by 25 %: entry 3 gives 25 % and entry 9 gives 175 %.
            for (int index = 3; index <= 9; index++) {
                d.ZoomComboBoxChange(index);
                EXPECT_EQ(printer.ZoomPercent(), 25 * (index - 2));
            }
            // A typed zoom with a percent sign is read on Return.
            zoom->setEditText("250%");
            Key(zoom, Qt::Key_Return);
            EXPECT_EQ(printer.ZoomPercent(), 250);
            // Each bad text is refused with error -40 and leaves the zoom at 250. "9" is below the
            // 10 % floor, "901" is too large, and "abc" and "%" hold no number.
            for (const char* bad : {"9", "901", "abc", "%"}) {
                zoom->setEditText(bad);
                Key(zoom, Qt::Key_Return);
                EXPECT_EQ(printer.ZoomPercent(), 250) << bad;
            }
            EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>({-40, -40, -40, -40}));
            // Entries 1 and 0 are compared: the zoom chosen by entry 0 is never larger than the
            // one chosen by entry 1.
            d.ZoomComboBoxChange(1);
            const int width = printer.ZoomPercent();
            d.ZoomComboBoxChange(0);
            EXPECT_LE(printer.ZoomPercent(), width);
            d.MarginsBtnClick();
            EXPECT_TRUE(printer.ShowMargins());
        });
}

TEST(PrintSchedDlgTest, FontPageSetupAndGridLinesRemakeTheReportAndKeepTheLayout) {
    ScopedRecordingWidgetPrompts prompts;
    tPrintLayouts layouts = InchLayouts();
    const tRows rows(100);
    TPrintSchedDlg dialog(layouts, nullptr, FixedPrinter(300));
    Preview(
        dialog, [&] { dialog.PrintSchedule(rows, kSingleCell, 2, true, true, "Hoops"); },
        [&](TPrintSchedDlg& d) {
            tPagePrinterEngine& engine = d.PgPrinter().Engine();
            const int pages = engine.PageCount();
            // The queued answer is what the font dialog returns when FontBtnClick asks. The larger
            // font makes the report longer, and the first page's text is redrawn in the new
            // family.
            prompts.FontAnswers.push_back(
                RecordingWidgetPrompts::FontChoice{QFont("Liberation Serif", 20), Qt::blue});
            d.FontBtnClick();
            EXPECT_GT(engine.PageCount(), pages);
            EXPECT_EQ(Replay(engine, 1).Find("Entry 1")->Font.family(), "Liberation Serif");

            const QPageLayout before = ApplicationPrinter().pageLayout();
            // No page setup answer is queued, so the prompt is cancelled and the printer's layout
            // and the report's orientation stay as they were.
            d.PageSetupBtnClick();  // Cancel: nothing changes
            EXPECT_TRUE(ApplicationPrinter().pageLayout().isEquivalentTo(before));
            EXPECT_EQ(engine.Orientation(), poPortrait);

            QPageLayout landscape(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                  QMarginsF(0.5, 0.75, 0.5, 0.75), QPageLayout::Inch);
            prompts.PageSetupAnswers.push_back(landscape);
            d.PageSetupBtnClick();
            // The prompts keep every layout they were offered. The second one still carries the
            // one-inch top margin from the layouts, which shows the cancelled first call changed
            // nothing.
            ASSERT_EQ(prompts.PageLayoutsOffered.size(), 2u);
            EXPECT_NEAR(prompts.PageLayoutsOffered[1].margins(QPageLayout::Inch).top(), 1.0, 1e-6);
            EXPECT_EQ(engine.Orientation(), poLandscape);

            // Turning on grid lines remakes the report, and page 1 now holds drawn lines.
            d.ShowGridLinesBtnClick();
            EXPECT_TRUE(engine.TableGrid());
            EXPECT_FALSE(Replay(engine, 1).Lines.empty());
        });
    // The schedule was printed in two columns, so ScheduleLayouts[1] keeps the font, colour,
    // orientation and margins chosen in the dialog. Qt::blue is stored as 0x00FF0000.
    // ScheduleLayouts[0] must equal a fresh copy.
    const tPrintLayoutRec& kept = layouts.ScheduleLayouts[1];
    EXPECT_EQ(kept.FontName, "Liberation Serif");
    EXPECT_EQ(kept.FontSize, 20);
    EXPECT_EQ(kept.FontColor, 0x00FF0000);
    EXPECT_EQ(kept.Orientation, poLandscape);
    EXPECT_NEAR(kept.TopMargin, 0.75, 1e-6);
    EXPECT_NEAR(kept.LeftMargin, 0.5, 1e-6);
    EXPECT_EQ(layouts.ScheduleLayouts[0], InchLayouts().ScheduleLayouts[0]);
}

TEST(PrintSchedDlgTest, AFailedFirstReportDisablesTheControls) {
    ScopedRecordingWidgetPrompts prompts;
    tPrintLayouts layouts = InchLayouts();
    // Top and bottom margins of six inches each make the first week report fail.
    layouts.WeekLayout.TopMargin = layouts.WeekLayout.BottomMargin = 6.0;
    const tRows rows(3);
    TPrintSchedDlg dialog(layouts, nullptr, FixedPrinter(300));
    // The runner shows the dialog and waits for the failure to be reported, not for pages.
    ScopedModalRunner runner([&](QDialog& d) {
        d.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !prompts.Errors.empty(); }, 5000));
        return int(QDialog::Rejected);
    });
    dialog.PrintWeek(rows, kSingleCell, true, false);
    // The first report's failure is reported once as error -39. The dialog then leaves its
    // printing, setup and paging controls, and the zoom box, disabled.
    EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>({-39}));
    for (const char* name : {"PrintBtn", "FontBtn", "PageSetupBtn", "MarginsBtn", "NextPageBtn"}) {
        EXPECT_FALSE(Child<QWidget>(dialog, name)->isEnabled()) << name;
    }
    EXPECT_FALSE(Child<QWidget>(dialog, "ZoomComboBox")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(dialog, "ShowGridLinesBtn")->toolTip().isEmpty());
}

TEST(PrintSchedDlgTest, PrintingWithoutPreviewWritesThePagesWithTheChosenCopies) {
    ScopedRecordingWidgetPrompts prompts;
    QTemporaryDir dir;
    // The run ends in a PDF file, and its name is taken from this queued answer.
    prompts.PdfFileNameAnswers.push_back(dir.filePath("calendar.pdf"));
    tPrintLayouts layouts = InchLayouts();
    TPrintSchedDlg dialog(layouts, nullptr, FixedPrinter(300));
    int printDialogs = 0;
    // Only the print dialog is answered. It asks for pages 2 to 3 in two copies, and its
    // PrintBtnClick result decides whether the dialog is accepted.
    ScopedModalRunner runner([&](QDialog& d) {
        auto* print = qobject_cast<TMyPrintDialog*>(&d);
        if (print == nullptr) {
            return int(QDialog::Rejected);
        }
        printDialogs++;
        Child<QRadioButton>(d, "PagesRB")->setChecked(true);
        Child<QLineEdit>(d, "FromME")->setText("2");
        Child<QLineEdit>(d, "ToME")->setText("3");
        Child<QSpinBox>(d, "NumCopiesUpDown")->setValue(2);
        return print->PrintBtnClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QStringList text;
    // Twelve blocks of eight lines: a "Month k" heading followed by seven week lines. The report
    // comes to one page per month, 12 pages.
    for (int i = 0; i < 96; i++) {
        text << (i % 8 == 0 ? QString("Month %1").arg(i / 8 + 1) : QString("1|2|3|4|5|6|7|"));
    }
    // The month name passed in becomes part of the report title, as the Title check below shows.
    EXPECT_TRUE(dialog.PrintCalendar(text, "Month 6", true, false));
    EXPECT_EQ(printDialogs, 1);
    const tPagePrinterEngine& engine = dialog.PgPrinter().Engine();
    EXPECT_EQ(engine.PageCount(), 12);
    EXPECT_EQ(engine.Title(), "Velmar Calendar: Month 6");
    EXPECT_EQ(engine.FromPage(), 2);
    EXPECT_EQ(engine.ToPage(), 3);
    EXPECT_EQ(engine.Copies(), 2);
    // Collate was never checked in the dialog, so the job is not collated.
    EXPECT_FALSE(engine.Collate());
    // The file must hold more than a trivial amount of content, not merely exist.
    EXPECT_GT(QFileInfo(dir.filePath("calendar.pdf")).size(), 1000);
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST(MyPrintDialogTest, RangeChecksPutTheFocusWhereTheFaultIs) {
    ScopedRecordingWidgetPrompts prompts;
    // A 200-page report for the printer named "Office". The To field starts at the last page, and
    // From stays disabled while All is selected.
    TMyPrintDialog dialog(200, "Office", nullptr);
    dialog.show();
    EXPECT_EQ(Child<QLabel>(dialog, "PrinterNameLabel")->text(), "Office");
    auto* from = Child<QLineEdit>(dialog, "FromME");
    auto* to = Child<QLineEdit>(dialog, "ToME");
    EXPECT_EQ(to->text(), "200");
    EXPECT_FALSE(from->isEnabled());
    // With All selected, the range fields are not checked and the click is accepted.
    EXPECT_TRUE(dialog.PrintBtnClick());  // All
    Child<QRadioButton>(dialog, "PagesRB")->setChecked(true);
    EXPECT_TRUE(from->isEnabled());
    struct Case {
        const char* From;
        const char* To;
        bool Accepted;
        QLineEdit* Focus;
    };
    // Each refused range reports error -38 and puts the focus on the faulty field. A start after
    // the end, or a start of zero, blames From. An end past 200, or an empty end, blames To.
    const Case cases[] = {
        {"3", "2", false, from}, {"0", "5", false, from},       {"1", "201", false, to},
        {"1", "", false, to},    {"150", "199", true, nullptr}, {"200", "200", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + "-" + c.To);
        prompts.Errors.clear();
        from->setText(c.From);
        to->setText(c.To);
        EXPECT_EQ(from->text(), c.From);  // three digits fit: every page can be typed
        EXPECT_EQ(dialog.PrintBtnClick(), c.Accepted);
        if (!c.Accepted) {
            EXPECT_EQ(prompts.ErrorNumbers(), std::vector<int>({-38}));
            EXPECT_EQ(dialog.focusWidget(), c.Focus);
        } else {
            // An accepted range is read back through FromPage.
            EXPECT_EQ(dialog.FromPage(), QString(c.From).toInt());
        }
    }
    // Only one of the two collate pictures is visible, and it follows the check box.
    auto* collate = Child<QCheckBox>(dialog, "CollateCheckBox");
    EXPECT_FALSE(collate->isChecked());
    EXPECT_TRUE(Child<QLabel>(dialog, "CollateNoImage")->isVisible());
    collate->setChecked(true);
    EXPECT_TRUE(Child<QLabel>(dialog, "CollateYesImage")->isVisible());
    EXPECT_FALSE(Child<QLabel>(dialog, "CollateNoImage")->isVisible());
}

TEST(MyPrintDialogTest, AOnePageReportOffersOnlyAll) {
    // With a single page, Pages cannot be chosen, both range fields read 1 and one copy is set.
    TMyPrintDialog dialog(1, "Office", nullptr);
    EXPECT_FALSE(Child<QRadioButton>(dialog, "PagesRB")->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "AllRB")->isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "FromME")->text(), "1");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ToME")->text(), "1");
    EXPECT_EQ(dialog.Copies(), 1);
}

TEST(HowManyColsDlgTest, OneTwoOrCancel) {
    ScopedRecordingWidgetPrompts prompts;
    // An empty name means the dialog is cancelled, and RunHowManyCols then returns 0.
    const std::pair<const char*, int> answers[] = {{"OneColRB", 1}, {"TwoColsRB", 2}, {"", 0}};
    for (const auto& [choice, expected] : answers) {
        ScopedModalRunner runner([&](QDialog& d) {
            // The title's leading space is part of the expected text. One column is selected
            // whenever the dialog opens.
            EXPECT_EQ(d.windowTitle(), " Preview/Print Schedule");
            EXPECT_TRUE(Child<QRadioButton>(d, "OneColRB")->isChecked());
            if (*choice == '\0') {
                return int(QDialog::Rejected);
            }
            Child<QRadioButton>(d, choice)->setChecked(true);
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(RunHowManyCols(nullptr), expected);
    }
    THowManyColsDlg dialog;
    // The Help button asks for help topic 414 through the prompts.
    Child<QPushButton>(dialog, "HelpBtn")->click();
    EXPECT_EQ(prompts.HelpRequests, std::vector<int>({414}));
}

// One schedule "Hoops" of a kind, naming Miami (ID 6).
tMasterSchedule OneSchedule(std::int32_t kind) {
    // Slot 0 of each name list is "unknown". IndexByID and IndexByRow both map ID 0 to slot 0 and
    // ID 6 to slot 1, so ID 6 names Miami, Heat and Miami Heat.
    tMasterSchedule master;
    auto info = std::make_unique<tIndSchedInfo>();
    info->Kind = kind;
    info->Description = "Hoops";
    info->PlaceNames = {"unknown", "Miami"};
    info->TeamNames = {"unknown", "Heat"};
    info->CombinedNames = {"unknown", "Miami Heat"};
    info->IndexByID = {{0, 0}, {6, 1}};
    info->IndexByRow = {{0, 0}, {6, 1}};
    master.Schedules.push_back(std::move(info));
    return master;
}

TEST(PrintCommandsTest, ScheduleTitleFollowsTheFilters) {
    const tMasterSchedule named = OneSchedule(skTwoName);
    // With the first filter at -1 the title is "All Schedules". A second filter of -1 gives the
    // schedule's description alone. ID 6 adds the place name for style 1 and the combined name for
    // style 3, and ID 0 adds "unknown". A schedule of kind skNoName with no ID filter gives the
    // description alone as well.
    EXPECT_EQ(ScheduleReportTitle(named, {-1, -1}, 1), "All Schedules");
    EXPECT_EQ(ScheduleReportTitle(named, {0, -1}, 1), "Hoops");
    EXPECT_EQ(ScheduleReportTitle(named, {0, 6}, 1), "Hoops: Miami");
    EXPECT_EQ(ScheduleReportTitle(named, {0, 6}, 3), "Hoops: Miami Heat");
    EXPECT_EQ(ScheduleReportTitle(named, {0, 0}, 1), "Hoops: unknown");
    EXPECT_EQ(ScheduleReportTitle(OneSchedule(skNoName), {0, -1}, 1), "Hoops");
}

TEST(PrintCommandsTest, EachViewPreviewsItsReportAndTheScheduleAsksForColumnsFirst) {
    ScopedRecordingWidgetPrompts prompts;
    tPrintLayouts layouts = InchLayouts();
    const tMasterSchedule master = OneSchedule(skTwoName);
    const tRows rows(100);
    std::vector<std::string> seen;
    int columns = 2;
    // Each dialog's object name is recorded. For a preview, the report's title and ColumnsChoice
    // are recorded as well, once the timer has made the pages. The column dialog picks one or two
    // columns from columns, or cancels when it is 0.
    ScopedModalRunner runner([&](QDialog& d) {
        seen.push_back(d.objectName().toStdString());
        if (d.objectName() == "THowManyColsDlg") {
            if (columns == 0) {
                return int(QDialog::Rejected);
            }
            Child<QRadioButton>(d, columns == 2 ? "TwoColsRB" : "OneColRB")->setChecked(true);
            return int(QDialog::Accepted);
        }
        auto& preview = static_cast<TPrintSchedDlg&>(d);
        preview.show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return preview.PgPrinter().Engine().PageCount() > 0; }, 5000));
        seen.push_back(preview.PgPrinter().Engine().Title().toStdString() + " " +
                       std::to_string(preview.ColumnsChoice()));
        preview.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(PrintPreviewScheduleClick(nullptr, rows, kSingleCell, master, {0, 6}, 1, layouts,
                                          true, true));
    // Cancelling the column dialog makes the command return false without opening the preview.
    columns = 0;
    EXPECT_FALSE(PrintPreviewScheduleClick(nullptr, rows, kSingleCell, master, {0, 6}, 1, layouts,
                                           true, true));
    // The calendar and week commands go straight to the preview with one column, so no column
    // dialog appears in their part of the record.
    EXPECT_TRUE(
        PrintPreviewCalendarClick(nullptr, 2010, 5, tEnglishLocaleTexts(), layouts, true, true));
    EXPECT_TRUE(PrintPreviewWeekClick(nullptr, rows, kSingleCell, layouts, true, true));
    EXPECT_EQ(seen, std::vector<std::string>({"THowManyColsDlg", "TPrintSchedDlg", "Hoops: Miami 2",
                                              "THowManyColsDlg", "TPrintSchedDlg",
                                              "Velmar Calendar: May 2010 1", "TPrintSchedDlg",
                                              "Games/Events 1"}));
    EXPECT_TRUE(prompts.Errors.empty());
}

}  // namespace
