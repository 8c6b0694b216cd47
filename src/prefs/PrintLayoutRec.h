#pragma once
// The page style of one kind of report, kept by the preferences file.

#include <array>
#include <cstdint>
#include <string>

#include "prefs/PrefsRec.h"

enum tPrintOrientation : std::int32_t { poPortrait = 0, poLandscape = 1 };

struct tPrintLayoutRec {
    std::string FontName = "Arial";  // Windows-1252 bytes
    std::int32_t FontSize = 12;      // points
    std::int32_t FontStyle = 0;      // fsBold | fsItalic | fsUnderline | fsStrikeOut
    tColor FontColor = 0;
    tPrintOrientation Orientation = poPortrait;
    // In inches when MarginsInInches is set, else in millimetres: always the page printer's unit.
    double TopMargin = 25.4;
    double BottomMargin = 25.4;
    double LeftMargin = 25.4;
    double RightMargin = 25.4;
    bool GridLines = false;  // kept in the file; the reports do not use it
    bool MarginsInInches = false;

    bool operator==(const tPrintLayoutRec&) const = default;
};

// The four layouts with their file defaults (margins in millimetres).
struct tPrintLayouts {
    tPrintLayoutRec CalendarLayout = {.FontSize = 14, .Orientation = poLandscape};
    tPrintLayoutRec WeekLayout = {.FontSize = 12};
    // [0] one column per page, [1] two columns per page.
    std::array<tPrintLayoutRec, 2> ScheduleLayouts = {
        tPrintLayoutRec{.FontSize = 14},
        tPrintLayoutRec{
            .FontSize = 12, .BottomMargin = 20.32, .LeftMargin = 12.7, .RightMargin = 19.05}};

    bool operator==(const tPrintLayouts&) const = default;
};
