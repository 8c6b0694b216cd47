#pragma once
// The preview surface of the page printer: a scroll box showing the engine's current page on a
// sheet of paper at a zoom, with a shadow, an optional gradient background and the margins.
// Everything about the document lives in the engine (Engine()); this widget only shows it.

#include <QColor>
#include <QScrollArea>
#include <memory>

#include "printing/tPagePrinterEngine.h"

class QPainter;

enum tZoomLocation { zlTopLeft, zlTopCenter, zlCenter };

class TPagePrinter : public QScrollArea {
    Q_OBJECT
  public:
    explicit TPagePrinter(QWidget* parent = nullptr, tGeometrySource source = {});
    ~TPagePrinter() override;

    tPagePrinterEngine& Engine() { return *engine_; }
    const tPagePrinterEngine& Engine() const { return *engine_; }

    int ZoomPercent() const { return zoomPercent_; }
    // Kept within 10 % to 900 %.
    void SetZoomPercent(int percent);
    tZoomLocation ZoomLocation() const { return zoomLocation_; }
    void SetZoomLocation(tZoomLocation location);
    QColor ShadowColor() const { return shadowColour_; }
    void SetShadowColor(QColor colour);
    int ShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int offset);
    bool GradientBackground() const { return gradient_; }
    void SetGradientBackground(bool on);
    bool ShowMargins() const { return showMargins_; }
    void SetShowMargins(bool on);
    // The background around the page (the gradient's end colour).
    QColor Color() const { return colour_; }
    void SetColor(QColor colour);

    void ZoomToWholePage();
    void ZoomToPageWidth();
    void ZoomToPageHeight();

    // The paper on screen at the current zoom, in screen pixels.
    QSize PreviewPageSize() const;
    // A length in the engine's unit on the preview.
    int UnitsToPreview(double value) const;
    // Paints the preview into an area of the given size (the paint box's paint handler).
    void PaintPreview(QPainter& painter, QSize area) const;
    // Re-lays out the scroll area and repaints (after a zoom, page or contents change).
    void UpdatePreview();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    double ScreenDpi() const;
    // The zoom at which a page length (in the engine's unit) fills a window extent.
    int ZoomFor(int extent, double pageLength) const;

    std::unique_ptr<tPagePrinterEngine> engine_;
    QWidget* paintBox_;
    int zoomPercent_ = 25;
    tZoomLocation zoomLocation_ = zlTopLeft;
    QColor shadowColour_;
    int shadowOffset_ = 5;
    bool gradient_ = false;
    bool showMargins_ = false;
    QColor colour_;
};
