#pragma once
// One laid-out page as a short display list in page pixels (the printer's resolution): text runs,
// lines and filled rectangles. A page is replayed by RenderPage at any scale, so the preview, the
// printer and PDF draw the very same runs. (A QPicture would record fonts in its own 96-dpi device
// space and rescale them on replay; this list keeps the fonts exactly as they were measured.)

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

// The fonts of a document, shared by its pages: text runs refer to them by index.
class tFontTable {
  public:
    int IndexOf(const QFont& font);
    const QFont& At(int index) const { return fonts_[static_cast<std::size_t>(index)]; }
    std::size_t Size() const { return fonts_.size(); }

  private:
    std::vector<QFont> fonts_;
};

class tRecordedPage {
  public:
    enum class tKind : unsigned char { Text, Line, Fill };
    struct tOp {
        tKind Kind = tKind::Text;
        int Font = 0;      // text: index into the font table
        int PenWidth = 0;  // line: 0 is a hairline
        QRgb Colour = 0;   // text and line colour, fill colour
        QPoint A;          // text: left end of the baseline; line: start; fill: top left
        QPoint B;          // line: end; fill: bottom right (exclusive)
        QString Text;
    };

    tRecordedPage(std::shared_ptr<tFontTable> fonts, QSize size);

    void AddText(QPoint baseline, int font, QColor colour, const QString& text);
    void AddLine(QPoint from, QPoint to, int penWidth, QColor colour);
    void AddFill(const QRect& rect, QColor colour);

    const std::vector<tOp>& Ops() const { return ops_; }
    const tFontTable& Fonts() const { return *fonts_; }
    // The page's own area, from the printable corner to the paper's right and bottom edges.
    QSize Size() const { return size_; }
    // Bytes held by this page (not the shared font table).
    std::size_t MemoryBytes() const;

  private:
    std::shared_ptr<tFontTable> fonts_;
    QSize size_;
    std::vector<tOp> ops_;
};

// Draws a page at scale (device pixels per page pixel), the painter's origin at the printable
// corner. The preview, the printer and PDF all draw through here.
void RenderPage(QPainter& painter, const tRecordedPage& page, double scale);
