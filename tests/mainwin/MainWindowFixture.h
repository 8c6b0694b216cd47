/*
 * Builds each test's main window over an empty data folder inside a temporary directory, reached
 * through VELMAR_CALENDAR_DATA, with the clock fixed at 15 June 2024 9:30. SetUp sets the folder
 * and the clock before any test calls MakeForm. TearDown destroys the window before it restores
 * both. A preferences file is only read if WritePrefsFile runs before MakeForm. Child and Action
 * find controls by object name and record a failure when one is missing, while HighlightedDays
 * moves the calendar to a month and reads which day cells are highlighted.
 */
#pragma once
// A main window built over a fresh, empty data folder with "today" fixed, and helpers to reach
// its named controls.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/TVelmarCalendarForm.h"
#include "model/Clock.h"
#include "model/DayCount.h"
#include "model/Folders.h"
#include "support/RecordingPrompts.h"
#include "widgets/tVelmarCalendar.h"

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        Data = Temp.path().toStdString() + "/data/";
        qputenv("VELMAR_CALENDAR_DATA", QByteArray::fromStdString(Data));
        SetFixedClock(tLocalTime{2024, 6, 15, 9, 30, 0});
    }
    void TearDown() override {
        // Destroying the form first means whatever it does while closing still runs with the
        // test's fixed clock and data folder.
        Form.reset();
        SetFixedClock(std::nullopt);
        qunsetenv("VELMAR_CALENDAR_DATA");
    }

    TVelmarCalendarForm& MakeForm() {
        Form = std::make_unique<TVelmarCalendarForm>();
        return *Form;
    }
    // A preferences file written before the window starts.
    void WritePrefsFile(const std::string& text) {
        std::filesystem::create_directories(Data);
        // This only writes the file; MakeForm must come after it for these settings to be applied
        // at start.
        std::ofstream(Data + "VelmrCal.cfg") << text;
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = Form->findChild<T*>(name);
        // A missing child records a failure that names it, but the test goes on with the null
        // pointer returned.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Action(const char* name) { return Child<QAction>(name); }
    tVelmarCalendar& Cal() { return *Form->Calendar(); }
    void SetDate(int year, int month, int day) { Cal().SetDate(EncodeDay(year, month, day)); }
    tDate Shown() const { return DecodeDay(Form->Calendar()->Date()); }
    // The highlighted day numbers of a month, as the grid shows them.
    std::vector<int> HighlightedDays(int year, int month) {
        SetDate(year, month, 1);
        std::vector<int> days;
        // Rows start at 1, so grid row 0 is never read; cells are scanned row by row and left to
        // right, so days come out in calendar order.
        for (int row = 1; row < tVelmarCalendar::RowCount; ++row) {
            for (int col = 0; col < tVelmarCalendar::ColCount; ++col) {
                if (Cal().IsCellHighlighted(col, row)) {
                    days.push_back(Cal().DayOfCell(col, row));
                }
            }
        }
        return days;
    }

    QTemporaryDir Temp;
    std::string Data;
    ScopedRecordingPrompts Prompts;
    std::unique_ptr<TVelmarCalendarForm> Form;
};
