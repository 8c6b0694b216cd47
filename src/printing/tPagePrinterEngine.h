#pragma once
// The page printer without a window: a document of plain lines and column-formatted table rows
// with a header and a footer on every page, laid out once at the printer's resolution into
// recorded pages, and printed from them. The preview widget (TPagePrinter) shows these pages;
// vkcal uses the engine alone on an offscreen QGuiApplication.
//
// Lengths are in MeasureUnit; positions (CurX, CurY, the margins in pixels) in page pixels.
// Rows given as text (Lines, Header, Footer, WriteTableLine) use the column-format language:
// cells split at TokenSeparator, tokens such as "{$PAGE}", a leading style prefix. Rows given as
// lists of cells (WriteTableCells, PrintRowsAsTable) are literal: user text never becomes markup.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "printing/ColumnFormat.h"
#include "printing/PageGeometry.h"
#include "printing/PrintJob.h"
#include "printing/RecordedPage.h"

enum tLineSpacing {
    lsHalfSpace,
    lsSingleSpace,
    lsSingleAndAQuarter,
    lsSingleAndAHalf,
    lsDoubleSpace
};

enum tPageBorder : unsigned { pbTop = 1, pbBottom = 2, pbLeft = 4, pbRight = 8 };
using tPageBorders = unsigned;

// A font with its colour, as the font dialog chooses them. Sizes are in points.
struct tPrinterFont {
    QFont Font = QFont("Arial", 10);
    QColor Colour = Qt::black;
    bool operator==(const tPrinterFont&) const = default;
};

class tPrintTarget;

class tPagePrinterEngine {
  public:
    // source: the printer's geometry; empty for the application printer (or the fallback table).
    explicit tPagePrinterEngine(tGeometrySource source = {});
    ~tPagePrinterEngine();
    tPagePrinterEngine(const tPagePrinterEngine&) = delete;
    tPagePrinterEngine& operator=(const tPagePrinterEngine&) = delete;

    // ---- document text
    QStringList Lines;
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    const QString& Header() const { return header_; }
    void SetHeader(const QString& row) { header_ = row; }
    const QString& Footer() const { return footer_; }
    void SetFooter(const QString& row) { footer_ = row; }
    const QString& HeaderFormat() const { return headerFormat_; }
    void SetHeaderFormat(const QString& format);
    const QString& FooterFormat() const { return footerFormat_; }
    void SetFooterFormat(const QString& format);
    const QString& TableFormat() const { return tableFormat_; }
    void SetTableFormat(const QString& format);
    const QString& FriendlyHeader() const { return friendlyHeader_; }
    void SetFriendlyHeader(const QString& friendly);
    const QString& FriendlyFooter() const { return friendlyFooter_; }
    void SetFriendlyFooter(const QString& friendly);

    const tPrinterFont& Font() const { return font_; }
    void SetFont(const tPrinterFont& font);
    const tPrinterFont& HeaderFont() const { return headerFont_; }
    void SetHeaderFont(const tPrinterFont& font) { headerFont_ = font; }
    const tPrinterFont& FooterFont() const { return footerFont_; }
    void SetFooterFont(const tPrinterFont& font) { footerFont_ = font; }
    bool AutoHeaderFont() const { return autoHeaderFont_; }
    void SetAutoHeaderFont(bool on);
    bool AutoFooterFont() const { return autoFooterFont_; }
    void SetAutoFooterFont(bool on);

    QChar TokenSeparator() const { return separator_; }
    void SetTokenSeparator(QChar separator) { separator_ = separator; }
    int TabSize() const { return tabSize_; }
    // 0 is stored as 1: a tab always reaches a stop.
    void SetTabSize(int size) { tabSize_ = size < 1 ? 1 : size; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on) { wordWrap_ = on; }
    bool TableGrid() const { return tableGrid_; }
    void SetTableGrid(bool on) { tableGrid_ = on; }
    tColumnAlign Alignment() const { return alignment_; }
    void SetAlignment(tColumnAlign alignment) { alignment_ = alignment; }
    double DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(double width);
    bool AutoNewPage() const { return autoNewPage_; }
    void SetAutoNewPage(bool on) { autoNewPage_ = on; }

    // ---- page set-up
    tMeasureUnit MeasureUnit() const { return unit_; }
    void SetMeasureUnit(tMeasureUnit unit);
    double MarginTop() const { return marginTop_; }
    double MarginBottom() const { return marginBottom_; }
    double MarginLeft() const { return marginLeft_; }
    double MarginRight() const { return marginRight_; }
    // Refused while printing; clamped to the printable area.
    void SetMarginTop(double value);
    void SetMarginBottom(double value);
    void SetMarginLeft(double value);
    void SetMarginRight(double value);
    tPrintOrientation Orientation() const { return orientation_; }
    void SetOrientation(tPrintOrientation orientation);
    tLineSpacing LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(tLineSpacing spacing);
    tPageBorders PageBorders() const { return pageBorders_; }
    void SetPageBorders(tPageBorders borders) { pageBorders_ = borders; }
    double PageBorderOffset() const { return pageBorderOffset_; }
    void SetPageBorderOffset(double offset) { pageBorderOffset_ = offset; }
    QColor PageBackgroundColor() const { return pageBackground_; }
    void SetPageBackgroundColor(QColor colour) { pageBackground_ = colour; }
    QColor GridLineColor() const { return gridLineColour_; }
    QColor CellShadeColor() const { return cellShadeColour_; }

    // Re-reads the printer, re-clamps the margins, re-syncs the fonts and line height and
    // rebuilds the friendly header and footer (not while printing).
    void UpdatePageSetup();
    // Replaces the geometry source (tests, or a host with its own printer) and refreshes.
    void SetGeometrySource(tGeometrySource source);
    const tPrinterGeometry& Geometry() const { return geometry_; }

    // ---- geometry in page pixels
    int Dpi() const { return geometry_.Dpi > 0 ? geometry_.Dpi : 300; }
    int UnitsToPixelsX(double value) const { return UnitsToPixels(value, unit_, Dpi()); }
    int UnitsToPixelsY(double value) const { return UnitsToPixels(value, unit_, Dpi()); }
    double PixelsToUnitsX(int pixels) const { return PixelsToUnits(pixels, unit_, Dpi()); }
    double PixelsToUnitsY(int pixels) const { return PixelsToUnits(pixels, unit_, Dpi()); }
    int LeftMarginPx() const;
    int TopMarginPx() const;
    int RightMarginPx() const;
    int BottomMarginPx() const;
    // W and H: the text area.
    int LineWidth() const;
    int TextHeight() const;
    // The size of a recorded page: from the printable corner to the paper's right and bottom.
    QSize PageSizePx() const;
    int LineHeight() const { return lineHeight_; }
    // True when a line written at curY still ends inside the text area: the one test by which
    // lines break to a new page.
    bool LineFits(int curY) const { return curY + lineHeight_ <= TextHeight(); }
    // The lines a page holds from its top (every k with LineFits(k x LineHeight)); at least 1.
    int LinesPerPage() const;
    // The font's height in page pixels (its em size), from which the line height is made.
    int FontHeightPx() const { return fontHeight_; }
    int MeasureText(const QString& text) const;

    // ---- document operations
    void BeginDoc();
    void WriteLine(const QString& text);
    void WriteTableLine(const QString& row);
    // A row of literal cells through TableFormat.
    void WriteTableCells(const QStringList& cells);
    void PrintLines(bool asTable);
    void PrintLinesAsTable();
    // Rows of literal cells through TableFormat, as PrintLinesAsTable does with Lines.
    void PrintRowsAsTable(const std::vector<QStringList>& rows);
    int NewLine();
    int NewPage();
    void EndDoc();
    void Clear();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const tRecordedPage& Page(int number) const {
        return *pages_[static_cast<std::size_t>(number - 1)];
    }
    const std::vector<std::unique_ptr<tRecordedPage>>& Pages() const { return pages_; }
    bool Printing() const { return printing_; }

    int CurX() const { return curX_; }
    int CurY() const { return curY_; }
    int LineNumber() const { return lineNumber_; }
    void SetPosition(int curX, int curY);
    // The write point in page pixels: (left margin + CurX, top margin + CurY).
    QPoint Position() const;
    // A straight line on the current page with the canvas pen (the borders leave it black,
    // (DX div 300) x 2 wide), for reports that rule their own grids.
    void DrawLine(QPoint from, QPoint to);
    void SetPen(int width, QColor colour);

    // While generating, the page being written; afterwards the page shown (0 with no pages).
    int PageNumber() const { return pageNumber_; }
    // Shows page n; outside 1..PageCount raises EPagePrinter (with no pages it becomes 0).
    void SetPageNumber(int n);

    void SetOnNewPage(std::function<void()> handler) { onNewPage_ = std::move(handler); }
    void SetOnNewLine(std::function<void()> handler) { onNewLine_ = std::move(handler); }
    // Raised when the shown page or the pages change (the preview repaints).
    void SetOnShowPage(std::function<void()> handler) { onShowPage_ = std::move(handler); }

    // ---- printing
    int Copies() const { return copies_; }
    void SetCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
    bool Collate() const { return collate_; }
    void SetCollate(bool on) { collate_ = on; }
    bool AbortOnCancel() const { return abortOnCancel_; }
    void SetAbortOnCancel(bool on) { abortOnCancel_ = on; }
    bool ShowProgress() const { return showProgress_; }
    void SetShowProgress(bool on) { showProgress_ = on; }
    bool ShowCancel() const { return showCancel_; }
    void SetShowCancel(bool on) { showCancel_ = on; }
    const QString& ProgressMessage() const { return progressMessage_; }
    void SetProgressMessage(const QString& message) { progressMessage_ = message; }
    int FromPage() const { return fromPage_; }
    int ToPage() const { return toPage_; }
    void SetFromPage(int page);
    void SetToPage(int page);
    bool Cancelled() const { return cancelled_; }
    // Asks a running job to stop before its next page (the progress dialog's Cancel).
    void Cancel() { cancelled_ = true; }
    // With no printer, pages go to this PDF file; empty asks for a name through the prompts.
    const QString& PdfFileName() const { return pdfFileName_; }
    void SetPdfFileName(const QString& path) { pdfFileName_ = path; }

    // Sends the pages to the printer (or, with none, to a PDF file). Failed jobs are reported
    // as error -7.
    tPrintResult Print();
    tPrintResult Print(tPrintTarget& target);

    // ---- text-file output
    bool PrintToFile() const { return printToFile_; }
    void SetPrintToFile(bool on);
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& name);

  private:
    struct tSavedState;

    void RefreshGeometry();
    void SetMargin(double& margin, double value, bool vertical, const char* refusal);
    QFont RecordingFont(const QFont& font) const;
    void SetCanvasFont(const QFont& font, QColor colour);
    void ApplyFont(const tPrinterFont& font);
    void RecomputeLineHeight();
    int ExternalLeading() const;
    void RebuildFriendly();
    void StartPage();
    void AddPage();
    void WriteOneLine(const QString& text);
    void WriteCells(QStringList cells, const std::vector<tColumnSpec>& specs, bool tokens,
                    bool topEdge);
    void WriteRows(const std::vector<QStringList>& rows, bool tokens);
    void DrawCellGrid(int width, bool topEdge, bool shaded, bool bottomEdge);
    void DrawTextAt(int x, int y, const QString& text);
    void PadTextTo(int x);
    void FlushTextLine();
    void RefuseWhilePrinting(const char* message) const;
    bool TextMode() const { return printing_ && printToFile_; }
    void ShowPageChanged();
    tPrintResult RunJob(tPrintTarget& target);

    tGeometrySource source_;
    tPrinterGeometry geometry_;
    tMeasureUnit unit_;
    tPrintOrientation orientation_ = poPortrait;

    QString title_, header_, footer_;
    QString headerFormat_, footerFormat_, tableFormat_;
    QString friendlyHeader_, friendlyFooter_;
    tPrinterFont font_, headerFont_, footerFont_;
    bool autoHeaderFont_ = false;
    bool autoFooterFont_ = false;
    QChar separator_ = '|';
    int tabSize_ = 8;
    bool wordWrap_ = true;
    bool tableGrid_ = false;
    tColumnAlign alignment_ = caLeft;
    double defaultColWidth_ = 0;
    bool autoNewPage_ = true;

    double marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
    tLineSpacing lineSpacing_ = lsSingleSpace;
    tPageBorders pageBorders_ = 0;
    double pageBorderOffset_ = 0;
    QColor pageBackground_ = Qt::white;
    QColor gridLineColour_ = Qt::black;
    QColor cellShadeColour_ = Qt::black;

    // The canvas: the font text is measured and drawn in, at page resolution.
    QFont canvasSource_;  // as given, in points
    QFont canvasFont_;    // at page resolution
    QColor canvasColour_ = Qt::black;
    std::optional<QFontMetricsF> metrics_;
    int canvasFontIndex_ = 0;
    int fontHeight_ = 1;
    int lineHeight_ = 1;
    int penWidth_ = 0;
    QColor penColour_ = Qt::black;

    std::shared_ptr<tFontTable> fonts_;
    std::vector<std::unique_ptr<tRecordedPage>> pages_;
    tRecordedPage* page_ = nullptr;
    int curX_ = 0, curY_ = 0, lineNumber_ = 0, pageNumber_ = 0;
    bool printing_ = false;
    bool headerInProgress_ = false;

    int copies_ = 1;
    bool collate_ = true;
    bool abortOnCancel_ = false;
    bool showProgress_ = true;
    bool showCancel_ = true;
    QString progressMessage_;
    int fromPage_ = 0, toPage_ = 0;
    bool cancelled_ = false;
    QString pdfFileName_;

    bool printToFile_ = false;
    QString fileName_;
    QString textLine_;
    QByteArray textOut_;

    std::function<void()> onNewPage_, onNewLine_, onShowPage_;
};
