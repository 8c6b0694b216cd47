#pragma once
// Engines on a printer of known geometry, and their pages replayed into a recording device.

#include <QPainter>
#include <memory>
#include <utility>

#include "RecordingPaintDevice.h"
#include "printing/tPagePrinterEngine.h"

// A printer of the given resolution and paper (inches, portrait), with equal offsets.
inline tGeometrySource FixedPrinter(int dpi, double width = 8.5, double height = 11.0,
                                    double offsetLeft = 0.25, double offsetTop = 0.25,
                                    bool available = true) {
    return [=](tPrintOrientation orientation, tMeasureUnit unit) {
        tPrinterGeometry g;
        g.Available = available;
        g.Dpi = dpi;
        g.PageWidth = InchesToUnits(orientation == poLandscape ? height : width, unit);
        g.PageHeight = InchesToUnits(orientation == poLandscape ? width : height, unit);
        g.OffsetLeft = InchesToUnits(offsetLeft, unit);
        g.OffsetTop = InchesToUnits(offsetTop, unit);
        return g;
    };
}

// An engine in inches with one-inch margins and 10-point Arial.
inline std::unique_ptr<tPagePrinterEngine> MakeEngine(int dpi = 300, tGeometrySource source = {}) {
    auto engine =
        std::make_unique<tPagePrinterEngine>(source ? std::move(source) : FixedPrinter(dpi));
    engine->SetMeasureUnit(muInches);
    engine->SetMarginTop(1.0);
    engine->SetMarginBottom(1.0);
    engine->SetMarginLeft(1.0);
    engine->SetMarginRight(1.0);
    engine->SetFont({QFont("Arial", 10), Qt::black});
    engine->SetHeaderFont(engine->Font());
    engine->SetFooterFont(engine->Font());
    return engine;
}

// What a page asks a device to draw, at the page's own resolution.
struct tReplay {
    std::vector<tTextRun> Texts;
    std::vector<tLineRun> Lines;
    std::vector<QRectF> Rects;

    QStringList Strings() const {
        QStringList strings;
        for (const tTextRun& run : Texts) {
            strings << run.Text;
        }
        return strings;
    }
    const tTextRun* Find(const QString& text) const {
        for (const tTextRun& run : Texts) {
            if (run.Text == text) {
                return &run;
            }
        }
        return nullptr;
    }
};

inline tReplay Replay(const tRecordedPage& page, int dpi, double scale = 1.0) {
    tRecordingPaintDevice device(dpi);
    {
        QPainter painter(&device);
        RenderPage(painter, page, scale);
    }
    return {device.Engine().Texts, device.Engine().Lines, device.Engine().Rects};
}

inline tReplay Replay(const tPagePrinterEngine& engine, int page) {
    return Replay(engine.Page(page), engine.Dpi());
}
