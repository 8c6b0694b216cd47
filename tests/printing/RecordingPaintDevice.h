/*
 * A tRecordingPaintDevice owns a mutable tRecordingPaintEngine and hands it out from
 * paintEngine(), so a QPainter opened on the device sends every draw call to that engine. The
 * engine keeps only the latest transform and pen from updateState and uses them to map each text
 * item, line, rectangle or polygon into device coordinates before appending it to its public
 * vectors. The device reports its size and resolution from constructor values, which sets the
 * scale a painter uses. The vectors are read through Engine() once the painter has ended.
 */
#pragma once
// A paint device that draws nothing and records what reaches it: every text run with its
// position on the device, font and pen colour, every line with its pen width, every filled
// rectangle. Pages replayed into it show exactly what a printer or PDF would be asked to draw.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <vector>

// Baseline is the item's drawing point passed through the transform current at draw time; Colour
// is the pen colour at that moment.
struct tTextRun {
    QString Text;
    QPointF Baseline;  // device coordinates
    QFont Font;
    QColor Colour;
};

// Width is the pen's widthF as set, not scaled by the transform; Cosmetic records whether the pen
// draws at that width regardless of scale.
struct tLineRun {
    QLineF Line;  // device coordinates
    qreal Width = 0;
    bool Cosmetic = false;
};

class tRecordingPaintEngine : public QPaintEngine {
  public:
    tRecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only transform and pen changes are kept; brush, font and other state changes are ignored,
    // and a text run's font is taken from the text item itself.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) {
            transform_ = state.transform();
        }
        if (state.state() & DirtyPen) {
            pen_ = state.pen();
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        Texts.push_back({item.text(), transform_.map(p), item.font(), pen_.color()});
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; i++) {
            Lines.push_back({transform_.map(lines[i]), pen_.widthF(), pen_.isCosmetic()});
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; i++) {
            Rects.push_back(transform_.mapRect(rects[i]));
        }
    }
    // A polygon is stored as the bounding rectangle of its mapped points, in Rects beside the
    // plain rectangles, so filled shapes of any form count as rectangles.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; i++) {
            polygon << points[i];
        }
        Rects.push_back(transform_.map(polygon).boundingRect());
    }
    // Pixmaps are accepted and dropped, so images leave no record.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    std::vector<tTextRun> Texts;
    std::vector<tLineRun> Lines;
    std::vector<QRectF> Rects;

  private:
    QTransform transform_;
    QPen pen_;
};

class tRecordingPaintDevice : public QPaintDevice {
  public:
    explicit tRecordingPaintDevice(int dpi = 300, QSize size = {3000, 4000})
        : dpi_(dpi), size_(size) {}
    // paintEngine is const but must return a non-const engine; engine_ is mutable for that reason.
    QPaintEngine* paintEngine() const override { return &engine_; }
    tRecordingPaintEngine& Engine() const { return engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            // Millimetres from pixels with integer arithmetic, 25.4 mm per inch as 254/10: 3000 px
            // at 300 dpi gives 3000*254 = 762000, /300 = 2540, /10 = 254 mm.
            case PdmWidthMM:
                return size_.width() * 254 / dpi_ / 10;
            case PdmHeightMM:
                return size_.height() * 254 / dpi_ / 10;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return dpi_;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    int dpi_;
    QSize size_;
    mutable tRecordingPaintEngine engine_;
};
