/*
 * Supplies the paper used when no printer is present, and converts lengths between inches,
 * millimetres and printer pixels, clamping pixel counts to a range an int holds.
 */
#include "printing/PageGeometry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// About 8 metres at 1200 dpi: far beyond paper, well inside int.
constexpr double kMaxPixels = 1e6;

}  // namespace

tPrinterGeometry FallbackGeometry(tPrintOrientation orientation, tMeasureUnit unit) {
    tPrinterGeometry g;
    g.Available = false;
    g.Dpi = 300;
    if (unit == muInches) {
        g.PageWidth = 8.5;
        g.PageHeight = 11.0;
        g.OffsetLeft = g.OffsetTop = 0.25;
    } else {
        g.PageWidth = 210.0;
        g.PageHeight = 297.0;
        g.OffsetLeft = g.OffsetTop = 6.0;
    }
    if (orientation == poLandscape) {
        std::swap(g.PageWidth, g.PageHeight);
    }
    return g;
}

double UnitsToInches(double value, tMeasureUnit unit) {
    return unit == muInches ? value : value / 25.4;
}

double InchesToUnits(double inches, tMeasureUnit unit) {
    return unit == muInches ? inches : inches * 25.4;
}

int UnitsToPixels(double value, tMeasureUnit unit, int dpi) {
    // Example: 25.4 mm at 300 dpi is one inch, so 300 pixels; nearbyint uses the current rounding
    // mode, which is ties to even by default.
    const double pixels = std::nearbyint(dpi * UnitsToInches(value, unit));
    // An infinite or NaN length maps to 0 pixels, so the int conversion is never reached.
    if (!std::isfinite(pixels)) {
        return 0;
    }
    return static_cast<int>(std::clamp(pixels, -kMaxPixels, kMaxPixels));
}

double PixelsToUnits(int pixels, tMeasureUnit unit, int dpi) {
    // A non-positive dpi falls back to 300, which avoids division by zero.
    return InchesToUnits(static_cast<double>(pixels) / (dpi > 0 ? dpi : 300), unit);
}

tMeasureUnit LocaleMeasureUnit() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? muInches : muMillimeters;
}
