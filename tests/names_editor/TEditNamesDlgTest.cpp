// The names editor window: rows and their IDs, typing with the keyboard, dragging, checks,
// sorting, search, saving and closing.
#include "names_editor/TEditNamesDlg.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "NamesEditorFixture.h"
#include "model/Cp1252.h"

namespace {

using Strings = std::vector<std::string>;

// A new file starts with one empty row whose ID is 1, and the cursor lands on column 1 because
// column 0 holds the read-only ID. IDs come from a counter that only grows: rows 1, 2 and 3 are
// typed, row 2 is deleted, the next add gets 4 and a later insert gets 5.
TEST_F(NamesEditorTest, ANewFileIsTypedWithTheKeyboardAndIdsAreNeverReused) {
    New();
    EXPECT_EQ(Dlg->windowTitle(), " Create Names File");
    EXPECT_EQ(Rows(), Strings{"1|||"});
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 1);

    TypeRow("Miami", "Heat", "Miami Heat");
    // The appended row becomes current, so the next TypeRow fills row two and it shows ID 2.
    Key(Qt::Key_Return, Qt::AltModifier);  // add a row
    TypeRow("Dallas", "Mavericks");
    Click("AddRowSBtn");
    TypeRow("Boston", "Celtics");
    EXPECT_EQ(Rows(),
              (Strings{"1|Miami|Heat|Miami Heat", "2|Dallas|Mavericks|", "3|Boston|Celtics|"}));

    // Delete row 2, add one: ID 4, never 2 again.
    Dlg->Grid()->SetCurrentCell(1, 2);
    // Alt+Delete removes the row holding ID 2; the add that follows appends at the end and becomes
    // current, hence CurrentRow 2.
    Key(Qt::Key_Delete, Qt::AltModifier);
    Click("AddRowSBtn");
    EXPECT_EQ(Rows(), (Strings{"1|Miami|Heat|Miami Heat", "3|Boston|Celtics|", "4|||"}));
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 2);

    // Insert above row 1: the new row gets the next ID, the old one moves down with its own.
    Dlg->Grid()->SetCurrentCell(0, 3);
    // Alt+Insert puts the new row above the current one, and the cursor moves to its first name
    // cell even though column 3 was current before.
    Key(Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(Rows(), (Strings{"5|||", "1|Miami|Heat|Miami Heat", "3|Boston|Celtics|", "4|||"}));
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 0);
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 1);

    // Clear keeps the ID; deleting the last row makes the row above current.
    Dlg->Grid()->SetCurrentCell(2, 1);
    // Clear empties the names of the row with ID 3 but keeps the ID; the row at index 3 (ID 4) is
    // then the last row, so deleting it leaves row 2 current.
    Click("ClearRowSBtn");
    Dlg->Grid()->SetCurrentCell(3, 1);
    Click("DeleteRowSBtn");
    EXPECT_EQ(Rows(), (Strings{"5|||", "1|Miami|Heat|Miami Heat", "3|||"}));
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 2);
    EXPECT_TRUE(Prompts.Errors.empty());
}

// Tab commits "Miami", but the first Esc drops "Heat" from the open cell editor. The second Esc,
// with no editor open, must neither close the dialog nor ask anything.
TEST_F(NamesEditorTest, EscUndoesTheTypingInACellAndNeverClosesTheEditor) {
    New();
    Type("Miami");
    Key(Qt::Key_Tab);
    Type("Heat");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Rows(), Strings{"1|Miami||"});
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Dlg->isVisible());
    EXPECT_TRUE(Prompts.Questions.empty());
}

TEST_F(NamesEditorTest, CellsRefuseWhatANamesFileCannotHold) {
    New();
    Type(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));  // Café €: both in Windows-1252
    Type(QString::fromUtf8("\xCE\xA9"));                  // Ω: refused
    Key(Qt::Key_Tab);
    // Table holds the names as Windows-1252 bytes while the model shows them as UTF-8, which is
    // why Rows is compared against Cp1252ToUtf8 of the same bytes.
    EXPECT_EQ(Dlg->Table().Name(0, 1), "Caf\xE9 \x80");

    QAbstractItemModel* model = Dlg->Grid()->model();
    // setData refuses a line break and anything over 256 characters; 256 is the longest name it
    // accepts.
    EXPECT_FALSE(model->setData(model->index(0, 2), "two\nlines"));
    EXPECT_FALSE(model->setData(model->index(0, 2), QString(257, 'x')));
    EXPECT_TRUE(model->setData(model->index(0, 2), QString(256, 'x')));
    EXPECT_FALSE(model->setData(model->index(0, 0), "99"));  // the ID column is read only
    EXPECT_EQ(Rows(),
              Strings{"1|" + Cp1252ToUtf8("Caf\xE9 \x80") + "|" + std::string(256, 'x') + "|"});
}

// A drag starts on the ID cell of a row. Pressing on row 0 and releasing on row 2 moves ID 1 to
// the end (2, 3, 1) and makes the moved row current.
TEST_F(NamesEditorTest, ARowIsDraggedByItsIdCellWithItsId) {
    WriteNames("Teams.vkn", {{1, "A", "a", "Aa"}, {2, "B", "b", "Bb"}, {3, "C", "c", "Cc"}}, 4);
    Open("Teams.vkn");
    QWidget* viewport = Dlg->Grid()->viewport();
    const auto cellCentre = [&](int row, int column) {
        return Dlg->Grid()->visualRect(Dlg->Grid()->model()->index(row, column)).center();
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::mouseMove(viewport, cellCentre(1, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(2, 0));
    EXPECT_EQ(Rows(), (Strings{"2|B|b|Bb", "3|C|c|Cc", "1|A|a|Aa"}));
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 2);

    // No mouse move happens between press and release, yet the drag still moves ID 1 from index 2
    // to index 1, giving 2, 1, 3, and the dialog then counts the names as modified.
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(2, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCentre(1, 0));
    EXPECT_EQ(Rows(), (Strings{"2|B|b|Bb", "1|A|a|Aa", "3|C|c|Cc"}));
    EXPECT_TRUE(Dlg->ModifiedNamesNotSaved());
}

TEST_F(NamesEditorTest, OpeningShowsTheFileAndNeverReusesAnIdAfterADamagedCounter) {
    // The stored counter 3 lies below the largest ID in the file (9), so the add takes 10 rather
    // than 3, which would clash.
    WriteNames("Teams.vkn", {{9, "Miami", "Heat", "Miami Heat"}, {4, "Dallas", "Stars", "DS"}}, 3);
    Open("Teams.vkn", "NBA teams");
    EXPECT_EQ(Dlg->windowTitle(), " Edit Names File: Teams.vkn");
    EXPECT_EQ(Child<QLineEdit>("DescriptionEdit")->text(), "NBA teams");
    EXPECT_EQ(Rows(), (Strings{"9|Miami|Heat|Miami Heat", "4|Dallas|Stars|DS"}));
    Click("AddRowSBtn");
    EXPECT_EQ(Rows().back(), "10|||");
}

TEST_F(NamesEditorTest, AnUnreadableFileIsReportedAndNotOpened) {
    Folder.Raw("Broken.vkn", "not a names file");
    TEditNamesDlg dialog(false);
    // A file that fails to read makes OpenFile return false and report error -10; the dialog is
    // never shown.
    EXPECT_FALSE(dialog.OpenFile("Broken.vkn", ""));
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-10});
}

// "Dallas" and "dallas" in the first column are refused together, so the duplicate check ignores
// case, and the cursor is moved to the first of them at row 0, column 1.
TEST_F(NamesEditorTest, DuplicatesAreRefusedUnlessAllowed) {
    WriteNames("Teams.vkn",
               {{1, "Dallas", "Stars", "Dallas Stars"}, {2, "dallas", "Mavericks", "DM"}}, 3);
    Open("Teams.vkn");
    Click("ExamineSBtn");
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-24});
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 0);
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 1);
    EXPECT_TRUE(Prompts.Informations.empty());

    // With duplicates allowed the same names pass and the check reports success.
    Child<QCheckBox>("DuplicatesCB")->setChecked(true);
    Click("ExamineSBtn");
    EXPECT_EQ(Prompts.Informations, Strings{"All names are OK"});

    // Empty names are refused even so.
    Dlg->Grid()->model()->setData(Dlg->Grid()->model()->index(1, 2), "");
    // Emptying the team name of row 1 brings error -21 even with duplicates allowed, and the
    // cursor moves to the empty cell.
    Click("ExamineSBtn");
    EXPECT_EQ(Prompts.ErrorNumbers(), (std::vector<int>{-24, -21}));
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 1);
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 2);
}

// The combine mode only takes effect at the check: choosing last-first leaves the combined cell
// empty until Examine builds "Lee, Ann", and first-last then rebuilds it as "Ann Lee". Each
// passing check adds one information, so two.
TEST_F(NamesEditorTest, CombineModesBuildTheCombinedNamesWhenExamined) {
    New();
    SetDescription("People");
    TypeRow("Ann", "Lee");
    Trigger("PopCombineLastFirst");
    EXPECT_EQ(Dlg->CombineMode(), cmLastFirst);
    EXPECT_EQ(Rows(), Strings{"1|Ann|Lee|"});  // nothing is built before the check
    Click("ExamineSBtn");
    EXPECT_EQ(Rows(), Strings{"1|Ann|Lee|Lee, Ann"});
    // The combined cell was being edited: its editor took the built name, not the old text.
    Dlg->Grid()->CommitEdit();
    EXPECT_EQ(Rows(), Strings{"1|Ann|Lee|Lee, Ann"});
    Trigger("PopCombineFirstLast");
    Click("ExamineSBtn");
    EXPECT_EQ(Rows(), Strings{"1|Ann|Lee|Ann Lee"});
    EXPECT_TRUE(Child<QAction>("PopCombineFirstLast")->isChecked());
    EXPECT_FALSE(Child<QAction>("PopCombineNeither")->isChecked());
    EXPECT_EQ(Prompts.Informations.size(), 2u);
}

// "Dallas" and "dallas" in the Place and Team columns of one row raise a question. With no answer
// queued the check stops without success; queuing true lets it pass.
TEST_F(NamesEditorTest, ANameInTwoColumnsOfARowIsAskedAbout) {
    New();
    SetDescription("Places");
    TypeRow("Dallas", "dallas", "Dallas Texas");
    Click("ExamineSBtn");
    ASSERT_EQ(Prompts.Questions.size(), 1u);
    EXPECT_EQ(Prompts.Questions[0].Text,
              "Dallas is used for the Place and Team names?  Is this OK?");
    EXPECT_TRUE(Prompts.Informations.empty());
    Prompts.Answers = {true};
    Click("ExamineSBtn");
    EXPECT_EQ(Prompts.Informations, Strings{"All names are OK"});
}

// Sorting compares character codes, so the capital Z of "Zebra" comes before "apple", and the name
// starting with byte \xC9, above every ASCII code, comes last.
TEST_F(NamesEditorTest, HeaderClickSortsByCharacterCodes) {
    WriteNames("Teams.vkn",
               {{1, "x", "apple", "1"}, {2, "y", "Zebra", "2"}, {3, "z", "\xC9toile", "3"}}, 4);
    Open("Teams.vkn");
    QHeaderView* header = Child<QHeaderView>("NamesGridHeader");
    emit header->sectionClicked(2);
    EXPECT_EQ(Rows(),
              (Strings{"2|y|Zebra|2", "1|x|apple|1", "3|z|" + Cp1252ToUtf8("\xC9toile") + "|3"}));
    emit header->sectionClicked(0);  // the ID section does not sort
    // Sorting by the combined column orders "1", "2", "3", so ID 1 returns to the top.
    Trigger("PopSortCombined");
    EXPECT_EQ(Rows().front(), "1|x|apple|1");
}

// With no rows filled, Examine, Save and Save As each stop with an error and nothing is written.
TEST_F(NamesEditorTest, AnEmptyFileIsNeitherExaminedNorSaved) {
    New();
    SetDescription("Nothing");
    Click("ExamineSBtn");
    Click("SaveSBtn");
    Click("SaveAsSBtn");
    EXPECT_EQ(Prompts.ErrorNumbers(), (std::vector<int>{-35, -25, -25}));
    EXPECT_FALSE(Dlg->NamesSaved());
}

TEST_F(NamesEditorTest, SaveAsMakesTheNewFileTheOneSaveWritesTo) {
    New();
    TypeRow("Miami", "Heat", "Miami Heat");
    // The empty description is refused first with error -42 and focus moves to the description
    // field so it can be typed.
    Click("SaveSBtn");  // a new file asks for a name, but first for a description
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-42});
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("DescriptionEdit"));

    SetDescription("NBA");
    int dialogs = 0;
    {
        ScopedModalRunner runner(SaveAsAnswer("Teams", &dialogs));
        // The name typed without an extension is saved as Teams.vkn, and the window keeps its
        // Create title with the file name added.
        Click("SaveSBtn");
    }
    EXPECT_TRUE(Dlg->NamesSaved());
    EXPECT_EQ(Dlg->windowTitle(), " Create Names File: Teams.vkn");
    EXPECT_EQ(FileRows("Teams.vkn"), Strings{"1|Miami|Heat|Miami Heat"});

    Dlg->Grid()->SetCurrentCell(0, 2);
    Dlg->Grid()->model()->setData(Dlg->Grid()->model()->index(0, 2), "Fire");
    {
        ScopedModalRunner runner(SaveAsAnswer(nullptr, &dialogs));
        // The queued cancelling answer is never used: Save writes straight to Teams.vkn, leaves a
        // Teams.nBK beside it and stores the next ID as 2.
        Click("SaveSBtn");
    }
    EXPECT_EQ(dialogs, 1);  // Save wrote to Teams.vkn without asking again
    std::int32_t next = 0;
    EXPECT_EQ(FileRows("Teams.vkn", &next), Strings{"1|Miami|Fire|Miami Heat"});
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(std::filesystem::exists(SchedulesFolder + "Teams.nBK"));
    EXPECT_FALSE(Dlg->ModifiedNamesNotSaved());
    EXPECT_TRUE(Prompts.Questions.empty());
}

TEST_F(NamesEditorTest, SavingOutsideTheSchedulesFolderAsksAndShowsTheFullPath) {
    WriteNames("Teams.vkn", {{1, "Miami", "Heat", "Miami Heat"}}, 2);
    Open("Teams.vkn");
    const std::string outside = Folder.Root() + "my.names.txt";
    // Answering no to the question about leaving the schedules folder writes nothing. The second
    // attempt answers yes twice, so three questions are asked in all, the last about the missing
    // ".vkn" extension.
    Prompts.Answers = {false};
    {
        ScopedModalRunner runner(SaveAsAnswer(outside.c_str()));
        Click("SaveAsSBtn");
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(Dlg->NamesSaved());
    Prompts.Answers = {true, true};
    {
        ScopedModalRunner runner(SaveAsAnswer(outside.c_str()));
        Click("SaveAsSBtn");
    }
    ASSERT_EQ(Prompts.Questions.size(), 3u);
    EXPECT_EQ(Prompts.Questions[2].Text,
              "To be used by Velmar Calendar, names files MUST end with \".vkn\".  Do you really "
              "want to save the names as \"my.names.txt\"?");
    EXPECT_TRUE(std::filesystem::exists(outside));
    // Outside the schedules folder the title and CurrentNamesFile keep the full path, not just the
    // file name.
    EXPECT_EQ(Dlg->windowTitle().toStdString(), " Edit Names File: " + outside);
    EXPECT_EQ(Dlg->CurrentNamesFile(), outside);
}

TEST_F(NamesEditorTest, ClosingAsksOnlyWhenNamesWouldBeLost) {
    WriteNames("Teams.vkn", {{1, "Miami", "Heat", "Miami Heat"}}, 2);
    Open("Teams.vkn");
    // A new description and a changed duplicates box are not names, so closing asks nothing.
    SetDescription("Another description");
    Child<QCheckBox>("DuplicatesCB")->setChecked(true);
    Click("CloseSBtn");
    EXPECT_TRUE(Prompts.Questions.empty());
    EXPECT_FALSE(Dlg->isVisible());

    Open("Teams.vkn");
    Dlg->Grid()->SetCurrentCell(0, 2);
    // Text still in the open cell editor counts as a changed name, so the close box asks. With no
    // answer queued the dialog stays open; answering yes lets Exit close it.
    Type("s");  // still in the cell's editor when the close box is pressed
    Dlg->close();
    ASSERT_EQ(Prompts.Questions.size(), 1u);
    EXPECT_EQ(Prompts.Questions[0].Caption, " Edit/Create Names");
    EXPECT_EQ(Prompts.Questions[0].Text,
              "Names have been added or modified but not saved to disk.  Abandon the changes?");
    EXPECT_TRUE(Dlg->isVisible());
    Prompts.Answers = {true};
    Trigger("PopExit");
    EXPECT_FALSE(Dlg->isVisible());
}

TEST_F(NamesEditorTest, SearchRunsForwardFromTheCellAfterTheCurrentOne) {
    WriteNames("Teams.vkn",
               {{1, "Miami", "Heat", "Miami Heat"}, {2, "Dallas", "Mavericks", "Dallas Mavs"}}, 3);
    Open("Teams.vkn");
    Click("SearchSBtn");
    auto* find = Dlg->findChild<QDialog*>("FindDlg");
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    find->findChild<QLineEdit*>("FindWhatEdit")->setText("DALLAS");
    QPushButton* next = find->findChild<QPushButton*>("FindNextBtn");
    // The search ignores case and starts at the cell after the current one: "DALLAS" is found in
    // row 1, column 1, then in the combined cell "Dallas Mavs".
    next->click();
    EXPECT_EQ(Dlg->Grid()->CurrentRow(), 1);
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 1);
    next->click();
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 3);
    next->click();  // the last cell of the grid is its own start
    EXPECT_EQ(Dlg->Grid()->CurrentColumn(), 3);
    EXPECT_TRUE(Prompts.Errors.empty());
    find->findChild<QLineEdit*>("FindWhatEdit")->setText("heat");
    // Searching from the last cell does not wrap to row 0, so "heat" in "Miami Heat" is missed and
    // error -15 is reported.
    next->click();
    EXPECT_EQ(Prompts.ErrorNumbers(), std::vector<int>{-15});
    Click("CloseSBtn");
    EXPECT_FALSE(find->isVisible());
}

TEST_F(NamesEditorTest, KeysForThePopupMenuHelpAndButtons) {
    New();
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_F10, Qt::AltModifier},
                                                                {Qt::Key_F10, Qt::ShiftModifier},
                                                                {Qt::Key_Menu, Qt::NoModifier}}) {
        // Alt+F10, Shift+F10 and the Menu key each open the popup menu at point (1, 1) of the
        // dialog.
        Key(key, modifiers);
        auto* menu = Dlg->findChild<QMenu*>("MainPopupMenu");
        EXPECT_TRUE(menu->isVisible()) << key;
        EXPECT_EQ(menu->pos(), Dlg->mapToGlobal(QPoint(1, 1)));
        menu->hide();
    }
    // The Menu key as some window systems deliver it: a keyboard context-menu request to the
    // cell being edited.
    QWidget* cell = QApplication::focusWidget();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              cell->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(cell, &request);
    EXPECT_TRUE(Dlg->findChild<QMenu*>("MainPopupMenu")->isVisible());
    Dlg->findChild<QMenu*>("MainPopupMenu")->hide();

    // F1 and the Help button both ask for help context 320.
    Key(Qt::Key_F1);
    Click("HelpSBtn");
    EXPECT_EQ(Prompts.HelpRequests, (std::vector<int>{320, 320}));

    // Turning hints off clears the button tooltips, and turning them on again restores them.
    Trigger("MainPopHints");
    EXPECT_FALSE(Child<QAction>("MainPopHints")->isChecked());
    EXPECT_TRUE(Child<QToolButton>("SaveSBtn")->toolTip().isEmpty());
    Trigger("MainPopHints");
    EXPECT_EQ(Child<QToolButton>("SaveSBtn")->toolTip(), "Save the names to disk (Alt+S)");
}

TEST_F(NamesEditorTest, FontChangesTheGrid) {
    New();
    Prompts.FontAnswers.push_back(
        RecordingWidgetPrompts::FontChoice{QFont("Liberation Mono", 20), Qt::darkBlue});
    Trigger("PopFont");
    ASSERT_EQ(Prompts.FontsOffered.size(), 1u);
    EXPECT_EQ(Dlg->Grid()->font().family(), "Liberation Mono");
    const QFontMetrics metrics(Dlg->Grid()->font());
    // The chosen font sets each row to its line height plus 4, makes column 1 at least as wide as
    // "MPlace/FirstM" and the ID column exactly as wide as " MMM".
    EXPECT_EQ(Dlg->Grid()->verticalHeader()->defaultSectionSize(), metrics.height() + 4);
    EXPECT_GE(Dlg->Grid()->columnWidth(1), metrics.horizontalAdvance("MPlace/FirstM"));
    EXPECT_EQ(Dlg->Grid()->columnWidth(0), metrics.horizontalAdvance(" MMM"));
}

}  // namespace
