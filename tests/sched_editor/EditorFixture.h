/*
 * Each test gets an English (United States) default locale, a clock fixed at one moment and a
 * three-entry Teams names file; the destructor puts back the C locale and the real clock, so no
 * test sees another's settings. NewEditor prepares a dialog as a fresh schedule of a given kind.
 * Compose sets the calendar, hour, minute and name lists, and AddEntry wraps it between starting
 * an add and confirming it, the order the dialog needs for an entry to be added.
 */
#pragma once
// A schedules folder of its own, recording prompts, a fixed clock and a fixed locale for every
// schedule editor test, and helpers that open the editor as RunScheduleEditor does.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <memory>

#include "model/Clock.h"
#include "model/DayCount.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"
#include "sched_editor/TEntryGridModel.h"
#include "sched_editor/TEntryTextEdit.h"
#include "sched_editor/TMakeScheduleDlg.h"
#include "support/RecordingWidgetPrompts.h"
#include "support/ScratchSchedulesFolder.h"
#include "widgets/ModalRunner.h"
#include "widgets/TGridFindDlg.h"
#include "widgets/tVelmarCalendar.h"

class EditorTest : public ::testing::Test {
  protected:
    // folder_ and prompts_ are constructed before this body runs, so they already exist when the
    // names file is written.
    EditorTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetFixedClock(tLocalTime{2026, 3, 4, 9, 41, 0});
        WriteNamesFile(SchedulesFolder + "Teams.vkn", "Teams",
                       {{6, "Miami", "Heat", "Miami Heat"},
                        {7, "Dallas", "Stars", "Dallas Stars"},
                        {2, "Boston", "Celtics", "Boston Celtics"}},
                       8);
    }
    // The body runs before folder_ and prompts_ are destroyed, undoing the clock and locale first.
    ~EditorTest() override {
        SetFixedClock(std::nullopt);
        QLocale::setDefault(QLocale::c());
    }

    // A new schedule of a kind, as RunScheduleEditor prepares it.
    std::unique_ptr<TMakeScheduleDlg> NewEditor(std::int32_t kind, int nameDisplay = 1) {
        // A skNoName schedule gets no names file and 0 as the last SetNewSchedule argument; other
        // kinds use Teams.vkn and 4.
        auto dialog = std::make_unique<TMakeScheduleDlg>(false, kind, nameDisplay);
        EXPECT_TRUE(dialog->DoSetupStuff(kind == skNoName ? "" : "Teams.vkn"));
        dialog->SetNewSchedule(kind == skNoName ? "" : "Teams.vkn",
                               {"Home", "Away", "TV", "Radio", "Cup", "Holiday"}, "Test", "Games",
                               kind == skNoName ? 0 : 4);
        return dialog;
    }

    // Composes an entry through the controls: date, hour item, minute, names (list items).
    static void Compose(TMakeScheduleDlg& dialog, tDate date, int hourIndex, int minute,
                        int first = -1, int second = -1) {
        // The calendar takes a day number encoded from the date's year, month and day.
        dialog.TheCal->SetDate(EncodeDay(date.Year, date.Month, date.Day));
        dialog.HourCB->setCurrentIndex(hourIndex);
        dialog.MinuteCB->setCurrentIndex(minute);
        // A negative index leaves that list's selection as it was.
        if (first >= 0) {
            dialog.FirstTeamListBox->setCurrentRow(first);
        }
        if (second >= 0) {
            dialog.SecondTeamListBox->setCurrentRow(second);
        }
    }

    static void AddEntry(TMakeScheduleDlg& dialog, tDate date, int hourIndex, int minute,
                         int first = -1, int second = -1) {
        // Adding mode must be entered before the controls are set, and confirming with true
        // commits the composed entry.
        dialog.AddEditDeleteClick(emAdding);
        Compose(dialog, date, hourIndex, minute, first, second);
        dialog.OKCancelBtnClick(true);
    }

    ScratchSchedulesFolder folder_;
    ScopedRecordingWidgetPrompts prompts_;
};
