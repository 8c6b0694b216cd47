#pragma once
// Where a print job's pages go: a printer, or a PDF file when there is none. The job sees only
// begin, new page, end and abort, so tests can give it a device of their own.

#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>

#include "printing/PageGeometry.h"

class QPdfWriter;
class QPrinter;

class tPrintTarget {
  public:
    virtual ~tPrintTarget() = default;
    // Starts the job; false when the device cannot be painted on (no printer, path not writable).
    virtual bool Begin() = 0;
    virtual QPainter& Painter() = 0;
    virtual bool NewPage() = 0;
    // Ends the job; false when the device ended in error.
    virtual bool End() = 0;
    // Ends the job throwing away what the device has not printed yet.
    virtual void Abort() = 0;
    // True between Begin and End (or Abort).
    virtual bool Active() const = 0;
    // Device pixels per inch.
    virtual int Resolution() const = 0;
    // Device pixels from the painter's origin to the printable area's corner.
    virtual QPoint Origin() const = 0;
    // The device's own copy count (the engine makes its copies itself and sets it to 1).
    virtual int CopyCount() const { return 1; }
    virtual void SetCopyCount(int /*copies*/) {}
};

// A printer: the job title is the document name; the paper corner is the painter's origin.
class tPrinterTarget : public tPrintTarget {
  public:
    tPrinterTarget(QPrinter& printer, const QString& title, double offsetLeftInches,
                   double offsetTopInches);
    ~tPrinterTarget() override;
    bool Begin() override;
    QPainter& Painter() override { return painter_; }
    bool NewPage() override;
    bool End() override;
    void Abort() override;
    bool Active() const override;
    int Resolution() const override;
    QPoint Origin() const override { return origin_; }
    int CopyCount() const override;
    void SetCopyCount(int copies) override;

  private:
    QPrinter& printer_;
    QPainter painter_;
    QPoint origin_;
    bool fullPage_ = false;
};

// A PDF file of the given page (as oriented) at dpi, with the document title set.
class tPdfTarget : public tPrintTarget {
  public:
    tPdfTarget(const QString& path, const QString& title, const tPrinterGeometry& geometry,
               tMeasureUnit unit);
    ~tPdfTarget() override;
    bool Begin() override;
    QPainter& Painter() override { return painter_; }
    bool NewPage() override;
    bool End() override;
    void Abort() override;
    bool Active() const override { return painter_.isActive(); }
    int Resolution() const override { return dpi_; }
    QPoint Origin() const override { return origin_; }

  private:
    QString path_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int dpi_;
    QPoint origin_;
    bool failed_ = false;
};

// The program's one printer (high resolution), made on first use.
QPrinter& ApplicationPrinter();
// True when the system has at least one printer.
bool PrinterAvailable();
// The application printer's page at its resolution, or the fallback table when there is none.
tPrinterGeometry ApplicationPrinterGeometry(tPrintOrientation orientation, tMeasureUnit unit);
// The application printer's orientation (portrait when there is no printer).
tPrintOrientation ApplicationPrinterOrientation();
