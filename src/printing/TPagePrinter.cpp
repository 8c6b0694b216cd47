/*
 * A scroll area that shows the engine's current page at a zoom, painted by a private paint box
 * through PaintPreview. The box is sized to the page plus its shadow border, or to the viewport
 * when that is larger. Changes that alter the page's size (zoom, shadow offset, a resize, or the
 * engine showing a page) go through UpdatePreview, which resizes the box and sets the scroll bars
 * for the zoom location; colour-only settings just repaint. Engine lengths reach the screen
 * through inches, the screen's logical dpi and the zoom, and the page's printer pixels are scaled
 * by screen dpi times zoom over printer dpi.
 */
#include "printing/TPagePrinter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 900;

// The paint box fills the scroll area's contents and paints through its owner.
class TPreviewPaintBox : public QWidget {
  public:
    // Created without a parent; setWidget in the owner's constructor reparents it into the scroll
    // area, which then owns it.
    explicit TPreviewPaintBox(TPagePrinter& owner) : QWidget(nullptr), owner_(owner) {
        setObjectName("PaintBox");
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_.PaintPreview(painter, size());
    }

  private:
    TPagePrinter& owner_;
};

}  // namespace

TPagePrinter::TPagePrinter(QWidget* parent, tGeometrySource source)
    : QScrollArea(parent),
      engine_(std::make_unique<tPagePrinterEngine>(std::move(source))),
      paintBox_(new TPreviewPaintBox(*this)),
      shadowColour_(palette().color(QPalette::Dark)),
      colour_(palette().color(QPalette::Window)) {
    setObjectName("TPagePrinter");
    setWidget(paintBox_);
    setWidgetResizable(false);
    // The engine refreshes the preview whenever it shows a page; the destructor clears this
    // callback before the engine member is destroyed.
    engine_->SetOnShowPage([this] { UpdatePreview(); });
    UpdatePreview();
}

TPagePrinter::~TPagePrinter() {
    engine_->SetOnShowPage({});
}

void TPagePrinter::SetZoomPercent(int percent) {
    // 5 becomes 10 and 1000 becomes 900.
    zoomPercent_ = std::clamp(percent, kMinZoom, kMaxZoom);
    UpdatePreview();
}

void TPagePrinter::SetZoomLocation(tZoomLocation location) {
    zoomLocation_ = location;
    UpdatePreview();
}

void TPagePrinter::SetShadowColor(QColor colour) {
    shadowColour_ = colour;
    paintBox_->update();
}

void TPagePrinter::SetShadowOffset(int offset) {
    // A negative offset is taken as no shadow.
    shadowOffset_ = std::max(offset, 0);
    UpdatePreview();
}

void TPagePrinter::SetGradientBackground(bool on) {
    gradient_ = on;
    paintBox_->update();
}

void TPagePrinter::SetShowMargins(bool on) {
    showMargins_ = on;
    paintBox_->update();
}

void TPagePrinter::SetColor(QColor colour) {
    colour_ = colour;
    paintBox_->update();
}

double TPagePrinter::ScreenDpi() const {
    const int dpi = logicalDpiX();
    // A logical dpi of zero or less falls back to 96.
    return dpi > 0 ? dpi : 96.0;
}

QSize TPagePrinter::PreviewPageSize() const {
    const tPrinterGeometry& g = engine_->Geometry();
    const tMeasureUnit unit = engine_->MeasureUnit();
    // An 8.5 in page at 96 dpi and 25 % is 816 × 0.25 = 204 px wide.
    const double scale = ScreenDpi() * zoomPercent_ / 100.0;
    return QSize(static_cast<int>(std::lround(UnitsToInches(g.PageWidth, unit) * scale)),
                 static_cast<int>(std::lround(UnitsToInches(g.PageHeight, unit) * scale)));
}

int TPagePrinter::UnitsToPreview(double value) const {
    // Rounded to whole screen pixels at 100 % first, then scaled: a 1 in margin at 96 dpi and 25 %
    // is 96, then 24.
    const double screen =
        std::nearbyint(ScreenDpi() * UnitsToInches(value, engine_->MeasureUnit()));
    return static_cast<int>(std::lround(screen * zoomPercent_ / 100.0));
}

void TPagePrinter::UpdatePreview() {
    const QSize page = PreviewPageSize();
    // One pixel of frame plus the shadow on each side: the default offset of 5 gives 12.
    const int border = 2 * (shadowOffset_ + 1);
    const QSize wanted(page.width() + border, page.height() + border);
    const QSize client = viewport()->size();
    // The box is never smaller than the viewport, so PaintPreview can centre the page in it.
    paintBox_->resize(std::max(wanted.width(), client.width()),
                      std::max(wanted.height(), client.height()));
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    switch (zoomLocation_) {
        case zlTopLeft:
            h->setValue(0);
            v->setValue(0);
            break;
        case zlTopCenter:
            // The midpoint of the scroll range centres the view horizontally.
            h->setValue((h->maximum() + h->minimum()) / 2);
            v->setValue(0);
            break;
        case zlCenter:
            h->setValue((h->maximum() + h->minimum()) / 2);
            v->setValue((v->maximum() + v->minimum()) / 2);
            break;
    }
    paintBox_->update();
}

void TPagePrinter::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    UpdatePreview();
}

int TPagePrinter::ZoomFor(int extent, double pageLength) const {
    // The window less its frame, a scroll bar and the shadow on both sides.
    const int available = extent - 2 * frameWidth() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                          2 * (shadowOffset_ + 1);
    const double pagePixels = UnitsToInches(pageLength, engine_->MeasureUnit()) * ScreenDpi();
    // The negated test also catches NaN, keeping the current zoom for a zero or bad page length.
    if (!(pagePixels > 0)) {
        return zoomPercent_;
    }
    // 669 px over an 816 px page is 81.98, truncated to 81 % so the page never overflows.
    const double zoom = std::trunc(available * 100.0 / pagePixels);
    // A window too small for a readable page still gets one.
    return static_cast<int>(std::clamp(zoom, double(kMinZoom), double(kMaxZoom)));
}

void TPagePrinter::ZoomToPageWidth() {
    SetZoomPercent(ZoomFor(width(), engine_->Geometry().PageWidth));
}

void TPagePrinter::ZoomToPageHeight() {
    SetZoomPercent(ZoomFor(height(), engine_->Geometry().PageHeight));
}

void TPagePrinter::ZoomToWholePage() {
    const QSize page = PreviewPageSize();
    // At least 1, so the ratio below never divides by zero.
    const double clientW = std::max(1, width() - 2 * frameWidth());
    const double clientH = std::max(1, height() - 2 * frameWidth());
    // Fits the width when the page is relatively wider than the window: a 204 × 264 page in an 800
    // × 400 window fits the height.
    if (page.height() > 0 && double(page.width()) / page.height() > clientW / clientH) {
        ZoomToPageWidth();
    } else {
        ZoomToPageHeight();
    }
}

void TPagePrinter::PaintPreview(QPainter& painter, QSize area) const {
    if (gradient_) {
        // Black at the top to the background colour at the bottom; one row needs no blend.
        const int n = std::max(area.height() - 1, 1);
        for (int i = 0; i < area.height(); i++) {
            const auto blend = [&](int c) { return c * i / n; };
            painter.fillRect(
                0, i, area.width(), 1,
                QColor(blend(colour_.red()), blend(colour_.green()), blend(colour_.blue())));
        }
    } else {
        painter.fillRect(QRect(QPoint(0, 0), area), colour_);
    }
    const QSize page = PreviewPageSize();
    const int w = page.width();
    const int h = page.height();
    const int x0 = (area.width() - w) / 2;
    const int y0 = (area.height() - h) / 2;
    const int s = shadowOffset_;
    if (s > 0) {
        // The shadow strips lie right of and below the paper, shifted by s, so the top-right and
        // bottom-left corners stay clear.
        painter.fillRect(x0 + w, y0 + s, s, h, shadowColour_);
        painter.fillRect(x0 + s, y0 + h, w, s, shadowColour_);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(x0, y0, w, h);
    const int pageNumber = engine_->PageNumber();
    // Contents are drawn only for an existing page and not while the engine is printing; otherwise
    // an empty sheet shows.
    if (pageNumber >= 1 && pageNumber <= engine_->PageCount() && !engine_->Printing()) {
        const tPrinterGeometry& g = engine_->Geometry();
        // Screen pixels per printer pixel: 96 dpi at 25 % on a 600 dpi printer gives 0.04.
        const double scale = ScreenDpi() * zoomPercent_ / 100.0 / engine_->Dpi();
        painter.save();
        // Clipped inside the black border so no run spills onto the frame or shadow.
        painter.setClipRect(x0 + 1, y0 + 1, w - 1, h - 1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Moves the origin to the printable corner, the paper's offsets plus 1 px of border, where
        // RenderPage expects it.
        painter.translate(x0 + UnitsToPreview(g.OffsetLeft) + 1,
                          y0 + UnitsToPreview(g.OffsetTop) + 1);
        RenderPage(painter, engine_->Page(pageNumber), scale);
        painter.restore();
    }
    if (showMargins_) {
        QPen pen(QColor(0xC0, 0xC0, 0xC0));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int left = UnitsToPreview(engine_->MarginLeft());
        const int top = UnitsToPreview(engine_->MarginTop());
        const int right = UnitsToPreview(engine_->MarginRight());
        const int bottom = UnitsToPreview(engine_->MarginBottom());
        // Margins are measured from the paper's edge, not from the printable corner.
        painter.drawRect(x0 + left, y0 + top, w - left - right, h - top - bottom);
    }
}
