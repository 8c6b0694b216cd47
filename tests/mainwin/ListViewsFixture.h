#pragma once
// A main window over two small schedules written by the program's own writers:
//
//   Soccer.vks (2-name, names Teams.vkn: 1 Miami, 2 Dallas, 3 Boston; tags Home, Away, Cup, -,
//   Final): 13 Mar 2010 Miami at Dallas (no time); 14 Mar 2010 8:00 PM Boston at Miami (tags 3
//   and 5); 14 Mar 2010 9:00 PM Dallas at <name 9, deleted from the names file>.
//   Chess.vks (no-name): weekly "Club night" from Wednesday 3 Mar 2010 7:00 PM; 14 Mar 2010
//   "Open day" and 15 Mar 2010 "Final", both without a time.
//
// In master order the schedule list shows: 1 Club night, 2 Miami at Dallas, 3 Open day,
// 4 Boston at Miami, 5 Dallas at unknown, 6 Final, 7 the blank row.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTest>

#include "MainWindowFixture.h"
#include "mainwin/TScheduleView.h"
#include "model/DayText.h"
#include "model/LocaleTexts.h"
#include "model/NamesFile.h"
#include "model/Progress.h"
#include "model/ScheduleFile.h"
#include "prefs/PrefsRec.h"
#include "widgets/TListGrid.h"

class ListViewsTest : public MainWindowTest {
  protected:
    static std::unique_ptr<tGameRec> Entry(std::int32_t kind, std::uint32_t repeat, int year,
                                           int month, int day, int hour = -1, int minute = 0) {
        auto entry = std::make_unique<tGameRec>();
        const std::int32_t date = EncodeDay(year, month, day);
        entry->Flags = static_cast<std::uint32_t>(kind) | repeat;
        if (hour < 0) {
            entry->Flags |= gfNoTime;
            entry->DateTime = date;
        } else {
            entry->DateTime = ComposeDateTime(date, hour, minute);
        }
        if (repeat != gfOnce) {
            entry->Flags |= RepeatKey(repeat, entry->DateTime);
        }
        return entry;
    }
    static std::unique_ptr<tGameRec> Game(int away, int home, int year, int month, int day,
                                          int hour = -1, std::uint32_t tags = 0) {
        auto entry = Entry(skTwoName, gfOnce, year, month, day, hour);
        entry->Name1ID = away;
        entry->Name2ID = home;
        entry->Flags |= tags;
        return entry;
    }
    static std::unique_ptr<tGameRec> Event(const char* text, std::uint32_t repeat, int year,
                                           int month, int day, int hour = -1) {
        auto entry = Entry(skNoName, repeat, year, month, day, hour);
        entry->EventText = text;
        return entry;
    }

    void WriteSchedules() {
        const std::string folder = Data + "Schedules/";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteNamesFile(folder + "Teams.vkn", "Teams",
                                   {{1, "Miami", "Heat", "Miami Heat"},
                                    {2, "Dallas", "Stars", "Dallas Stars"},
                                    {3, "Boston", "Bears", "Boston Bears"}},
                                   10));
        tSchedule soccer;
        soccer.Kind = skTwoName;
        soccer.Description = "Soccer";
        soccer.NamesFilename = "Teams.vkn";
        soccer.Tags = {"Home", "Away", "Cup", "", "Final", ""};
        soccer.Games.push_back(Game(1, 2, 2010, 3, 13));
        soccer.Games.push_back(Game(3, 1, 2010, 3, 14, 20, gfTag3 | gfTag5));
        soccer.Games.push_back(Game(2, 9, 2010, 3, 14, 21));
        ASSERT_TRUE(WriteSchedule(soccer, 3, folder + "Soccer.vks", NoProgress()));

        tSchedule chess;
        chess.Kind = skNoName;
        chess.Description = "Chess";
        chess.Games.push_back(Event("Club night", gfWeekly, 2010, 3, 3, 19));
        chess.Games.push_back(Event("Open day", gfOnce, 2010, 3, 14));
        chess.Games.push_back(Event("Final", gfOnce, 2010, 3, 15));
        ASSERT_TRUE(WriteSchedule(chess, 0, folder + "Chess.vks", NoProgress()));
    }

    // The window over both schedules, shown, in the calendar view.
    TVelmarCalendarForm& MakeShownForm(const std::string& extraPrefs = "") {
        WriteSchedules();
        WritePrefsFile("[Master Schedule]\nCount=2\nFile1=Soccer.vks\nFile2=Chess.vks\n" +
                       extraPrefs);
        MakeForm();
        Form->show();
        EXPECT_TRUE(Prompts.Errors.empty());
        return *Form;
    }
    void ViewSchedule() { Action("smSchedView")->trigger(); }

    TListGrid& Grid() { return *Form->ScheduleGrid(); }
    TListGrid& WeekGrid() { return *Form->ViewWeekGrid(); }
    // A column of the rows a grid shows, from row 1 on, as the user sees the cells.
    static std::vector<std::string> Column(const TListGrid& grid, int column) {
        std::vector<std::string> cells;
        for (int row = 1; row < grid.GridRowCount(); ++row) {
            cells.push_back(CellText(grid, row, column));
        }
        return cells;
    }
    // A cell as the view's model hands it to the delegate.
    static std::string CellText(const TListGrid& grid, int row, int column) {
        const QAbstractItemModel* model = grid.model();
        const int modelRow = grid.GridLines() ? row - 1 : row;
        return model->data(model->index(modelRow, column)).toString().toStdString();
    }
    // The lines the copy of rows top..bottom, columns left..right gives.
    static std::string Lines(const TListGrid& grid, int top, int bottom, int left, int right) {
        std::string text;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                text += CellText(grid, row, column) + (column < right ? "\t" : "\r\n");
            }
        }
        return text;
    }
    void ChooseSchedule(int item) {
        QComboBox* box = Form->ScheduleListView()->ScheduleTypeBox();
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
    void ChooseTeam(int item) {
        QComboBox* box = Form->ScheduleListView()->SelectTeamBox();
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
};
