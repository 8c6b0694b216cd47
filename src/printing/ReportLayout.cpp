/*
 * Maps a report kind and column count to its layout record in the preferences, pushes a record's
 * unit, font, orientation and margins into the page engine, and copies the user's font and page
 * set-up back into a record. ApplyPageStyle runs before a report is laid out, while StoreFont and
 * StoreMarginsAndOrientation run after the preview changes something. Inches and PrintableWidth
 * give report code lengths in whatever unit the engine currently uses.
 */
#include "printing/ReportLayout.h"

#include <cmath>

#include "platform/TextCodec.h"
#include "widgets/PrefLook.h"

tPrintLayoutRec& ReportLayout(tPrintLayouts& layouts, tReportKind kind, int columns) {
    switch (kind) {
        case tReportKind::Calendar:
            return layouts.CalendarLayout;
        case tReportKind::Week:
            return layouts.WeekLayout;
        case tReportKind::Schedule:
            break;
    }
    // Any column count other than 2 picks the first schedule record, so 0, 1 and 3 all give
    // ScheduleLayouts[0].
    return layouts.ScheduleLayouts[columns == 2 ? 1 : 0];
}

const tPrintLayoutRec& ReportLayout(const tPrintLayouts& layouts, tReportKind kind, int columns) {
    // The non-const overload only looks up and returns a reference, so casting away const here
    // writes nothing.
    return ReportLayout(const_cast<tPrintLayouts&>(layouts), kind, columns);
}

void ApplyPageStyle(tPagePrinterEngine& engine, const tPrintLayoutRec& layout) {
    engine.SetMeasureUnit(layout.MarginsInInches ? muInches : muMillimeters);
    engine.SetFont({FontFromPrefs(layout.FontName, layout.FontSize, layout.FontStyle),
                    ColorFromPref(layout.FontColor)});
    engine.SetOrientation(layout.Orientation);
    engine.SetMarginTop(layout.TopMargin);
    engine.SetMarginBottom(layout.BottomMargin);
    engine.SetMarginLeft(layout.LeftMargin);
    engine.SetMarginRight(layout.RightMargin);
}

void StoreFont(tPrintLayoutRec& layout, const tPrinterFont& font) {
    std::string name;
    // A family name that FromQString cannot convert leaves the stored name unchanged.
    if (FromQString(font.Font.family(), name)) {
        layout.FontName = name;
    }
    const double points = font.Font.pointSizeF();
    // A font sized in pixels reports a point size of -1, so the old size is kept; otherwise the
    // size is rounded to the nearest point, 10.5 becoming 11.
    if (points > 0) {
        layout.FontSize = static_cast<std::int32_t>(std::lround(points));
    }
    layout.FontStyle = StyleFromFont(font.Font);
    layout.FontColor = PrefFromColor(font.Colour);
}

void StoreMarginsAndOrientation(tPrintLayoutRec& layout, const tPagePrinterEngine& engine) {
    const bool inches = engine.MeasureUnit() == muInches;
    // Converts from the engine's unit to the record's, whose unit flag is left as it is: engine in
    // inches and record in millimetres gives 25.4, so a 0.5 in margin is stored as 12.7.
    const double scale = inches == layout.MarginsInInches ? 1.0 : inches ? 25.4 : 1.0 / 25.4;
    layout.Orientation = engine.Orientation();
    layout.TopMargin = engine.MarginTop() * scale;
    layout.BottomMargin = engine.MarginBottom() * scale;
    layout.LeftMargin = engine.MarginLeft() * scale;
    layout.RightMargin = engine.MarginRight() * scale;
}

double Inches(const tPagePrinterEngine& engine, double inches) {
    return InchesToUnits(inches, engine.MeasureUnit());
}

double PrintableWidth(const tPagePrinterEngine& engine) {
    return engine.Geometry().PageWidth - engine.MarginLeft() - engine.MarginRight();
}
