/*
 * Implements the two print targets over Qt devices and owns the program's single QPrinter. The
 * printer target paints from the paper corner by turning full-page mode on for the job and
 * restoring the earlier mode on destruction. The PDF target sizes its writer from a page geometry
 * and deletes its file on abort. The geometry functions read the printer's page and hard margins,
 * falling back to the fixed table when there is no printer or its resolution is unusable.
 */
#include "printing/PrintTarget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

tPrinterTarget::tPrinterTarget(QPrinter& printer, const QString& title, double offsetLeftInches,
                               double offsetTopInches)
    : printer_(printer) {
    printer_.setDocName(title);
    const int dpi = printer_.resolution();
    // Offsets in inches become device pixels at the printer's resolution; for example, 0.25 in at
    // 1200 dpi is a 300-pixel origin.
    origin_ = QPoint(static_cast<int>(std::lround(offsetLeftInches * dpi)),
                     static_cast<int>(std::lround(offsetTopInches * dpi)));
}

tPrinterTarget::~tPrinterTarget() {
    if (painter_.isActive()) {
        painter_.end();
    }
    printer_.setFullPage(fullPage_);
}

bool tPrinterTarget::Begin() {
    // Drawing is placed from the paper corner, whatever page margins the printer holds.
    fullPage_ = printer_.fullPage();
    printer_.setFullPage(true);
    return painter_.begin(&printer_);
}

bool tPrinterTarget::NewPage() {
    return printer_.newPage();
}

bool tPrinterTarget::End() {
    const bool ended = painter_.end();
    // A painter that ended normally still counts as failed when the printer reports an error
    // state.
    return ended && printer_.printerState() != QPrinter::Error;
}

void tPrinterTarget::Abort() {
    printer_.abort();
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool tPrinterTarget::Active() const {
    // Both conditions must hold, so a painter still active on a printer that has aborted or hit an
    // error does not count.
    return painter_.isActive() && printer_.printerState() == QPrinter::Active;
}

int tPrinterTarget::Resolution() const {
    return printer_.resolution();
}

int tPrinterTarget::CopyCount() const {
    return printer_.copyCount();
}

void tPrinterTarget::SetCopyCount(int copies) {
    printer_.setCopyCount(copies);
}

tPdfTarget::tPdfTarget(const QString& path, const QString& title, const tPrinterGeometry& geometry,
                       tMeasureUnit unit)
    : path_(path), writer_(std::make_unique<QPdfWriter>(path)), dpi_(geometry.Dpi) {
    writer_->setTitle(title);
    writer_->setCreator("Velmar Calendar");
    writer_->setResolution(dpi_);
    // Lengths become inches; the size is always given portrait-shaped, with the orientation set
    // separately, so a 297×210 mm page becomes a portrait size marked landscape, which FuzzyMatch
    // may map to a nearby standard size.
    const double width = UnitsToInches(geometry.PageWidth, unit);
    const double height = UnitsToInches(geometry.PageHeight, unit);
    const bool landscape = width > height;
    const QPageSize size(landscape ? QSizeF(height, width) : QSizeF(width, height), QPageSize::Inch,
                         QString(), QPageSize::FuzzyMatch);
    writer_->setPageLayout(QPageLayout(
        size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    origin_ = QPoint(UnitsToPixels(geometry.OffsetLeft, unit, dpi_),
                     UnitsToPixels(geometry.OffsetTop, unit, dpi_));
}

tPdfTarget::~tPdfTarget() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool tPdfTarget::Begin() {
    return painter_.begin(writer_.get());
}

bool tPdfTarget::NewPage() {
    return writer_->newPage();
}

bool tPdfTarget::End() {
    const bool ended = painter_.end();
    // The writer does not report failed writes; an empty or missing file is one.
    return ended && QFileInfo(path_).size() > 0;
}

void tPdfTarget::Abort() {
    if (painter_.isActive()) {
        painter_.end();
    }
    // Deleting the file leaves no partial PDF behind after a cancelled or failed job.
    QFile::remove(path_);
}

namespace {

QPrinter* applicationPrinter = nullptr;

void DeleteApplicationPrinter() {
    delete applicationPrinter;
    applicationPrinter = nullptr;
}

}  // namespace

QPrinter& ApplicationPrinter() {
    // Made on first use and gone with the application: a printer must not outlive the platform
    // plugin that drives it.
    if (applicationPrinter == nullptr) {
        applicationPrinter = new QPrinter(QPrinter::HighResolution);
        // The routine runs when the application object is destroyed and resets the pointer, so a
        // later call would make a new printer.
        qAddPostRoutine(DeleteApplicationPrinter);
    }
    return *applicationPrinter;
}

bool PrinterAvailable() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

tPrinterGeometry ApplicationPrinterGeometry(tPrintOrientation orientation, tMeasureUnit unit) {
    if (!PrinterAvailable()) {
        return FallbackGeometry(orientation, unit);
    }
    QPrinter& printer = ApplicationPrinter();
    // This changes the shared printer's layout, so the printer stays in the requested orientation
    // afterwards and ApplicationPrinterOrientation reports it.
    printer.setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    // A printer with no usable resolution also gets the fallback table.
    if (dpi <= 0) {
        return FallbackGeometry(orientation, unit);
    }
    const QRectF page = layout.fullRect(QPageLayout::Inch);
    // The printer's hard margins are its unprintable offsets.
    const QMarginsF minimum = layout.minimumMargins();
    const double pointsPerInch = 72.0;
    // The minimum margins come in the layout's own units; points, inches and millimetres are
    // converted, and any other unit is treated as points, so 18 pt becomes 0.25 in.
    const double toInches = layout.units() == QPageLayout::Point        ? 1.0 / pointsPerInch
                            : layout.units() == QPageLayout::Inch       ? 1.0
                            : layout.units() == QPageLayout::Millimeter ? 1.0 / 25.4
                                                                        : 1.0 / pointsPerInch;
    tPrinterGeometry g;
    g.Available = true;
    g.Dpi = dpi;
    g.PageWidth = InchesToUnits(page.width(), unit);
    g.PageHeight = InchesToUnits(page.height(), unit);
    g.OffsetLeft = InchesToUnits(minimum.left() * toInches, unit);
    g.OffsetTop = InchesToUnits(minimum.top() * toInches, unit);
    return g;
}

tPrintOrientation ApplicationPrinterOrientation() {
    if (!PrinterAvailable()) {
        return poPortrait;
    }
    return ApplicationPrinter().pageLayout().orientation() == QPageLayout::Landscape ? poLandscape
                                                                                     : poPortrait;
}
