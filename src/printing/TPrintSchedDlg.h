#pragma once
// The preview dialog: a toolbar over the page printer showing one report (the calendar, the week
// or the schedule). It generates the report when first shown, pages through it, zooms, shows the
// margins, switches grid lines, changes the font and the page set-up (kept in the report's layout
// record) and prints through TMyPrintDialog.

#include <QDialog>

#include "prefs/PrintLayoutRec.h"
#include "printing/PrintReport.h"
#include "printing/TPagePrinter.h"

class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;

class TPrintSchedDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 416;

    // layouts: the preferences' print layouts; the font and page set-up buttons change them.
    // source: the printer's geometry (empty: the application printer, or the fallback table).
    explicit TPrintSchedDlg(tPrintLayouts& layouts, QWidget* parent = nullptr,
                            tGeometrySource source = {});
    ~TPrintSchedDlg() override;

    // Each sets the report up; with preview shows the dialog modally (the report is made when
    // it first shows); without, makes the report and presses Print. True when the report was
    // made (and, without preview, not refused by a failed print).
    bool PrintCalendar(const QStringList& text, const QString& title, bool showHints, bool preview);
    bool PrintWeek(const tGridRows& rows, const tGridRect& selection, bool preview, bool showHints);
    bool PrintSchedule(const tGridRows& rows, const tGridRect& selection, int columns,
                       bool showHints, bool preview, const QString& title);

    TPagePrinter& PgPrinter() { return *pgPrinter_; }
    tReportKind ReportKind() const { return source_.Kind; }
    bool PreviewMode() const { return previewMode_; }
    int ColumnsChoice() const { return source_.Columns; }

    // The handlers, as the controls run them.
    bool GenerateTheReport();
    void ShowPages();
    void ClearAndReprint();
    void FirstPageBtnClick();
    void PreviousPageBtnClick();
    void NextPageBtnClick();
    void LastPageBtnClick();
    void ZoomComboBoxChange(int index);
    // Enter in the zoom box: the typed zoom, or "Invalid zoom size.".
    void ZoomComboBoxEnter();
    void MarginsBtnClick();
    void ShowGridLinesBtnClick();
    void FontBtnClick();
    void PageSetupBtnClick();
    // Prints through TMyPrintDialog; false when there are no pages, the dialog was cancelled or
    // the print failed.
    bool PrintBtnClick();
    void PreviewTimerTimer();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Run(bool showHints, bool preview);
    void AfterGeneration(bool made);
    void PgPrinterNewPage();
    QToolButton* AddButton(const char* name, const QString& hint, const char* glyph,
                           const QString& theme, QKeySequence key, void (TPrintSchedDlg::*slot)());
    void SetPageButtons(bool backward, bool forward);

    tPrintLayouts& layouts_;
    tReportSource source_;
    bool previewMode_ = true;
    bool firstShow_ = false;
    TPagePrinter* pgPrinter_;
    QTimer* previewTimer_;
    QFrame* topToolbar_;
    QToolButton* showGridLinesBtn_;
    QToolButton* pageSetupBtn_;
    QToolButton* fontBtn_;
    QToolButton* printBtn_;
    QToolButton* exitBtn_;
    QComboBox* zoomComboBox_;
    QToolButton* marginsBtn_;
    QToolButton* firstPageBtn_;
    QToolButton* previousPageBtn_;
    QToolButton* nextPageBtn_;
    QToolButton* lastPageBtn_;
    QLabel* pageLabel_;
    QLabel* pagesLabel_;
};
