#pragma once
// The settings records of the preferences file: general options and the look and window geometry
// of the three views. Plain data; PrefsFile.h reads and writes them.

#include <array>
#include <cstdint>
#include <string>

// A colour as the file holds it: 0x00BBGGRR, or a system colour with the top bit set.
using tColor = std::int32_t;
// The system colour of window backgrounds.
constexpr tColor clWindow = static_cast<tColor>(0x80000005u);
constexpr tColor clYellow = 0x0000FFFF;

// Font style bits.
constexpr std::int32_t fsBold = 1;
constexpr std::int32_t fsItalic = 2;
constexpr std::int32_t fsUnderline = 4;
constexpr std::int32_t fsStrikeOut = 8;
constexpr std::int32_t fsAllStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;

enum tWindowState : std::int32_t { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// The calendar view.
struct tCalendarViewPrefs {
    std::string FontName = "Arial";  // Windows-1252 bytes
    std::int32_t FontSize = 8;       // points
    std::int32_t FontStyle = 0;
    tColor FontColor = 0;
    bool GridLines = true;
    tColor BackgroundColor = clWindow;
    tColor HighlightColor = clYellow;
    std::int32_t Left = 10;  // pixels
    std::int32_t Top = 10;
    std::int32_t Width = 200;
    std::int32_t Height = 175;
    tWindowState WindowState = wsNormal;
    bool Toolbar = true;
    bool Menu = true;
    // Never written: true when Width and Height were read from the file with usable values, so the
    // window knows whether to choose its own first-start size.
    bool SizeFromFile = false;

    bool operator==(const tCalendarViewPrefs&) const = default;
};

// The schedule list view and the week view.
struct tListViewPrefs {
    std::string FontName = "Arial";
    std::int32_t FontSize = 8;
    std::int32_t FontStyle = 0;
    tColor FontColor = 0;
    bool GridLines = true;
    std::array<std::int32_t, 5> ShortDateWidths = {};  // grid columns 0-4 while LongDates is off
    std::array<std::int32_t, 5> LongDateWidths = {};   // ... and while it is on
    std::int32_t Left = 10;
    std::int32_t Top = 10;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    tWindowState WindowState = wsNormal;
    bool Toolbar = true;
    bool Menu = true;
    // Never written: true when Width and Height were read from the file with usable values.
    bool SizeFromFile = false;
    // Never written: true when this view's column widths were read from the file with usable
    // values, so the grid knows whether it may widen a column to fit the locale's dates and times.
    bool WidthsFromFile = false;

    bool operator==(const tListViewPrefs&) const = default;
};

struct tPrefsRec {
    bool FlyBy = true;
    std::int32_t Names = 1;  // name list shown: 1 first/place, 2 last/team, 3 combined
    bool LongDates = false;
    bool ShowDayNames = false;
    tCalendarViewPrefs CalendarViewPrefs;
    tListViewPrefs ScheduleViewPrefs = {.ShortDateWidths = {60, 140, 45, 90, 70},
                                        .LongDateWidths = {105, 140, 45, 90, 70},
                                        .Width = 485,
                                        .Height = 290};
    tListViewPrefs WeekViewPrefs = {.ShortDateWidths = {65, 170, 45, 50, 70},
                                    .LongDateWidths = {75, 170, 45, 50, 70},
                                    .Width = 435,
                                    .Height = 250};

    bool operator==(const tPrefsRec&) const = default;
};
