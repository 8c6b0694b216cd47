/*
 * Records a page as a list of text, line and fill operations in layout pixels, then replays them
 * in the order added on any painter at a given scale. Fonts are stored once in a table shared
 * through a shared_ptr and referred to by index.
 */
#include "printing/RecordedPage.h"

#include <QPainter>
#include <QPen>
#include <utility>

// Fonts are only ever appended, so an index once handed out stays valid for every page sharing the
// table.
int tFontTable::IndexOf(const QFont& font) {
    // Documents use a handful of fonts; a linear search beats hashing QFont.
    for (std::size_t i = 0; i < fonts_.size(); i++) {
        if (fonts_[i] == font) {
            return static_cast<int>(i);
        }
    }
    fonts_.push_back(font);
    return static_cast<int>(fonts_.size() - 1);
}

tRecordedPage::tRecordedPage(std::shared_ptr<tFontTable> fonts, QSize size)
    : fonts_(std::move(fonts)), size_(size) {}

void tRecordedPage::AddText(QPoint baseline, int font, QColor colour, const QString& text) {
    tOp op;
    op.Kind = tKind::Text;
    op.Font = font;
    // Colours are stored as packed ARGB, alpha included.
    op.Colour = colour.rgba();
    op.A = baseline;
    op.Text = text;
    ops_.push_back(std::move(op));
}

void tRecordedPage::AddLine(QPoint from, QPoint to, int penWidth, QColor colour) {
    tOp op;
    op.Kind = tKind::Line;
    op.PenWidth = penWidth;
    op.Colour = colour.rgba();
    op.A = from;
    op.B = to;
    ops_.push_back(std::move(op));
}

void tRecordedPage::AddFill(const QRect& rect, QColor colour) {
    tOp op;
    op.Kind = tKind::Fill;
    op.Colour = colour.rgba();
    op.A = rect.topLeft();
    // B is the exclusive bottom-right corner: a 10×5 rect at (0,0) stores (10,5), and RenderPage
    // subtracts one to rebuild the same rect.
    op.B = QPoint(rect.x() + rect.width(), rect.y() + rect.height());
    ops_.push_back(std::move(op));
}

std::size_t tRecordedPage::MemoryBytes() const {
    // An estimate: the operation vector's reserved capacity, plus each non-empty text's buffer and
    // 16 bytes per string; fonts in the shared table are not counted.
    std::size_t bytes = sizeof *this + ops_.capacity() * sizeof(tOp);
    for (const tOp& op : ops_) {
        if (!op.Text.isEmpty()) {
            bytes += static_cast<std::size_t>(op.Text.capacity()) * sizeof(QChar) + 16;
        }
    }
    return bytes;
}

void RenderPage(QPainter& painter, const tRecordedPage& page, double scale) {
    painter.save();
    // Scaling once here lets every recorded coordinate stay in layout pixels.
    painter.scale(scale, scale);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The font is set only when it differs from the last one, which skips redundant setFont calls
    // across consecutive text runs.
    int currentFont = -1;
    for (const tRecordedPage::tOp& op : page.Ops()) {
        switch (op.Kind) {
            case tRecordedPage::tKind::Text:
                if (op.Font != currentFont) {
                    painter.setFont(page.Fonts().At(op.Font));
                    currentFont = op.Font;
                }
                painter.setPen(QColor::fromRgba(op.Colour));
                painter.drawText(op.A, op.Text);
                break;
            case tRecordedPage::tKind::Line: {
                QPen pen(QColor::fromRgba(op.Colour));
                pen.setWidth(op.PenWidth);
                // A zero width stays one device pixel at every scale, as on the printer.
                pen.setCosmetic(op.PenWidth == 0);
                // Flat caps keep a line from extending half the pen width beyond its end points.
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.drawLine(op.A, op.B);
                break;
            }
            case tRecordedPage::tKind::Fill:
                painter.fillRect(QRect(op.A, op.B - QPoint(1, 1)), QColor::fromRgba(op.Colour));
                break;
        }
    }
    painter.restore();
}
