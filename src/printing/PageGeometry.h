#pragma once
// The paper as the printer reports it, in the page printer's unit, and the conversions between
// that unit and printer pixels. Pages are laid out at one resolution for both axes.

#include <functional>

#include "prefs/PrintLayoutRec.h"

enum tMeasureUnit { muInches, muMillimeters };

struct tPrinterGeometry {
    bool Available = false;  // a real printer (else the fallback table applies)
    int Dpi = 300;           // dots per inch, both axes
    double PageWidth = 0;    // physical page, as oriented, in the unit asked for
    double PageHeight = 0;
    double OffsetLeft = 0;  // unprintable offsets; the right one equals the left, the bottom
    double OffsetTop = 0;   // one the top

    double PrintableWidth() const { return PageWidth - 2 * OffsetLeft; }
    double PrintableHeight() const { return PageHeight - 2 * OffsetTop; }
};

// The geometry of the current printer for an orientation, in a unit.
using tGeometrySource = std::function<tPrinterGeometry(tPrintOrientation, tMeasureUnit)>;

// With no printer: US Letter with quarter-inch offsets in inches, A4 with 6 mm offsets in
// millimetres, at 300 dpi; landscape swaps width and height.
tPrinterGeometry FallbackGeometry(tPrintOrientation orientation, tMeasureUnit unit);

// The unit's length in inches.
double UnitsToInches(double value, tMeasureUnit unit);
double InchesToUnits(double inches, tMeasureUnit unit);
// Round(dpi x inches), ties to even, kept within a range that integer arithmetic survives.
int UnitsToPixels(double value, tMeasureUnit unit, int dpi);
double PixelsToUnits(int pixels, tMeasureUnit unit, int dpi);

// The locale's unit: inches for the U.S. measurement system, else millimetres.
tMeasureUnit LocaleMeasureUnit();
