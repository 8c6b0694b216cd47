/*
 * Records a document as pages of text, line and fill items in pixels at the printer's resolution,
 * or, in text mode, as plain text lines that EndDoc saves to fileName_ when printing to a file.
 * Setters fix the layout first: margins, fonts, line spacing and header, footer and table formats.
 * Setters that change the page refuse while a document is open. BeginDoc re-reads the printer and
 * opens page 1. StartPage writes the header, footer and borders of each page. WriteLine, WriteRows
 * and WriteCells move curY_ down by lineHeight_, and NewLine or NewPage starts a new page when a
 * line no longer fits. EndDoc closes the document, and Print or RunJob sends the recorded pages to
 * a printer, a PDF file or a caller's target.
 */
#include "printing/tPagePrinterEngine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Clock.h"
#include "model/Errors.h"
#include "model/Prompts.h"
#include "model/SafeFile.h"
#include "platform/TextCodec.h"
#include "printing/CellTokens.h"
#include "printing/FriendlyFormat.h"
#include "printing/PrintErrors.h"
#include "printing/PrintTarget.h"
#include "printing/TPPPrnPrgDlg.h"
#include "printing/TextBreak.h"
#include "widgets/WidgetPrompts.h"

namespace {

// Builds the time from the fields of the application clock, so page tokens and friendly headers
// and footers all take their time from that clock.
QDateTime Now() {
    const tLocalTime now = ClockNow();
    return QDateTime(QDate(now.Year, now.Month, now.Day), QTime(now.Hour, now.Minute, now.Second));
}

// Chooses 12- or 24-hour from the locale's short format. A short format containing "ap" gives
// "3:05:09 PM"; any other gives "15:05:09".
QString LongTimeText(const QTime& time) {
    // The locale's long format adds a time zone, which the page has no use for.
    const bool twelveHour =
        QLocale().timeFormat(QLocale::ShortFormat).contains("ap", Qt::CaseInsensitive);
    return QLocale().toString(time, twelveHour ? "h:mm:ss AP" : "HH:mm:ss");
}

}  // namespace

// What StartPage keeps aside while it writes the header and footer.
struct tPagePrinterEngine::tSavedState {
    // Position and line count are put back after the header and footer, so the body continues at
    // the top of the text area with its own table format, grid and fonts.
    int CurX, CurY, LineNumber;
    QString TableFormat;
    bool TableGrid;
    tPrinterFont Font;
    bool AutoHeader, AutoFooter;
    QFont CanvasFont;  // with a row's style prefix, when a page breaks inside that row
    QColor CanvasColour;
};

// An empty source means the application's printer, whose orientation is read too. RefreshGeometry
// must run before the margins, which start at the printer's offsets: the lowest value SetMargin
// allows.
tPagePrinterEngine::tPagePrinterEngine(tGeometrySource source)
    : source_(std::move(source)),
      unit_(LocaleMeasureUnit()),
      fonts_(std::make_shared<tFontTable>()) {
    if (!source_) {
        source_ = ApplicationPrinterGeometry;
        orientation_ = ApplicationPrinterOrientation();
    }
    // The header and footer start in the body font.
    headerFont_ = footerFont_ = font_;
    RefreshGeometry();
    // The bottom margin starts at OffsetTop and the right one at OffsetLeft, matching the range
    // SetMargin clamps to.
    marginTop_ = marginBottom_ = geometry_.OffsetTop;
    marginLeft_ = marginRight_ = geometry_.OffsetLeft;
    ApplyFont(font_);
}

tPagePrinterEngine::~tPagePrinterEngine() = default;

// ---- properties

void tPagePrinterEngine::SetHeaderFormat(const QString& format) {
    // Formats are normalized with the separator and default column width in force when they are
    // set.
    headerFormat_ = NormalizeFormat(format, separator_, defaultColWidth_);
}

void tPagePrinterEngine::SetFooterFormat(const QString& format) {
    footerFormat_ = NormalizeFormat(format, separator_, defaultColWidth_);
}

void tPagePrinterEngine::SetTableFormat(const QString& format) {
    tableFormat_ = NormalizeFormat(format, separator_, defaultColWidth_);
}

// RebuildFriendly parses the friendly text with the current clock, file name and printable width,
// and replaces header_ and headerFormat_ with the result.
void tPagePrinterEngine::SetFriendlyHeader(const QString& friendly) {
    friendlyHeader_ = friendly;
    RebuildFriendly();
}

void tPagePrinterEngine::SetFriendlyFooter(const QString& friendly) {
    friendlyFooter_ = friendly;
    RebuildFriendly();
}

// Called on each friendly setter and from UpdatePageSetup, so at every BeginDoc. Dates and times
// are those of that moment and are not renewed per page. Worked example: printable width 8.0 in,
// offset 0.25 in, margins 1.0 in each, gives 8.0 - 0.75 - 0.75 = 6.5 in.
void tPagePrinterEngine::RebuildFriendly() {
    const QDateTime now = Now();
    tFriendlyValues values;
    values.ShortDate = QLocale().toString(now.date(), QLocale::ShortFormat);
    values.LongDate = QLocale().toString(now.date(), QLocale::LongFormat);
    values.ShortTime = QLocale().toString(now.time(), QLocale::ShortFormat);
    values.LongTime = LongTimeText(now.time());
    values.FileName = fileName_;
    const double printable = geometry_.PrintableWidth() - (marginLeft_ - geometry_.OffsetLeft) -
                             (marginRight_ - geometry_.OffsetLeft);
    // An empty friendly text leaves the header or footer as set directly.
    if (!friendlyHeader_.isEmpty()) {
        const tFriendlyResult result =
            ParseFriendlyFormat(friendlyHeader_, separator_, printable, values);
        header_ = result.Row;
        headerFormat_ = result.Format;
    }
    if (!friendlyFooter_.isEmpty()) {
        const tFriendlyResult result =
            ParseFriendlyFormat(friendlyFooter_, separator_, printable, values);
        footer_ = result.Row;
        footerFormat_ = result.Format;
    }
}

// With an auto flag on, the header or footer font follows the body font. ApplyFont updates the
// canvas font, metrics and line height at once.
void tPagePrinterEngine::SetFont(const tPrinterFont& font) {
    font_ = font;
    if (autoHeaderFont_) {
        headerFont_ = font;
    }
    if (autoFooterFont_) {
        footerFont_ = font;
    }
    ApplyFont(font_);
}

// Turning the flag on copies the current body font. Turning it off keeps the header font as it is.
void tPagePrinterEngine::SetAutoHeaderFont(bool on) {
    autoHeaderFont_ = on;
    if (on) {
        headerFont_ = font_;
    }
}

void tPagePrinterEngine::SetAutoFooterFont(bool on) {
    autoFooterFont_ = on;
    if (on) {
        footerFont_ = font_;
    }
}

// Infinite or NaN widths become 0.
void tPagePrinterEngine::SetDefaultColWidth(double width) {
    defaultColWidth_ = std::isfinite(width) ? width : 0.0;
}

// Converts every stored length to the new unit. Going to millimetres multiplies by 25.4, so a 1 in
// margin becomes 25.4 mm; going to inches divides. UpdatePageSetup runs before the formats are
// scaled: its RebuildFriendly rebuilds friendly formats in the new unit, which is why only formats
// without friendly text are scaled here.
void tPagePrinterEngine::SetMeasureUnit(tMeasureUnit unit) {
    if (unit == unit_) {
        return;
    }
    const double factor = unit == muMillimeters ? 25.4 : 1.0 / 25.4;
    unit_ = unit;
    marginTop_ *= factor;
    marginBottom_ *= factor;
    marginLeft_ *= factor;
    marginRight_ *= factor;
    pageBorderOffset_ *= factor;
    const double oldDefault = defaultColWidth_;
    defaultColWidth_ *= factor;
    UpdatePageSetup();
    if (friendlyFooter_.isEmpty()) {
        footerFormat_ = ScaleFormatWidths(footerFormat_, separator_, oldDefault, factor);
    }
    if (friendlyHeader_.isEmpty()) {
        headerFormat_ = ScaleFormatWidths(headerFormat_, separator_, oldDefault, factor);
    }
    tableFormat_ = ScaleFormatWidths(tableFormat_, separator_, oldDefault, factor);
}

// Throws EPagePrinter with the given message while a document is open.
void tPagePrinterEngine::RefuseWhilePrinting(const char* message) const {
    if (printing_) {
        throw EPagePrinter(message);
    }
}

// Clamps to [offset, page size - offset]. Page 11 in with offset 0.5 allows 0.5 to 10.5, so 12
// becomes 10.5. A non-finite value becomes the offset. std::max keeps the upper bound at least the
// lower one, as std::clamp requires.
void tPagePrinterEngine::SetMargin(double& margin, double value, bool vertical,
                                   const char* refusal) {
    RefuseWhilePrinting(refusal);
    // From the side's offset to the page less the opposite side's offset (the same size).
    const double low = vertical ? geometry_.OffsetTop : geometry_.OffsetLeft;
    const double high = (vertical ? geometry_.PageHeight : geometry_.PageWidth) - low;
    margin = std::isfinite(value) ? std::clamp(value, low, std::max(high, low)) : low;
    ShowPageChanged();
}

void tPagePrinterEngine::SetMarginTop(double value) {
    SetMargin(marginTop_, value, true, "Unable to change top margin while printing");
}

void tPagePrinterEngine::SetMarginBottom(double value) {
    SetMargin(marginBottom_, value, true, "Unable to change bottom margin while printing");
}

void tPagePrinterEngine::SetMarginLeft(double value) {
    SetMargin(marginLeft_, value, false, "Unable to change left margin while printing");
}

void tPagePrinterEngine::SetMarginRight(double value) {
    SetMargin(marginRight_, value, false, "Unable to change right margin while printing");
}

// Geometry is re-read at once. The margins are only clamped into it again at the next
// UpdatePageSetup, for example at BeginDoc.
void tPagePrinterEngine::SetOrientation(tPrintOrientation orientation) {
    RefuseWhilePrinting("Unable to change orientation while printing");
    orientation_ = orientation;
    RefreshGeometry();
    ShowPageChanged();
}

// Changes only the line height; the font stays.
void tPagePrinterEngine::SetLineSpacing(tLineSpacing spacing) {
    lineSpacing_ = spacing;
    RecomputeLineHeight();
}

// An empty source falls back to the application printer. UpdatePageSetup then re-reads geometry
// and re-clamps the margins, unless a document is open.
void tPagePrinterEngine::SetGeometrySource(tGeometrySource source) {
    source_ = source ? std::move(source) : tGeometrySource(ApplicationPrinterGeometry);
    UpdatePageSetup();
}

// A source reporting no resolution gets 300 dpi, so font sizes and borders have a positive
// resolution to scale by.
void tPagePrinterEngine::RefreshGeometry() {
    geometry_ = source_(orientation_, unit_);
    if (geometry_.Dpi <= 0) {
        geometry_.Dpi = 300;
    }
}

// Skipped while printing, so recorded pages keep one page size. Setting each margin to itself
// clamps it into the new geometry. ApplyFont rebuilds the recording font for a possibly new Dpi.
void tPagePrinterEngine::UpdatePageSetup() {
    if (printing_) {
        return;
    }
    RefreshGeometry();
    SetMarginLeft(marginLeft_);
    SetMarginTop(marginTop_);
    SetMarginRight(marginRight_);
    SetMarginBottom(marginBottom_);
    ApplyFont(font_);
    RebuildFriendly();
}

// The range is kept as from <= to, with a "to" of 0 left as is. SetFromPage(5) with "to" 3 raises
// "to" to 5.
void tPagePrinterEngine::SetFromPage(int page) {
    fromPage_ = std::max(page, 0);
    if (toPage_ != 0 && fromPage_ > toPage_) {
        toPage_ = fromPage_;
    }
}

// SetToPage(2) with "from" 4 lowers "from" to 2, and SetToPage(0) sets "from" to 0 as well.
void tPagePrinterEngine::SetToPage(int page) {
    toPage_ = std::max(page, 0);
    if (toPage_ < fromPage_) {
        fromPage_ = toPage_;
    }
}

void tPagePrinterEngine::SetPrintToFile(bool on) {
    RefuseWhilePrinting("Can't change PrintToFile while printing");
    printToFile_ = on;
}

void tPagePrinterEngine::SetFileName(const QString& name) {
    RefuseWhilePrinting("Can't change FileName while printing");
    // Surrounding whitespace is dropped from the name.
    fileName_ = name.trimmed();
}

// ---- fonts and geometry

QFont tPagePrinterEngine::RecordingFont(const QFont& font) const {
    // Turns the point size into a pixel size at Dpi(): 10 pt at 300 dpi is 10 * 300 / 72 = 41.67,
    // rounded to 42 px. A font sized in pixels is read at 96 dpi first, so 16 px is 12 pt and
    // becomes 50 px. The result is at least 1 px.
    QFont recording(font);
    double points = font.pointSizeF();
    if (points <= 0) {
        // A font given in screen pixels: 96 to the inch.
        points = font.pixelSize() * 72.0 / 96.0;
    }
    recording.setPixelSize(std::max(1, static_cast<int>(std::lround(points * Dpi() / 72.0))));
    // Unhinted outlines measure the same in the preview, the PDF and on paper.
    recording.setHintingPreference(QFont::PreferNoHinting);
    return recording;
}

// Keeps the source font, so StartPage can restore it, and the recording font with its metrics. It
// also keeps the font's index in the font table the pages share, which recorded text items refer
// to.
void tPagePrinterEngine::SetCanvasFont(const QFont& font, QColor colour) {
    canvasSource_ = font;
    canvasFont_ = RecordingFont(font);
    canvasColour_ = colour;
    metrics_.emplace(canvasFont_);
    canvasFontIndex_ = fonts_->IndexOf(canvasFont_);
}

// fontHeight_ is the recording font's pixel size, the base of every line height.
void tPagePrinterEngine::ApplyFont(const tPrinterFont& font) {
    SetCanvasFont(font.Font, font.Colour);
    fontHeight_ = canvasFont_.pixelSize();
    RecomputeLineHeight();
}

// Uses integer arithmetic: h = 42 gives 21, 42, 52, 63 or 84 for half, single, one and a quarter,
// one and a half and double spacing.
void tPagePrinterEngine::RecomputeLineHeight() {
    const int h = fontHeight_;
    switch (lineSpacing_) {
        case lsHalfSpace:
            lineHeight_ = h / 2;
            break;
        case lsSingleSpace:
            lineHeight_ = h;
            break;
        case lsSingleAndAQuarter:
            lineHeight_ = h + h / 4;
            break;
        case lsSingleAndAHalf:
            lineHeight_ = h + h / 2;
            break;
        case lsDoubleSpace:
            lineHeight_ = 2 * h;
            break;
    }
    // A line always advances, so page breaks always come.
    lineHeight_ = std::max(lineHeight_, 1);
}

// Scales the font's leading like the line height: leading 4 gives 2, 4, 5, 6 or 8. A negative
// leading counts as 0. DrawCellGrid raises each grid box by this amount.
int tPagePrinterEngine::ExternalLeading() const {
    const double e = std::max(0.0, metrics_->leading());
    switch (lineSpacing_) {
        case lsHalfSpace:
            return static_cast<int>(e) / 2;
        case lsSingleSpace:
            return static_cast<int>(e);
        case lsSingleAndAQuarter:
            return static_cast<int>(std::nearbyint(1.25 * e));
        case lsSingleAndAHalf:
            return static_cast<int>(std::nearbyint(1.5 * e));
        case lsDoubleSpace:
            return 2 * static_cast<int>(e);
    }
    return 0;
}

// The 1e-6 keeps a width like 100.0000001 from rounding up to 101. An empty text is 0 wide.
int tPagePrinterEngine::MeasureText(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    return static_cast<int>(std::ceil(metrics_->horizontalAdvance(text) - 1e-6));
}

// Margins in pixels are measured from the printable area's origin, so the unprintable offset is
// taken off first. The right and bottom margins subtract OffsetLeft and OffsetTop.
int tPagePrinterEngine::LeftMarginPx() const {
    return UnitsToPixelsX(marginLeft_ - geometry_.OffsetLeft);
}

int tPagePrinterEngine::TopMarginPx() const {
    return UnitsToPixelsY(marginTop_ - geometry_.OffsetTop);
}

int tPagePrinterEngine::RightMarginPx() const {
    return UnitsToPixelsX(marginRight_ - geometry_.OffsetLeft);
}

int tPagePrinterEngine::BottomMarginPx() const {
    return UnitsToPixelsY(marginBottom_ - geometry_.OffsetTop);
}

// At 300 dpi, a printable width of 8 in is 2400 px; margins of 1 in with a 0.25 in offset take 225
// px each, which leaves 1950.
int tPagePrinterEngine::LineWidth() const {
    return UnitsToPixelsX(geometry_.PrintableWidth()) - LeftMarginPx() - RightMarginPx();
}

int tPagePrinterEngine::TextHeight() const {
    return UnitsToPixelsY(geometry_.PrintableHeight()) - TopMarginPx() - BottomMarginPx();
}

// The page measured from the printable origin to the far edges, in pixels.
QSize tPagePrinterEngine::PageSizePx() const {
    return QSize(UnitsToPixelsX(geometry_.PageWidth - geometry_.OffsetLeft),
                 UnitsToPixelsY(geometry_.PageHeight - geometry_.OffsetTop));
}

// ---- document

void tPagePrinterEngine::BeginDoc() {
    // Re-reads the printer before checking for room. The throw comes before printing_ is set, so a
    // refused document leaves the engine idle. Earlier pages are discarded. In text mode no page
    // is recorded, only text.
    UpdatePageSetup();
    if (LineWidth() < 1 || TextHeight() < 1) {
        throw EPagePrinter("The margins leave no room to print");
    }
    printing_ = true;
    pages_.clear();
    page_ = nullptr;
    textLine_.clear();
    textOut_.clear();
    if (!printToFile_) {
        AddPage();
    }
    pageNumber_ = 1;
    StartPage();
}

// Pages share one font table. page_ points at the newest page, which pages_ owns.
void tPagePrinterEngine::AddPage() {
    pages_.push_back(std::make_unique<tRecordedPage>(fonts_, PageSizePx()));
    page_ = pages_.back().get();
}

// The background fill covers the text area grown by the border offset g on each side. White needs
// no fill.
void tPagePrinterEngine::StartPage() {
    curX_ = curY_ = lineNumber_ = 0;
    const int lm = LeftMarginPx();
    const int tm = TopMarginPx();
    const int w = LineWidth();
    const int h = TextHeight();
    const int g = UnitsToPixelsX(pageBorderOffset_);
    if (!TextMode() && pageBackground_.isValid() && pageBackground_ != QColor(Qt::white)) {
        page_->AddFill(QRect(QPoint(lm - g, tm - g), QPoint(lm + w + g - 1, tm + h + g - 1)),
                       pageBackground_);
    }
    // A text file has no margins to put a header or footer in.
    if (!TextMode() && (!header_.isEmpty() || !footer_.isEmpty())) {
        // SetFont(headerFont_) with the auto flags on would copy the header font into footerFont_,
        // so the flags are switched off first. Header cells get no grid. headerInProgress_ keeps
        // NewLine from breaking the page and WriteRows from adding lines.
        const tSavedState saved{curX_,         curY_,        lineNumber_,     tableFormat_,
                                tableGrid_,    font_,        autoHeaderFont_, autoFooterFont_,
                                canvasSource_, canvasColour_};
        tableGrid_ = false;
        autoHeaderFont_ = autoFooterFont_ = false;
        headerInProgress_ = true;
        if (!header_.isEmpty()) {
            SetFont(headerFont_);
            // Centres the header line in the band above the text area; with a top border that band
            // ends at the border. curY_ counts from the text area's top, hence the marginTop
            // subtraction. At 300 dpi, a margin of 300 px, an offset of 75 px and a line of 50 px
            // give (300 - 50) / 2 - 300 = -175, with tm + curY_ = 50. The clamp keeps the header
            // inside the printable area.
            const int band = (pageBorders_ & pbTop) != 0
                                 ? UnitsToPixelsY(marginTop_ - pageBorderOffset_)
                                 : UnitsToPixelsY(marginTop_);
            curY_ = (band - lineHeight_) / 2 - UnitsToPixelsY(marginTop_);
            if (tm + curY_ < 0) {
                curY_ = -tm;
            }
            WriteCells(SplitRow(header_, separator_),
                       ParseColumnFormat(headerFormat_, separator_, defaultColWidth_), true, true);
        }
        if (!footer_.isEmpty()) {
            SetFont(footerFont_);
            // The footer is centred in the band below the text area (height h). It is then moved
            // up, if needed, so its line ends inside the printable height.
            if ((pageBorders_ & pbBottom) != 0) {
                curY_ = UnitsToPixelsY(pageBorderOffset_) + h +
                        (UnitsToPixelsY(marginBottom_ - pageBorderOffset_) - lineHeight_) / 2;
            } else {
                curY_ = h + (UnitsToPixelsY(marginBottom_) - lineHeight_) / 2;
            }
            const int printableHeight = UnitsToPixelsY(geometry_.PrintableHeight());
            if (tm + curY_ + lineHeight_ > printableHeight) {
                curY_ = printableHeight - tm - lineHeight_;
            }
            WriteCells(SplitRow(footer_, separator_),
                       ParseColumnFormat(footerFormat_, separator_, defaultColWidth_), true, true);
        }
        // The saved canvas font is restored after SetFont, so a style prefix active when the page
        // broke inside a row stays in force. The auto flags come back last, so restoring the body
        // font does not overwrite the header and footer fonts.
        headerInProgress_ = false;
        tableFormat_ = saved.TableFormat;
        tableGrid_ = saved.TableGrid;
        SetFont(saved.Font);
        SetCanvasFont(saved.CanvasFont, saved.CanvasColour);
        autoHeaderFont_ = saved.AutoHeader;
        autoFooterFont_ = saved.AutoFooter;
        curX_ = saved.CurX;
        curY_ = saved.CurY;
        lineNumber_ = saved.LineNumber;
    }
    // The callbacks run after the header and footer, with the position back at the text area's
    // top.
    if (onNewPage_) {
        onNewPage_();
    }
    if (onNewLine_) {
        onNewLine_();
    }
    // Borders frame the text area grown by g. Their width is 2 px per full 300 dpi: 2 at 300 dpi,
    // 4 at 600. The pen is then set to the border pen for later DrawLine calls.
    if (!TextMode() && pageBorders_ != 0) {
        const QRect r(QPoint(lm - g, tm - g), QPoint(lm + w + g, tm + h + g));
        const int across = (Dpi() / 300) * 2;
        const int down = (Dpi() / 300) * 2;
        if ((pageBorders_ & pbTop) != 0) {
            page_->AddLine(r.topLeft(), r.topRight(), across, Qt::black);
        }
        if ((pageBorders_ & pbBottom) != 0) {
            page_->AddLine(r.bottomLeft(), r.bottomRight(), across, Qt::black);
        }
        if ((pageBorders_ & pbLeft) != 0) {
            page_->AddLine(r.topLeft(), r.bottomLeft(), down, Qt::black);
        }
        if ((pageBorders_ & pbRight) != 0) {
            page_->AddLine(r.topRight(), r.bottomRight(), down, Qt::black);
        }
        penWidth_ = down;
        penColour_ = Qt::black;
    }
}

// For example, a text height of 2400 px with 50 px lines gives 48 lines.
int tPagePrinterEngine::LinesPerPage() const {
    // LineFits(k x h) holds exactly for k <= H / h - 1, so the page holds H / h lines.
    return std::max(1, TextHeight() / lineHeight_);
}

// Text mode writes each finished line to the output. In page mode, when the next line would not
// fit, auto new page starts a new page, and StartPage resets lineNumber_ to 0; otherwise the line
// number goes up. onNewLine_ runs after every line.
int tPagePrinterEngine::NewLine() {
    curX_ = 0;
    curY_ += lineHeight_;
    if (TextMode()) {
        FlushTextLine();
    }
    if (!TextMode() && !headerInProgress_ && !LineFits(curY_)) {
        if (autoNewPage_) {
            NewPage();
        }
    } else {
        lineNumber_++;
    }
    if (onNewLine_) {
        onNewLine_();
    }
    return lineNumber_;
}

// Outside a document this only returns the current number. Text mode ends the page with a form
// feed.
int tPagePrinterEngine::NewPage() {
    if (!printing_) {
        return pageNumber_;
    }
    if (TextMode()) {
        if (!textLine_.isEmpty()) {
            FlushTextLine();
        }
        textOut_ += '\f';
    } else {
        AddPage();
    }
    pageNumber_++;
    StartPage();
    return pageNumber_;
}

// Tabs are expanded, and a style prefix applies to this line only. A line wider than the text area
// wraps at spaces with word wrap on, dropping the space it breaks at; otherwise it is cut to the
// longest prefix that fits. A single character is never cut.
void tPagePrinterEngine::WriteLine(const QString& line) {
    if (!printing_) {
        return;
    }
    QString text = ExpandTabs(line, tabSize_);
    QFont styled = font_.Font;
    const bool prefixed = TakeStylePrefix(text, styled);
    if (prefixed) {
        SetCanvasFont(styled, font_.Colour);
    }
    const int lineWidth = LineWidth();
    if (MeasureText(text) > lineWidth && text.size() > 1) {
        if (wordWrap_) {
            QString rest = text;
            while (!rest.isEmpty()) {
                WriteOneLine(BreakText(rest, lineWidth, true,
                                       [this](const QString& t) { return MeasureText(t); }));
            }
        } else {
            WriteOneLine(
                FitPrefix(text, lineWidth, [this](const QString& t) { return MeasureText(t); }));
        }
    } else {
        WriteOneLine(text);
    }
    if (prefixed) {
        SetCanvasFont(font_.Font, font_.Colour);
    }
}

// Alignment never starts the text left of the margin. A line that does not fit always starts a new
// page here, with or without auto new page.
void tPagePrinterEngine::WriteOneLine(const QString& text) {
    const int lineWidth = LineWidth();
    const int w = MeasureText(text);
    if (alignment_ == caRight) {
        curX_ = std::max(0, lineWidth - w);
    } else if (alignment_ == caCenter) {
        curX_ = std::max(0, lineWidth - w) / 2;
    } else {
        curX_ = 0;
    }
    if (!TextMode() && !LineFits(curY_)) {
        NewPage();
    }
    DrawTextAt(LeftMarginPx() + curX_, TopMarginPx() + curY_, text);
    NewLine();
}

// One row in the format language: it is split at the separator, and prefixes and tokens are
// honoured.
void tPagePrinterEngine::WriteTableLine(const QString& row) {
    if (!printing_) {
        return;
    }
    WriteRows({QStringList{row}}, true);
}

// Literal cells, with no tokens or prefixes.
void tPagePrinterEngine::WriteTableCells(const QStringList& cells) {
    if (!printing_) {
        return;
    }
    WriteCells(cells, ParseColumnFormat(tableFormat_, separator_, defaultColWidth_), false, true);
}

// Lines print as a table only when a table format is set; otherwise each goes through WriteLine.
void tPagePrinterEngine::PrintLines(bool asTable) {
    if (Lines.isEmpty() || !printing_) {
        return;
    }
    if (asTable && !tableFormat_.isEmpty()) {
        PrintLinesAsTable();
        return;
    }
    for (const QString& line : Lines) {
        WriteLine(line);
    }
}

void tPagePrinterEngine::PrintLinesAsTable() {
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(Lines.size()));
    for (const QString& line : Lines) {
        rows.push_back(QStringList{line});
    }
    WriteRows(rows, true);
}

void tPagePrinterEngine::PrintRowsAsTable(const std::vector<QStringList>& rows) {
    WriteRows(rows, false);
}

// tokens: each row is one text in the format language (split, prefixed, tokens expanded);
// otherwise each row is its literal cells.
void tPagePrinterEngine::WriteRows(const std::vector<QStringList>& rows, bool tokens) {
    // topEdge is true for the first row and for the first row on each new page, so the grid closes
    // its top there. NewLine falls between rows, not after the last, and never inside a header.
    if (!printing_) {
        return;
    }
    const std::vector<tColumnSpec> specs =
        ParseColumnFormat(tableFormat_, separator_, defaultColWidth_);
    int pageOfLastRow = pageNumber_;
    for (std::size_t i = 0; i < rows.size(); i++) {
        const bool topEdge = i == 0 || pageNumber_ != pageOfLastRow;
        if (tokens) {
            QString row = rows[i].value(0);
            QFont styled = font_.Font;
            const bool prefixed = TakeStylePrefix(row, styled);
            if (prefixed) {
                SetCanvasFont(styled, font_.Colour);
            }
            WriteCells(SplitRow(row, separator_), specs, true, topEdge);
            if (prefixed) {
                SetCanvasFont(font_.Font, font_.Colour);
            }
        } else {
            WriteCells(rows[i], specs, false, topEdge);
        }
        pageOfLastRow = pageNumber_;
        if (i + 1 < rows.size() && !(headerInProgress_ && !TextMode())) {
            NewLine();
        }
    }
}

// Writes the row in passes, one printed line each. Each cell prints its next piece and keeps the
// rest, and any rest left makes another pass. Column widths are cut to the space left on the line;
// columns beyond it are skipped. Specs beyond the given cells print empty.
void tPagePrinterEngine::WriteCells(QStringList cells, const std::vector<tColumnSpec>& specs,
                                    bool tokens, bool topEdge) {
    const int left = LeftMarginPx();
    const int lineWidth = LineWidth();
    // 6 px per full 300 dpi, e.g. 12 at 600 dpi.
    const int innerMargin = (Dpi() / 300) * 6;
    const tMeasureText measure = [this](const QString& t) { return MeasureText(t); };
    // The clock and the locale are read only when a row holds a token.
    std::optional<tTokenValues> tokenValues;
    bool firstLine = true;
    bool more = false;
    do {
        more = false;
        curX_ = left;
        for (std::size_t i = 0; i < specs.size(); i++) {
            const bool gridded = tableGrid_ && specs[i].Gridded && !TextMode();
            int width = UnitsToPixelsX(specs[i].AbsWidth());
            QString cell = static_cast<qsizetype>(i) < cells.size()
                               ? cells[static_cast<qsizetype>(i)]
                               : QString();
            bool tokenCell = false;
            // Tokens are expanded on the first pass only; later passes print the rest of the
            // expanded text. The token values are computed once per call.
            if (tokens && firstLine && cell.contains(QLatin1String("{$"))) {
                if (!tokenValues) {
                    const QDateTime now = Now();
                    tokenValues = tTokenValues{lineNumber_, pageNumber_,
                                               QLocale().toString(now.date(), QLocale::ShortFormat),
                                               LongTimeText(now.time()), title_};
                }
                tokenCell = TreatTokenCell(cell, *tokenValues);
            }
            const int remaining = lineWidth - (curX_ - left);
            if (remaining < 1) {
                break;
            }
            width = std::min(width, remaining);
            QString piece;
            if (width < 1) {
                // A column with no width writes nothing, and its text is not carried forward.
                cell.clear();
            } else if (wordWrap_) {
                // With word wrap, the break character stays on the piece. A '\n' inside the piece
                // ends it there, and the text after it goes back before the rest with a space:
                // "ab\ncd" prints "ab" and carries "cd". A trailing '\r' is dropped.
                piece = BreakText(cell, width, false, measure);
                const qsizetype feed = piece.indexOf('\n');
                if (feed >= 0) {
                    const QString after = piece.mid(feed + 1);
                    piece.truncate(feed);
                    if (!after.isEmpty()) {
                        cell = cell.isEmpty() ? after : after + ' ' + cell;
                    }
                }
                if (piece.endsWith('\r')) {
                    piece.chop(1);
                }
                more = more || !cell.isEmpty();
            } else {
                // Without word wrap the cell is cut to fit, and the rest is dropped.
                piece = FitPrefix(cell, width, measure);
                cell.clear();
            }
            if (static_cast<qsizetype>(i) < cells.size()) {
                cells[static_cast<qsizetype>(i)] = cell;
            }
            const int w = MeasureText(piece);
            int offset = 0;
            // Width 300, text 200, inner margin 6: right alignment gives 100 - 6 = 94, centre
            // gives 50, left gives 6. The inner gap is only kept when the text leaves room for it.
            if (specs[i].Align == caRight) {
                offset = std::max(0, width - w);
                if (w < width - innerMargin) {
                    offset -= innerMargin;
                }
            } else if (specs[i].Align == caCenter) {
                offset = std::max(0, width - w) / 2;
            } else if (w < width - innerMargin) {
                offset = innerMargin;
            }
            if (!piece.isEmpty()) {
                DrawTextAt(curX_ + offset, TopMarginPx() + curY_, piece);
            }
            // Text mode pads with spaces to the column's end, so the next column starts in place.
            if (TextMode()) {
                PadTextTo(curX_ + width);
            }
            if (gridded) {
                DrawCellGrid(width, topEdge && firstLine, tokenCell, false);
            }
            curX_ += width;
        }
        firstLine = false;
        if (more) {
            NewLine();
        }
    } while (more);
    // The bottom edges are drawn once, at the last printed line of the row.
    if (tableGrid_ && !TextMode()) {
        curX_ = left;
        for (const tColumnSpec& spec : specs) {
            const int remaining = lineWidth - (curX_ - left);
            if (remaining < 1) {
                break;
            }
            const int width = std::min(UnitsToPixelsX(spec.AbsWidth()), remaining);
            if (spec.Gridded) {
                DrawCellGrid(width, false, false, true);
            }
            curX_ += width;
        }
    }
}

// The box runs from the line top less the external leading down one line height. Shaded token
// cells are filled 1 px inside the lines.
void tPagePrinterEngine::DrawCellGrid(int width, bool topEdge, bool shaded, bool bottomEdge) {
    if (page_ == nullptr) {
        return;
    }
    const int top = TopMarginPx() + curY_ - ExternalLeading();
    const int bottom = top + lineHeight_;
    const int left = curX_;
    const int right = curX_ + width;
    const int across = (Dpi() / 300) * 2;
    const int down = (Dpi() / 300) * 2;
    if (topEdge) {
        page_->AddLine({left, top}, {right, top}, across, gridLineColour_);
    }
    if (bottomEdge) {
        page_->AddLine({left, bottom}, {right, bottom}, across, gridLineColour_);
    }
    page_->AddLine({left, top}, {left, bottom}, down, gridLineColour_);
    page_->AddLine({right, top}, {right, bottom}, down, gridLineColour_);
    if (shaded && right > left + 1 && bottom > top + 1) {
        page_->AddFill(QRect(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1)),
                       cellShadeColour_);
    }
}

// Text mode turns the x position into a character column and pads to it. Page mode converts the
// line's top to Qt's baseline.
void tPagePrinterEngine::DrawTextAt(int x, int y, const QString& text) {
    if (TextMode()) {
        PadTextTo(x);
        textLine_ += text;
        return;
    }
    if (page_ == nullptr || text.isEmpty()) {
        return;
    }
    // The page's y is the top of the line box; Qt draws at the baseline.
    const int baseline = y + static_cast<int>(std::lround(metrics_->ascent()));
    page_->AddText({x, baseline}, canvasFontIndex_, canvasColour_, text);
}

// With 12 px spaces, x 120 px past the left margin is column 10. The line is padded only, never
// cut.
void tPagePrinterEngine::PadTextTo(int x) {
    const int space = std::max(1, MeasureText(" "));
    const qsizetype column = std::max(0, x - LeftMarginPx()) / space;
    if (textLine_.size() < column) {
        textLine_ += QString(column - textLine_.size(), ' ');
    }
}

// Lines are encoded with FromQString. If that fails, toStdString gives UTF-8.
void tPagePrinterEngine::FlushTextLine() {
    std::string bytes;
    if (!FromQString(textLine_, bytes)) {
        bytes = textLine_.toStdString();
    }
    textOut_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    textOut_ += '\n';
    textLine_.clear();
}

// The position set here is relative to the text area; Position returns page pixels, margins
// included.
void tPagePrinterEngine::SetPosition(int curX, int curY) {
    curX_ = curX;
    curY_ = curY;
}

QPoint tPagePrinterEngine::Position() const {
    return {LeftMarginPx() + curX_, TopMarginPx() + curY_};
}

// Draws only into a recorded page while a document is open, in page pixels with the current pen.
void tPagePrinterEngine::DrawLine(QPoint from, QPoint to) {
    if (page_ != nullptr && printing_ && !TextMode()) {
        page_->AddLine(from, to, penWidth_, penColour_);
    }
}

void tPagePrinterEngine::SetPen(int width, QColor colour) {
    penWidth_ = std::max(width, 0);
    penColour_ = colour;
}

// Writes any unfinished text line, then closes the document. A print to file saves the text
// through tSafeFile. A failed save throws after printing_ is cleared, so the engine is already
// idle. The preview shows page 1, or 0 when there are no pages.
void tPagePrinterEngine::EndDoc() {
    if (!printing_) {
        return;
    }
    const bool toFile = printToFile_;
    if (toFile && !textLine_.isEmpty()) {
        FlushTextLine();
    }
    printing_ = false;
    page_ = nullptr;
    if (toFile) {
        tSafeFile file(QStringToPath(fileName_), "", false);
        const std::vector<std::uint8_t> bytes(textOut_.begin(), textOut_.end());
        textOut_.clear();
        if (!file.Save(bytes)) {
            throw EPagePrinter("Unable to write " + fileName_.toStdString() + ": " +
                               file.FailureText());
        }
    }
    pageNumber_ = pages_.empty() ? 0 : 1;
    ShowPageChanged();
}

// Drops all recorded pages, which is refused while a document is open.
void tPagePrinterEngine::Clear() {
    if (printing_) {
        throw EPagePrinter("Can't clear contents while printing");
    }
    pages_.clear();
    page_ = nullptr;
    pageNumber_ = 0;
    ShowPageChanged();
}

// Accepts 1 .. PageCount(). An out-of-range number throws when there are pages and sets 0 when
// there are none.
void tPagePrinterEngine::SetPageNumber(int n) {
    if (n >= 1 && n <= PageCount()) {
        pageNumber_ = n;
        ShowPageChanged();
    } else if (PageCount() > 0) {
        throw EPagePrinter("PageNumber must be between 1 and " + std::to_string(PageCount()));
    } else {
        pageNumber_ = 0;
    }
}

// The preview is not refreshed while a document is open.
void tPagePrinterEngine::ShowPageChanged() {
    if (onShowPage_ && !printing_) {
        onShowPage_();
    }
}

// ---- printing

tPrintResult tPagePrinterEngine::Print() {
    // An open document is ended first. No pages counts as printed. A real printer is used when the
    // geometry and the system both report one. Otherwise the pages go to a PDF at pdfFileName_ or
    // at a path the user chooses. Without a prompt installed this fails, and a cancelled prompt
    // returns Cancelled.
    if (printing_) {
        EndDoc();
    }
    if (pages_.empty()) {
        return tPrintResult::Printed;
    }
    if (geometry_.Available && PrinterAvailable()) {
        tPrinterTarget target(ApplicationPrinter(), title_,
                              UnitsToInches(geometry_.OffsetLeft, unit_),
                              UnitsToInches(geometry_.OffsetTop, unit_));
        return RunJob(target);
    }
    QString path = pdfFileName_;
    if (path.isEmpty()) {
        WidgetPrompts* prompts = WidgetPrompts::Installed();
        if (prompts == nullptr) {
            SayError(-7, "There is no printer and no PDF file to print to.");
            return tPrintResult::Failed;
        }
        if (!prompts->ChoosePdfFileName(path)) {
            return tPrintResult::Cancelled;
        }
    }
    // The pages were laid out for this geometry; the PDF gets the same paper.
    tPrinterGeometry paper = geometry_;
    // The PDF gets the resolution the pages were recorded at.
    paper.Dpi = Dpi();
    tPdfTarget target(path, title_, paper, unit_);
    return RunJob(target);
}

// Prints to a target the caller supplies, after ending any open document.
tPrintResult tPagePrinterEngine::Print(tPrintTarget& target) {
    if (printing_) {
        EndDoc();
    }
    if (pages_.empty()) {
        return tPrintResult::Printed;
    }
    return RunJob(target);
}

tPrintResult tPagePrinterEngine::RunJob(tPrintTarget& target) {
    // Resetting cancelled_ keeps an earlier cancel from stopping this job. Events are processed
    // only when a cancel button is shown, so its clicks can reach Cancel. A failed job is reported
    // with the title.
    cancelled_ = false;
    tPrintJobOptions options;
    options.FromPage = fromPage_;
    options.ToPage = toPage_;
    options.Copies = copies_;
    options.Collate = collate_;
    options.AbortOnCancel = abortOnCancel_;
    options.ShowCancel = showCancel_;
    options.Title = title_;
    options.ProgressMessage = progressMessage_;
    // Only a widget application can show the progress window; vkcal prints without one.
    std::unique_ptr<TPPPrnPrgDlg> dialog;
    if (showProgress_ && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        dialog = std::make_unique<TPPPrnPrgDlg>([this] { Cancel(); });
    }
    tPrintJobHooks hooks;
    hooks.Progress = dialog.get();
    hooks.Cancelled = [this] { return cancelled_; };
    if (showProgress_ && showCancel_) {
        hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
    }
    const tPrintResult result = RunPrintJob(pages_, Dpi(), target, options, hooks);
    if (result == tPrintResult::Failed) {
        SayError(-7, title_.toStdString());
    }
    return result;
}
