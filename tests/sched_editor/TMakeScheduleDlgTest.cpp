// The schedule editor driven through its controls: modes, entry, validation, order, closing.
#include <QAction>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "EditorFixture.h"
#include "model/EditorMode.h"

namespace {

// Every control's state in every mode the user can hold the dialog in, against the table.
TEST_F(EditorTest, ControlsFollowTheModeTable) {
    // Every control's enabled state, selection behaviour and caption are checked against the
    // EditorControlStates table in each reachable mode.
    auto dialog = NewEditor(skTwoName);
    AddEntry(*dialog, {2026, 3, 7}, 13, 0, 0, 1);
    const auto check = [&](int mode, bool busy) {
        // The last argument is read from HourCB on each call. After HourCB goes to index 0, the
        // expected time-detail state changes with it.
        const tEditorControlStates s =
            EditorControlStates(mode, busy, skTwoName, dialog->HourCB->currentIndex() == 0);
        SCOPED_TRACE(mode);
        EXPECT_EQ(dialog->ScheduleGrid->isEnabled(), s.GridEnabled);
        EXPECT_EQ(dialog->ScheduleGrid->selectionBehavior() == QAbstractItemView::SelectRows,
                  s.GridRowSelect);
        for (const char* name : {"OKBtn", "CancelBtn"}) {
            EXPECT_EQ(dialog->findChild<QWidget*>(name)->isEnabled(), s.OkCancel) << name;
        }
        for (const char* name : {"MainPopOK", "MainPopCancel"}) {
            EXPECT_EQ(dialog->findChild<QAction*>(name)->isEnabled(), s.OkCancel) << name;
        }
        // Entry controls are enabled only while an entry is being composed.
        for (const char* name :
             {"TheCal", "PrevMonthBtn", "MonthLabelBtn", "NextMonthBtn", "PrevYearBtn",
              "YearLabelBtn", "NextYearBtn", "EventEdit", "TagsCheckListBox", "RepeatCB",
              "InactiveCB", "FirstTeamListBox", "SecondTeamListBox", "HourCB"}) {
            EXPECT_EQ(dialog->findChild<QWidget*>(name)->isEnabled(), s.EntryControls) << name;
        }
        for (const char* name : {"MinuteCB", "AMPMCB", "T00Btn", "T30Btn"}) {
            EXPECT_EQ(dialog->findChild<QWidget*>(name)->isEnabled(), s.TimeDetail) << name;
        }
        for (const char* name : {"AddSBtn", "EditSBtn", "DeleteSBtn", "SaveSBtn", "SearchSBtn",
                                 "CloseSBtn", "PropertiesSBtn"}) {
            EXPECT_EQ(dialog->findChild<QWidget*>(name)->isEnabled(), s.Commands) << name;
        }
        for (const char* name :
             {"MainPopAdd", "MainPopEdit", "MainPopDelete", "MainPopSave", "MainPopSearch",
              "MainPopProperties", "MainPopNames", "MainPopAutoSort"}) {
            EXPECT_EQ(dialog->findChild<QAction*>(name)->isEnabled(), s.Commands) << name;
        }
        EXPECT_EQ(dialog->PurgeSBtn->isEnabled(), s.Purge);
        EXPECT_EQ(dialog->findChild<QAction*>("MainPopPurge")->isEnabled(), s.Purge);
        EXPECT_EQ(dialog->ExamineSBtn->isEnabled(), s.Examine);
        EXPECT_EQ(dialog->ActionLabel->isVisibleTo(dialog.get()), s.ActionLabelShown);
        EXPECT_EQ(dialog->ActionLabel->text().toStdString(), s.ActionCaption);
        // These view and help items stay enabled in every mode.
        for (const char* name : {"MainPopHints", "MainPopFont", "MainPopCalGrid",
                                 "MainPopScheduleGrid", "MainPopHelp"}) {
            EXPECT_TRUE(dialog->findChild<QAction*>(name)->isEnabled()) << name;
        }
    };
    check(emIdle, false);
    dialog->AddEditDeleteClick(emAdding);
    check(emAdding, true);
    dialog->HourCB->setCurrentIndex(0);  // NA: the minute and AM/PM controls go
    check(emAdding, true);
    // Cancelling the add returns to idle, so row 1, the entry added earlier, can be chosen for
    // editing.
    dialog->OKCancelBtnClick(false);
    dialog->SetCurrentCell(1, 1);
    dialog->AddEditDeleteClick(emEditing);
    check(emEditing, true);
    // The OK and Cancel captions follow the mode: "Edit O&K" while editing, "Delete &Cancel" while
    // deleting.
    EXPECT_EQ(dialog->findChild<QAction*>("MainPopOK")->text(), "Edit O&K");
    EXPECT_EQ(dialog->OKBtn->toolTip(), "Edit OK");
    dialog->OKCancelBtnClick(false);
    dialog->AddEditDeleteClick(emDeleting);
    check(emDeleting, true);
    EXPECT_EQ(dialog->findChild<QAction*>("MainPopCancel")->text(), "Delete &Cancel");
    dialog->OKCancelBtnClick(false);
    check(emIdle, false);
}

// One editor per kind, each checked for the panels, buttons, captions and clock shown at opening.
TEST_F(EditorTest, OpensShapedForItsKind) {
    auto none = NewEditor(skNoName);
    EXPECT_FALSE(none->NamesPanel->isVisibleTo(none.get()));
    EXPECT_FALSE(none->PurgeSBtn->isVisibleTo(none.get()));
    EXPECT_FALSE(none->findChild<QAction*>("MainPopNames")->isVisible());
    EXPECT_FALSE(none->EditSBtn->isEnabled());  // a new schedule has nothing to edit yet
    EXPECT_EQ(none->findChild<QAction*>("MainPopAdd")->text(), "&Add Event");
    EXPECT_EQ(none->windowTitle(), " Create Schedule");
    // Opened at 9:41 on a 12-hour clock.
    EXPECT_EQ(none->HourCB->count(), 15);
    EXPECT_EQ(none->HourCB->currentText(), "9");
    EXPECT_EQ(none->MinuteCB->currentText(), "41");
    EXPECT_EQ(none->AMPMCB->currentText(), "AM");

    auto one = NewEditor(skOneName);
    EXPECT_FALSE(one->SecondTeamListBox->isVisibleTo(one.get()));
    EXPECT_EQ(one->findChild<QAction*>("MainPopPlaceNames")->text(), "First Names");
    EXPECT_EQ(one->findChild<QAction*>("MainPopTeamNames")->text(), "Last Names");
    // The one-name list leaves out "unknown" and starts with Miami.
    EXPECT_EQ(one->FirstTeamListBox->count(), 3);  // never "unknown"
    EXPECT_EQ(one->FirstTeamListBox->item(0)->text(), "Miami");

    // The default locale is switched before the next editor is made, so that editor opens with a
    // 24-hour clock.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto two = NewEditor(skTwoName, 2);
    EXPECT_FALSE(two->EventEdit->isVisibleTo(two.get()));
    EXPECT_TRUE(two->ExamineSBtn->isVisibleTo(two.get()));
    EXPECT_EQ(two->HourCB->count(), 27);
    EXPECT_FALSE(two->AMPMCB->isVisibleTo(two.get()));
    EXPECT_EQ(two->HourCB->currentText(), "13");  // games start at 1 PM
    EXPECT_EQ(two->SecondTeamListBox->item(1)->text(), "Stars");
    // With this names set, the grid's title row reads "Team 1" and item 1 of the second list reads
    // "Stars".
    EXPECT_EQ(two->Rows().Cell(0, 1), "Team 1");
}

// Tab goes as the controls stand on screen: the calendar band, time and repeat, tags, the
// commands row by row, the event field, the name lists, the grid.
TEST_F(EditorTest, TabOrderFollowsTheLayout) {
    // The same order is expected for every kind. Visibility is not checked, so controls hidden for
    // a kind, such as PurgeSBtn or EventEdit, stay in the chain.
    const QStringList expected = {"PrevMonthBtn",
                                  "MonthLabelBtn",
                                  "NextMonthBtn",
                                  "PrevYearBtn",
                                  "YearLabelBtn",
                                  "NextYearBtn",
                                  "YearEdit",
                                  "YearUpDown",
                                  "TheCal",
                                  "HourCB",
                                  "T00Btn",
                                  "T30Btn",
                                  "MinuteCB",
                                  "AMPMCB",
                                  "RepeatCB",
                                  "InactiveCB",
                                  "TagsCheckListBox",
                                  "AddSBtn",
                                  "EditSBtn",
                                  "DeleteSBtn",
                                  "OKBtn",
                                  "CancelBtn",
                                  "SearchSBtn",
                                  "PropertiesSBtn",
                                  "PurgeSBtn",
                                  "ExamineSBtn",
                                  "SaveSBtn",
                                  "CloseSBtn",
                                  "HelpSBtn",
                                  "EventEdit",
                                  "FirstTeamListBox",
                                  "SecondTeamListBox",
                                  "ScheduleGrid"};
    for (const std::int32_t kind : {skNoName, skOneName, skTwoName}) {
        auto dialog = NewEditor(kind);
        QStringList order;
        // Walks the focus chain from the dialog around until it comes back to the dialog.
        for (QWidget* widget = dialog->nextInFocusChain(); widget != dialog.get();
             widget = widget->nextInFocusChain()) {
            const QString name = widget->objectName();
            // Keeps only named widgets that take tab focus, and drops Qt's internal "qt_"
            // children.
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && !name.isEmpty() &&
                !name.startsWith("qt_")) {
                order << name;
            }
        }
        EXPECT_EQ(order, expected) << "kind " << kind;
    }
}

// Each check with its error number, the cell it selects and the mode it keeps.
TEST_F(EditorTest, OkValidatesTheComposedRow) {
    auto dialog = NewEditor(skTwoName);
    dialog->AddEditDeleteClick(emAdding);
    struct Step {
        int First;
        int Second;
        int Error;
        int Column;
    };
    // Each step adds one list choice. With no names: -31 at column 1. With the first name only:
    // -32 at column 3. With row 0 in both lists, the same ID twice: -16 at column 3.
    const Step steps[] = {{-1, -1, -31, 1}, {0, -1, -32, 3}, {0, 0, -16, 3}};
    for (const Step& step : steps) {
        // Errors are cleared each step, so each step sees only its own number.
        prompts_.Errors.clear();
        if (step.First >= 0) {
            dialog->FirstTeamListBox->setCurrentRow(step.First);
        }
        if (step.Second >= 0) {
            dialog->SecondTeamListBox->setCurrentRow(step.Second);
        }
        dialog->OKCancelBtnClick(true);
        EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{step.Error});
        EXPECT_EQ(dialog->CurrentColumn(), step.Column);
        EXPECT_EQ(dialog->CurrentRow(), 1);
        EXPECT_EQ(dialog->EditorMode(), emAdding);
    }
    // First row 0 with second row 1 is a valid pair. OK stores it and returns to idle.
    dialog->SecondTeamListBox->setCurrentRow(1);
    dialog->OKCancelBtnClick(true);
    EXPECT_EQ(dialog->EditorMode(), emIdle);
    EXPECT_EQ(dialog->Schedule().EntryCount(), 1);
    EXPECT_TRUE(dialog->Modified());

    prompts_.Errors.clear();
    // Row 2 is the blank row after the one entry. Editing it gives -12 and deleting it gives -28,
    // and both leave the editor idle.
    dialog->SetCurrentCell(2, 1);  // the blank row
    dialog->AddEditDeleteClick(emEditing);
    dialog->AddEditDeleteClick(emDeleting);
    EXPECT_EQ(prompts_.ErrorNumbers(), (std::vector<int>{-12, -28}));
    EXPECT_EQ(dialog->EditorMode(), emIdle);

    auto none = NewEditor(skNoName);
    none->AddEditDeleteClick(emAdding);
    none->OKCancelBtnClick(true);
    // A no-name entry with no event text is refused with -27.
    EXPECT_EQ(prompts_.ErrorNumbers().back(), -27);
    auto one = NewEditor(skOneName);
    one->AddEditDeleteClick(emAdding);
    one->OKCancelBtnClick(true);
    // A one-name entry with no name chosen gives -34. Once a name is chosen it is stored even with
    // an empty event text.
    EXPECT_EQ(prompts_.ErrorNumbers().back(), -34);
    one->FirstTeamListBox->setCurrentRow(2);
    one->OKCancelBtnClick(true);  // the event text may be empty
    EXPECT_EQ(one->Schedule().Entry(0).Name1ID, 2);
}

// The row being composed mirrors the controls; OK builds the record from the controls.
TEST_F(EditorTest, ControlsWriteTheRowAndOkStoresTheEntry) {
    auto dialog = NewEditor(skTwoName);
    dialog->AddEditDeleteClick(emAdding);
    // List rows 1 and 2 are Dallas and Boston.
    Compose(*dialog, {2024, 2, 29}, 12, 0, 1, 2);  // "12" AM
    dialog->AMPMCB->setCurrentIndex(0);
    dialog->RepeatCB->setCurrentIndex(rcYearly);
    dialog->TagsCheckListBox->item(3)->setCheckState(Qt::Checked);
    dialog->TagsCheckListBox->item(0)->setCheckState(Qt::Checked);
    const tEditorRows& rows = dialog->Rows();
    EXPECT_EQ(rows.Cell(1, 1), "Dallas");
    EXPECT_EQ(rows.Cell(1, 3), "Boston");
    EXPECT_EQ(rows.Cell(1, 4), "29 Feb 2024 Thu");
    EXPECT_EQ(rows.Cell(1, 5), "12:00 AM");
    // Tags are joined with "; " in list order, item 0 before item 3, although item 3 was ticked
    // first.
    EXPECT_EQ(rows.Cell(1, 6), "Home; Radio");
    // A yearly entry on 29 Feb shows "Feb 29" in the repeat column.
    EXPECT_EQ(rows.Cell(1, 7), "Feb 29");
    // The noon item switches AM/PM to PM, and the cell reads 12:00 PM.
    dialog->HourCB->setCurrentIndex(NoonIndex(false));
    EXPECT_EQ(dialog->AMPMCB->currentText(), "PM");
    EXPECT_EQ(rows.Cell(1, 5), "12:00 PM");
    // Index 0 is NA, which empties the time cell.
    dialog->HourCB->setCurrentIndex(0);
    EXPECT_EQ(rows.Cell(1, 5), "");
    // Index 12 with PM and the :30 button gives 12:30, stored as ComposeDateTime(day, 12, 30).
    dialog->HourCB->setCurrentIndex(12);
    dialog->AMPMCB->setCurrentIndex(1);  // 12 PM
    dialog->T30Btn->click();
    dialog->OKCancelBtnClick(true);
    const tGameRec& game = dialog->Schedule().Entry(0);
    // Rows 1 and 2 store IDs 7 and 2.
    EXPECT_EQ(game.Name1ID, 7);
    EXPECT_EQ(game.Name2ID, 2);
    EXPECT_EQ(game.DateTime, ComposeDateTime(EncodeDay(2024, 2, 29), 12, 30));
    EXPECT_EQ(game.Flags, static_cast<std::uint32_t>(skTwoName) | gfYearly | 98 | gfTag1 | gfTag4);
    // After OK, a new blank row 2 is numbered "2".
    EXPECT_EQ(rows.Cell(2, 0), "2");
    EXPECT_EQ(rows.Cell(2, 1), "");

    // Editing shows 12:30 as "12" PM, never Noon; Cancel restores the row.
    dialog->SetCurrentCell(1, 1);
    dialog->AddEditDeleteClick(emEditing);
    EXPECT_EQ(dialog->HourCB->currentText(), "12");
    EXPECT_EQ(dialog->AMPMCB->currentText(), "PM");
    EXPECT_EQ(dialog->MinuteCB->currentText(), "30");
    // Editing reselects row 1 from the stored ID 7.
    EXPECT_EQ(dialog->FirstTeamListBox->currentRow(), 1);
    dialog->FirstTeamListBox->setCurrentRow(0);
    EXPECT_EQ(rows.Cell(1, 1), "Miami");
    // Cancel restores the row from the stored record, so the Miami change is dropped and ID 7
    // stays.
    dialog->OKCancelBtnClick(false);
    EXPECT_EQ(rows.Cell(1, 1), "Dallas");
    EXPECT_EQ(dialog->Schedule().Entry(0).Name1ID, 7);
}

// Keyboard only: the arrow keys choose names in lists that start without a choice.
TEST_F(EditorTest, ArrowKeysChooseNames) {
    auto dialog = NewEditor(skTwoName);
    AddEntry(*dialog, {2026, 3, 7}, 13, 0, 0, 1);
    dialog->AddEditDeleteClick(emAdding);
    EXPECT_EQ(dialog->FirstTeamListBox->currentRow(), -1);
    // Both lists start without a current row. The test only requires that the keys leave some row
    // chosen, not which one.
    QTest::keyClick(dialog->FirstTeamListBox, Qt::Key_Up);
    QTest::keyClick(dialog->SecondTeamListBox, Qt::Key_Down);
    QTest::keyClick(dialog->SecondTeamListBox, Qt::Key_Down);
    const int first = dialog->FirstTeamListBox->currentRow();
    ASSERT_GE(first, 0);
    EXPECT_EQ(dialog->Rows().Cell(2, 1),
              dialog->FirstTeamListBox->item(first)->text().toStdString());
    dialog->OKCancelBtnClick(true);
    // Rows 0, 1 and 2 of both lists stand for IDs 6, 7 and 2 (Miami, Dallas, Boston).
    const std::int32_t ids[] = {6, 7, 2};
    EXPECT_EQ(dialog->Schedule().Entry(1).Name1ID, ids[first]);
    EXPECT_EQ(dialog->Schedule().Entry(1).Name2ID, ids[dialog->SecondTeamListBox->currentRow()]);
}

// Month and year steps act only while an entry is composed, and write the date cell.
TEST_F(EditorTest, CalendarNavigation) {
    auto dialog = NewEditor(skNoName);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());  // shortcuts need the active window
    const std::int32_t today = dialog->TheCal->Date();
    // Alt+M steps a month forward, but only while adding. When idle, the date does not move.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(dialog->TheCal->Date(), today);  // idle: nothing moves
    dialog->AddEditDeleteClick(emAdding);
    dialog->TheCal->SetDate(EncodeDay(2024, 1, 31));
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    // 31 Jan 2024 plus one month gives 29 Feb 2024, the last day of February in a leap year.
    EXPECT_EQ(dialog->TheCal->Date(), EncodeDay(2024, 2, 29));  // the day is clamped
    // In a no-name schedule the date is column 2; in two-name schedules it is column 4.
    EXPECT_EQ(dialog->Rows().Cell(1, 2), "29 Feb 2024 Thu");
    EXPECT_EQ(dialog->MonthLabelBtn->text(), "February");
    // Alt+Shift+Y steps a year back: 29 Feb 2024 becomes 28 Feb 2023.
    QTest::keyClick(dialog.get(), Qt::Key_Y, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog->TheCal->Date(), EncodeDay(2023, 2, 28));
    dialog->YearLabelBtnClick();
    ASSERT_TRUE(dialog->YearPopupPanel->isVisible());
    dialog->YearEdit->setText("1850");
    // Return in the year field applies the year and closes the panel. 28 Feb keeps its day, giving
    // 28 Feb 1850.
    QTest::keyClick(dialog->YearEdit, Qt::Key_Return);
    EXPECT_FALSE(dialog->YearPopupPanel->isVisible());
    EXPECT_EQ(dialog->TheCal->Year(), 1850);
    EXPECT_EQ(dialog->Rows().Cell(1, 2), "28 Feb 1850 Thu");
    EXPECT_EQ(dialog->EditorMode(), emAdding);  // Enter in the year panel is not OK
    dialog->YearLabelBtnClick();
    dialog->YearEdit->setText("soon");
    // The second click closes the panel. Text that is not a number leaves the year alone, and the
    // field is reset to "1850".
    dialog->YearLabelBtnClick();  // not a number: the calendar keeps its year
    EXPECT_EQ(dialog->TheCal->Year(), 1850);
    EXPECT_EQ(dialog->YearEdit->text(), "1850");
}

// An entry whose name ID is missing from the names file shows as "unknown" with no list choice. OK
// then stores ID 0 in its place.
TEST_F(EditorTest, EditingAnEntryWhoseNameIsGone) {
    auto dialog = NewEditor(skTwoName);
    AddEntry(*dialog, {2026, 3, 7}, 13, 0, 0, 1);
    dialog->Schedule().Schedule.Games[0]->Name1ID = 99;  // deleted from the names file
    dialog->SetCurrentCell(1, 1);
    dialog->AddEditDeleteClick(emEditing);
    EXPECT_EQ(dialog->Rows().Cell(1, 1), "unknown");
    EXPECT_TRUE(dialog->FirstTeamListBox->selectedItems().isEmpty());
    dialog->OKCancelBtnClick(true);
    EXPECT_EQ(dialog->EditorMode(), emIdle);
    EXPECT_EQ(dialog->Schedule().Entry(0).Name1ID, 0);
}

TEST_F(EditorTest, AutoSortAndDelete) {
    auto dialog = NewEditor(skNoName);
    const auto add = [&](int day, const char* text) {
        dialog->AddEditDeleteClick(emAdding);
        Compose(*dialog, {2026, 3, day}, 0, 0);
        dialog->EventEdit->setText(text);
        dialog->OKCancelBtnClick(true);
    };
    // Added 9 March then 2 March. With auto-sort off, rows stay in the order entered, so "earlier"
    // is row 2.
    add(9, "later");
    add(2, "earlier");
    EXPECT_EQ(dialog->Rows().Cell(2, 1), "earlier");  // shown where it was typed
    // Turning auto-sort on reorders at once. A later 5 March entry lands between the other two, in
    // row 2.
    dialog->MainPopAutoSortClick();
    EXPECT_EQ(dialog->Rows().Cell(1, 1), "earlier");
    add(5, "middle");
    EXPECT_EQ(dialog->Rows().Cell(2, 1), "middle");
    // OK clears the event field for the next entry.
    EXPECT_TRUE(dialog->EventEdit->text().isEmpty());

    dialog->SetCurrentCell(1, 1);
    // Each delete from row 1 removes the entry now in that row, so three deletes empty the
    // schedule.
    for (int i = 0; i < 3; ++i) {
        dialog->AddEditDeleteClick(emDeleting);
        dialog->OKCancelBtnClick(true);
    }
    EXPECT_EQ(dialog->Schedule().EntryCount(), 0);
    EXPECT_EQ(dialog->GridModel->rowCount(), 1);
    // With no entries left, only the blank row remains, numbered 1.
    EXPECT_EQ(dialog->Rows().Cell(1, 0), "1");
}

TEST_F(EditorTest, ClosingRules) {
    auto fresh = NewEditor(skNoName);
    // A new schedule whose only change is its Modified flag closes without a question.
    fresh->PropertiesSBtn->setEnabled(true);
    fresh->Schedule().Modified = true;  // changed properties alone
    fresh->show();
    fresh->CloseSBtnClick();
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_TRUE(prompts_.Questions.empty());

    auto dialog = NewEditor(skNoName);
    dialog->show();
    dialog->AddEditDeleteClick(emAdding);
    // Escape while adding is refused with -36, and the dialog stays open.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);  // Esc, like the close box
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-36});
    EXPECT_TRUE(dialog->isVisible());
    dialog->EventEdit->setText("Concert");
    dialog->OKCancelBtnClick(true);
    // After an entry is added, Close asks whether to keep the changes. With no answer queued, the
    // dialog stays open.
    dialog->CloseSBtnClick();
    ASSERT_EQ(prompts_.Questions.size(), 1u);
    EXPECT_NE(prompts_.Questions[0].Text.find("The schedule has been modified."),
              std::string::npos);
    EXPECT_TRUE(dialog->isVisible());

    // After a save, a later change is asked about again.
    dialog->SaveBtnClick();
    EXPECT_TRUE(dialog->SavedOnce());
    prompts_.Questions.clear();
    dialog->CloseSBtnClick();
    EXPECT_TRUE(prompts_.Questions.empty());
    EXPECT_FALSE(dialog->isVisible());
    dialog->show();
    dialog->SetCurrentCell(1, 1);
    dialog->AddEditDeleteClick(emDeleting);
    dialog->OKCancelBtnClick(true);
    // After a delete, Close asks again. The queued yes answer lets the dialog close.
    prompts_.Answers = {true};
    dialog->CloseSBtnClick();
    EXPECT_EQ(prompts_.Questions.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(EditorTest, SearchExaminePurge) {
    auto dialog = NewEditor(skTwoName);
    AddEntry(*dialog, {2026, 3, 7}, 13, 0, 0, 1);
    // Examine on a single entry reports -35.
    dialog->ExamineButtonClick();
    EXPECT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-35});
    // The second entry is on the same day and has Miami as its second name. Examine reports -37,
    // selects that cell in row 2, column 3, and writes it in capitals.
    AddEntry(*dialog, {2026, 3, 7}, 7, 0, 2, 0);  // 7 PM
    dialog->ExamineButtonClick();
    EXPECT_EQ(prompts_.ErrorNumbers().back(), -37);
    EXPECT_EQ(dialog->CurrentRow(), 2);
    EXPECT_EQ(dialog->CurrentColumn(), 3);
    EXPECT_EQ(dialog->Rows().Cell(2, 3), "MIAMI");
    // Changing the second entry to IDs 2 and 99 ends the -37 case. Examine then reports OK even
    // though ID 99 is unknown.
    dialog->Schedule().Schedule.Games[1]->Name1ID = 2;
    dialog->Schedule().Schedule.Games[1]->Name2ID = 99;
    dialog->ExamineButtonClick();
    EXPECT_EQ(prompts_.Informations.back(), "The schedule is OK");

    dialog->SearchSBtnClick();
    ASSERT_NE(dialog->FindDlg, nullptr);
    dialog->FindDlg->findChild<QLineEdit*>("FindWhatEdit")->setText("miami");
    dialog->SetCurrentCell(1, 1);
    dialog->FindDlgFind();
    EXPECT_EQ(prompts_.ErrorNumbers().back(), -15);  // only rows after the current one
    dialog->SetCurrentCell(1, 1);
    // ID 99 shows as "unknown", so the search finds row 2.
    dialog->FindDlg->findChild<QLineEdit*>("FindWhatEdit")->setText("unknown");
    dialog->FindDlgFind();
    EXPECT_EQ(dialog->CurrentRow(), 2);

    // Purge removes the one entry showing "unknown". A second purge finds none and says so.
    dialog->PurgeSBtnClick();
    EXPECT_EQ(prompts_.Informations.back(), "1 \"unknown\" schedule entries purged.");
    EXPECT_EQ(dialog->Schedule().EntryCount(), 1);
    dialog->PurgeSBtnClick();
    EXPECT_EQ(prompts_.Informations.back(), "No \"unknown\" schedule entries found.");
}

TEST_F(EditorTest, LookItemsOfThePopupMenu) {
    auto dialog = NewEditor(skTwoName);
    const auto item = [&](const char* name) { return dialog->findChild<QAction*>(name); };
    // Each look item starts checked, so one trigger turns its setting off.
    item("MainPopCalGrid")->trigger();
    EXPECT_FALSE(dialog->TheCal->GridLines());
    EXPECT_FALSE(item("MainPopCalGrid")->isChecked());
    item("MainPopScheduleGrid")->trigger();
    EXPECT_FALSE(dialog->ScheduleGrid->showGrid());
    item("MainPopHints")->trigger();
    EXPECT_FALSE(item("MainPopHints")->isChecked());
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // With hints off, the filter consumes tooltip events, so no hint is shown.
    EXPECT_TRUE(dialog->eventFilter(dialog->AddSBtn, &tip));  // swallowed: no hint
    // The queued font answer is applied to the grid and the name lists.
    prompts_.FontAnswers.push_back(
        RecordingWidgetPrompts::FontChoice{QFont("Courier", 14), Qt::red});
    item("MainPopFont")->trigger();
    EXPECT_EQ(dialog->ScheduleGrid->font().family(), "Courier");
    EXPECT_EQ(dialog->FirstTeamListBox->font().pointSize(), 14);
    item("MainPopHelp")->trigger();
    // Help from the editor asks for context 300.
    EXPECT_EQ(prompts_.HelpRequests, std::vector<int>{300});
}

TEST_F(EditorTest, NameDisplayAndEventText) {
    auto dialog = NewEditor(skOneName, 1);
    dialog->AddEditDeleteClick(emAdding);
    dialog->FirstTeamListBox->setCurrentRow(0);
    dialog->EventEdit->setText("Called");
    // Return in the event field writes the text to column 2 and moves the current cell there.
    QTest::keyClick(dialog->EventEdit, Qt::Key_Return);
    EXPECT_EQ(dialog->Rows().Cell(1, 2), "Called");
    EXPECT_EQ(dialog->CurrentColumn(), 2);
    // A paste Windows-1252 cannot hold is refused whole, with a message at once.
    dialog->EventEdit->insert(
        QString::fromUtf8(" \xC5\x81\xC3\xB3"
                          "dz"));
    // The refused paste leaves the field unchanged. Its message arrives only after pending events
    // are processed.
    EXPECT_EQ(dialog->EventEdit->text(), "Called");
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts_.Informations.size(), 1u);
    // An insert of 300 characters is refused whole as well.
    dialog->EventEdit->insert(QString(300, 'x'));
    EXPECT_EQ(dialog->EventEdit->text(), "Called");
    dialog->OKCancelBtnClick(true);
    // NamesClick(2) switches the shown names, in both the grid and the list, to the second form
    // and checks the matching menu item.
    dialog->NamesClick(2);
    EXPECT_EQ(dialog->Rows().Cell(1, 1), "Heat");
    EXPECT_EQ(dialog->FirstTeamListBox->item(0)->text(), "Heat");
    EXPECT_TRUE(dialog->findChild<QAction*>("MainPopTeamNames")->isChecked());
}

}  // namespace
