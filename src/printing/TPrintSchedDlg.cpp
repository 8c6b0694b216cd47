/*
 * Builds a preview and print dialog: a toolbar of tool buttons, a zoom box and page labels sits
 * above a TPagePrinter that renders one report. PrintCalendar, PrintWeek and PrintSchedule fill
 * source_ and call Run, which sets the report up on the engine. In preview mode the dialog runs
 * modally, and its first showEvent starts a single-shot timer whose handler generates the report.
 * Without preview, Run generates the report at once and calls PrintBtnClick. Paging, zoom and
 * margins act on the page printer. Grid lines, font and page set-up regenerate through
 * ClearAndReprint, and font and page set-up also store their choice in the report's layout record.
 */
#include "printing/TPrintSchedDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Errors.h"
#include "model/Prompts.h"
#include "printing/PrintTarget.h"
#include "printing/TMyPrintDialog.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tWaitCursor.h"

namespace {

// Side in pixels of every button AddButton makes.
constexpr int kButtonSize = 25;
// Fixed zoom levels for combo entries 3 to 9, read as kZoomPercents[index - 3]: entry 3 "25%"
// gives 25 and entry 9 "175%" gives 175. It must stay in step with the list added to the zoom box.
const int kZoomPercents[] = {25, 50, 75, 100, 125, 150, 175};

// The theme's icon, or the glyph drawn where the theme has none.
QIcon ButtonIcon(const QString& theme, const char* glyph) {
    QIcon icon = QIcon::fromTheme(theme);
    if (!icon.isNull()) {
        return icon;
    }
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // An empty glyph selects the hand-drawn printer; Print is the only button that passes one.
    if (*glyph == '\0') {
        // A printer: the paper going in, the body, the sheet coming out.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(5, 2, 10, 6);
        painter.setBrush(Qt::gray);
        painter.drawRect(2, 8, 16, 7);
        painter.setBrush(Qt::white);
        painter.drawRect(5, 12, 10, 6);
        return QIcon(pixmap);
    }
    // Any other glyph is drawn as UTF-8 text centred in the 20x20 pixmap.
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
    return QIcon(pixmap);
}

// Inches stay inches; every other engine unit is treated as millimetres.
QPageLayout::Unit LayoutUnit(tMeasureUnit unit) {
    return unit == muInches ? QPageLayout::Inch : QPageLayout::Millimeter;
}

}  // namespace

// Builds the toolbar widgets, then the page printer with its default style, the preview timer and
// the F1 help shortcut. No report exists until Run sets one up.
TPrintSchedDlg::TPrintSchedDlg(tPrintLayouts& layouts, QWidget* parent, tGeometrySource source)
    : QDialog(parent), layouts_(layouts) {
    setObjectName("TPrintSchedDlg");
    setWindowTitle(" Preview/Print");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(484, 475);

    topToolbar_ = new QFrame(this);
    topToolbar_->setObjectName("TopToolbar");
    topToolbar_->setFixedHeight(30);
    showGridLinesBtn_ = AddButton("ShowGridLinesBtn", "Grid Lines (Alt+G)", "▦", "view-grid",
                                  QKeySequence("Alt+G"), &TPrintSchedDlg::ShowGridLinesBtnClick);
    pageSetupBtn_ = AddButton("PageSetupBtn", "Page Setup (Alt+S)", "▤", "document-properties",
                              QKeySequence("Alt+S"), &TPrintSchedDlg::PageSetupBtnClick);
    fontBtn_ = AddButton("FontBtn", "Font (Alt+O)", "A", "preferences-desktop-font",
                         QKeySequence("Alt+O"), &TPrintSchedDlg::FontBtnClick);
    // Print gets no slot through AddButton, because PrintBtnClick returns bool and AddButton's
    // slot type is void; the lambda discards the result.
    printBtn_ = AddButton("PrintBtn", "Print (Alt+P)", "", "document-print", QKeySequence("Alt+P"),
                          nullptr);
    connect(printBtn_, &QToolButton::clicked, this, [this] { PrintBtnClick(); });
    exitBtn_ = AddButton("ExitBtn", "Exit Print/Preview (Alt+X)", "✕", "application-exit",
                         QKeySequence("Alt+X"), nullptr);
    // Exit closes the dialog with a rejected result, which ends the modal run.
    connect(exitBtn_, &QToolButton::clicked, this, &QDialog::reject);
    zoomComboBox_ = new QComboBox(topToolbar_);
    zoomComboBox_->setObjectName("ZoomComboBox");
    zoomComboBox_->setMinimumWidth(90);
    zoomComboBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box is editable so a percentage can be typed, while NoInsert keeps typed values out of
    // the list; eventFilter sends Enter to ZoomComboBoxEnter.
    zoomComboBox_->setEditable(true);
    zoomComboBox_->setInsertPolicy(QComboBox::NoInsert);
    zoomComboBox_->addItems({"Whole Page", "Page Width", "Page Height", "25%", "50%", "75%", "100%",
                             "125%", "150%", "175%"});
    zoomComboBox_->setMaxVisibleItems(10);
    // Eleven characters fit the longest entry, "Page Height".
    zoomComboBox_->lineEdit()->setMaxLength(11);
    // Shows 40% to match the page printer's starting zoom set below; no list entry has that value.
    zoomComboBox_->setEditText("40%");
    zoomComboBox_->setToolTip("Change Zoom Size");
    // The combo and its line edit are both filtered, so Enter and the paging keys reach
    // eventFilter whichever of them has focus.
    zoomComboBox_->installEventFilter(this);
    zoomComboBox_->lineEdit()->installEventFilter(this);
    // activated fires only when the user picks an entry, not on setCurrentIndex, so
    // AfterGeneration's reset to Whole Page does not run this handler.
    connect(zoomComboBox_, &QComboBox::activated, this, &TPrintSchedDlg::ZoomComboBoxChange);
    marginsBtn_ = AddButton("MarginsBtn", "Show/Hide Margins (Alt+M)", "⬚", "zoom-fit-best",
                            QKeySequence("Alt+M"), &TPrintSchedDlg::MarginsBtnClick);
    // The tooltips name Home, End, Page Up and Page Down, which eventFilter handles in the zoom
    // box; the Alt shortcut is a separate binding.
    firstPageBtn_ = AddButton("FirstPageBtn", "First Page (Home)", "⇤", "go-first",
                              QKeySequence("Alt+F"), &TPrintSchedDlg::FirstPageBtnClick);
    previousPageBtn_ = AddButton("PreviousPageBtn", "Previous Page (Page Up)", "◀", "go-previous",
                                 QKeySequence("Alt+V"), &TPrintSchedDlg::PreviousPageBtnClick);
    nextPageBtn_ = AddButton("NextPageBtn", "Next Page (Page Down)", "▶", "go-next",
                             QKeySequence("Alt+N"), &TPrintSchedDlg::NextPageBtnClick);
    lastPageBtn_ = AddButton("LastPageBtn", "Last Page (End)", "⇥", "go-last",
                             QKeySequence("Alt+L"), &TPrintSchedDlg::LastPageBtnClick);
    // No pages exist yet, so all four paging buttons start disabled.
    SetPageButtons(false, false);
    pageLabel_ = new QLabel("Page:", topToolbar_);
    pageLabel_->setObjectName("PageLabel");
    pageLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pageLabel_->setContentsMargins(0, 0, 4, 0);
    pagesLabel_ = new QLabel(topToolbar_);
    pagesLabel_->setObjectName("PagesLabel");
    // Left to right as the buttons were made; the zoom box as wide as its longest entry.
    auto* row = new QHBoxLayout(topToolbar_);
    row->setContentsMargins(5, 2, 5, 2);
    row->setSpacing(0);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             showGridLinesBtn_, pageSetupBtn_, fontBtn_, printBtn_, exitBtn_, zoomComboBox_,
             marginsBtn_, firstPageBtn_, previousPageBtn_, nextPageBtn_, lastPageBtn_, pageLabel_,
             pagesLabel_}) {
        // Adds a 4-pixel gap before each group: Print, the zoom box, Margins and the paging
        // buttons.
        if (widget == printBtn_ || widget == zoomComboBox_ || widget == marginsBtn_ ||
            widget == firstPageBtn_) {
            row->addSpacing(4);
        }
        row->addWidget(widget);
    }
    row->addSpacing(4);
    row->addStretch(1);

    pgPrinter_ = new TPagePrinter(this, std::move(source));
    pgPrinter_->setObjectName("PgPrinter");
    // Matches the "40%" shown in the zoom box.
    pgPrinter_->SetZoomPercent(40);
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    engine.SetWordWrap(false);
    // An inch all round until a report applies its layout.
    engine.SetMarginTop(Inches(engine, 1.0));
    engine.SetMarginBottom(Inches(engine, 1.0));
    engine.SetMarginLeft(Inches(engine, 1.0));
    engine.SetMarginRight(Inches(engine, 1.0));
    engine.SetProgressMessage("Printing ...");
    QFont arial("Arial");
    arial.setPixelSize(13);
    engine.SetFont({arial, Qt::black});
    engine.SetHeaderFont(engine.Font());
    engine.SetFooterFont(engine.Font());
    engine.SetPageBackgroundColor(Qt::white);
    // The engine calls this for each new page while it generates, so the page label counts up
    // during a long report.
    engine.SetOnNewPage([this] { PgPrinterNewPage(); });

    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName("PreviewTimer");
    // Generation runs 250 ms after the first show, from the event loop, rather than inside
    // showEvent.
    previewTimer_->setInterval(250);
    previewTimer_->setSingleShot(true);
    connect(previewTimer_, &QTimer::timeout, this, &TPrintSchedDlg::PreviewTimerTimer);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { CurrentPrompts().RequestHelp(HelpContext); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topToolbar_);
    // The stretch factor gives the page printer all the height below the fixed 30-pixel toolbar.
    layout->addWidget(pgPrinter_, 1);
}

TPrintSchedDlg::~TPrintSchedDlg() = default;

// Creates a toolbar button with the theme icon or glyph, connects it to slot when one is given,
// and binds key as a dialog-wide shortcut. Callers add the button to the row layout themselves.
QToolButton* TPrintSchedDlg::AddButton(const char* name, const QString& hint, const char* glyph,
                                       const QString& theme, QKeySequence key,
                                       void (TPrintSchedDlg::*slot)()) {
    auto* button = new QToolButton(topToolbar_);
    button->setObjectName(name);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIcon(ButtonIcon(theme, glyph));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    if (slot != nullptr) {
        connect(button, &QToolButton::clicked, this, slot);
    }
    // The accelerator presses the button, and does nothing while it is disabled.
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    return button;
}

// Resets source_ so no field of an earlier report carries over.
bool TPrintSchedDlg::PrintCalendar(const QStringList& text, const QString& title, bool showHints,
                                   bool preview) {
    source_ = {};
    source_.Kind = tReportKind::Calendar;
    source_.CalendarText = text;
    source_.Title = title;
    return Run(showHints, preview);
}

// Here preview comes before showHints, unlike in PrintCalendar and PrintSchedule.
bool TPrintSchedDlg::PrintWeek(const tGridRows& rows, const tGridRect& selection, bool preview,
                               bool showHints) {
    source_ = {};
    source_.Kind = tReportKind::Week;
    // Only the address of rows is kept, so rows must outlive generation and every reprint while
    // the dialog is open.
    source_.Rows = &rows;
    source_.Selection = selection;
    return Run(showHints, preview);
}

bool TPrintSchedDlg::PrintSchedule(const tGridRows& rows, const tGridRect& selection, int columns,
                                   bool showHints, bool preview, const QString& title) {
    source_ = {};
    source_.Kind = tReportKind::Schedule;
    source_.Rows = &rows;
    source_.Selection = selection;
    // Any value other than 2 means one column; for example, 3 becomes 1.
    source_.Columns = columns == 2 ? 2 : 1;
    source_.Title = title;
    return Run(showHints, preview);
}

// Shared tail of the three Print methods; source_ must already describe the report.
bool TPrintSchedDlg::Run(bool showHints, bool preview) {
    previewMode_ = preview;
    // Grid lines apply only to the table reports, so the button is hidden for the calendar.
    showGridLinesBtn_->setVisible(source_.Kind != tReportKind::Calendar);
    if (!showHints) {
        // With hints off, every toolbar child loses its tooltip. Nothing restores the tooltips, so
        // they stay cleared on later calls.
        for (QWidget* widget : topToolbar_->findChildren<QWidget*>()) {
            widget->setToolTip(QString());
        }
    }
    SetUpReport(pgPrinter_->Engine(), source_);
    // Marks the next showEvent as the first, so that it starts generation.
    firstShow_ = true;
    if (preview) {
        RunModal(*this);
        // Success is judged only by whether pages exist, not by whether anything was printed.
        return pgPrinter_->Engine().PageCount() > 0;
    }
    // Without preview the dialog is never shown, so generation runs here and the print dialog
    // opens directly. PrintBtnClick's result is ignored, and true is returned once the report is
    // made.
    firstShow_ = false;
    if (!GenerateTheReport()) {
        return false;
    }
    PrintBtnClick();
    return true;
}

void TPrintSchedDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show after Run starts the timer; later shows do not regenerate.
    if (firstShow_) {
        firstShow_ = false;
        previewTimer_->start();
    }
    // Puts focus in the zoom box so that Enter and the paging keys reach eventFilter at once.
    zoomComboBox_->setFocus();
}

void TPrintSchedDlg::PreviewTimerTimer() {
    previewTimer_->stop();
    AfterGeneration(GenerateTheReport());
}

// On success, sets Whole Page both in the combo and in the page printer. On failure, disables
// every control except Grid Lines and Exit.
void TPrintSchedDlg::AfterGeneration(bool made) {
    if (made) {
        zoomComboBox_->setCurrentIndex(0);
        pgPrinter_->ZoomToWholePage();
        ShowPages();
        return;
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(zoomComboBox_), static_cast<QWidget*>(printBtn_),
          static_cast<QWidget*>(marginsBtn_), static_cast<QWidget*>(fontBtn_),
          static_cast<QWidget*>(pageSetupBtn_), static_cast<QWidget*>(firstPageBtn_),
          static_cast<QWidget*>(previousPageBtn_), static_cast<QWidget*>(nextPageBtn_),
          static_cast<QWidget*>(lastPageBtn_)}) {
        widget->setEnabled(false);
    }
}

// Generates with the saved source and layouts, then refreshes the preview and the label. Backward
// paging is always switched off here, and forward paging is on only for more than one page: 3
// pages enable Next and Last.
bool TPrintSchedDlg::GenerateTheReport() {
    const bool made = GenerateReport(pgPrinter_->Engine(), source_, layouts_, previewMode_);
    pgPrinter_->UpdatePreview();
    ShowPages();
    SetPageButtons(false, pgPrinter_->Engine().PageCount() > 1);
    return made;
}

void TPrintSchedDlg::PgPrinterNewPage() {
    // Shows only the running page number; ShowPages replaces it with "n of m". repaint draws the
    // label immediately, while generation keeps the event loop busy.
    pagesLabel_->setText(QString::number(pgPrinter_->Engine().PageNumber()));
    pagesLabel_->repaint();
}

void TPrintSchedDlg::ShowPages() {
    const tPagePrinterEngine& engine = pgPrinter_->Engine();
    pagesLabel_->setText(QString("%1 of %2").arg(engine.PageNumber()).arg(engine.PageCount()));
}

void TPrintSchedDlg::SetPageButtons(bool backward, bool forward) {
    firstPageBtn_->setEnabled(backward);
    previousPageBtn_->setEnabled(backward);
    nextPageBtn_->setEnabled(forward);
    lastPageBtn_->setEnabled(forward);
}

// Clears the engine and updates its page set-up before generating, so a new font, margins or grid
// setting takes effect. The page printer is hidden meanwhile. The result is ignored, so a failure
// here leaves the controls enabled.
void TPrintSchedDlg::ClearAndReprint() {
    tWaitCursor wait;
    pgPrinter_->hide();
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    engine.Clear();
    engine.UpdatePageSetup();
    GenerateTheReport();
    // Restores the cursor before the page printer is shown again.
    wait.Restore();
    pgPrinter_->show();
}

void TPrintSchedDlg::FirstPageBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    // An empty report leaves page and buttons as they are.
    if (engine.PageCount() < 1) {
        return;
    }
    engine.SetPageNumber(1);
    SetPageButtons(false, engine.PageCount() > 1);
    ShowPages();
}

void TPrintSchedDlg::PreviousPageBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    // On page 1 the page stays put, but the buttons are still recomputed. On page 2 of 5, this
    // moves to page 1 and leaves only Next and Last enabled.
    if (engine.PageNumber() > 1) {
        engine.SetPageNumber(engine.PageNumber() - 1);
    }
    SetPageButtons(engine.PageNumber() > 1, engine.PageNumber() < engine.PageCount());
    ShowPages();
}

void TPrintSchedDlg::NextPageBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    // On page 4 of 5, this moves to page 5 and leaves only First and Previous enabled.
    if (engine.PageNumber() < engine.PageCount()) {
        engine.SetPageNumber(engine.PageNumber() + 1);
    }
    SetPageButtons(engine.PageNumber() > 1, engine.PageNumber() < engine.PageCount());
    ShowPages();
}

void TPrintSchedDlg::LastPageBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    if (engine.PageCount() < 1) {
        return;
    }
    engine.SetPageNumber(engine.PageCount());
    // Backward paging is enabled only when there is a page before the last.
    SetPageButtons(engine.PageCount() > 1, false);
    ShowPages();
}

// Entries 0 to 2 are the fitting modes and 3 to 9 the fixed percentages. Any other index, such as
// -1, is ignored.
void TPrintSchedDlg::ZoomComboBoxChange(int index) {
    if (index == 0) {
        pgPrinter_->ZoomToWholePage();
    } else if (index == 1) {
        pgPrinter_->ZoomToPageWidth();
    } else if (index == 2) {
        pgPrinter_->ZoomToPageHeight();
    } else if (index >= 3 && index <= 9) {
        pgPrinter_->SetZoomPercent(kZoomPercents[index - 3]);
    }
}

void TPrintSchedDlg::ZoomComboBoxEnter() {
    // Accepts a whole number from 10 to 900, with or without a trailing percent sign: " 250% "
    // becomes 250. "5%", "12.5" and "abc" report error -40 and leave the zoom unchanged.
    QString text = zoomComboBox_->currentText().trimmed();
    if (text.endsWith('%')) {
        text.chop(1);
    }
    bool ok = false;
    const int percent = text.toInt(&ok);
    if (!ok || percent < 10 || percent > 900) {
        SayError(-40);
        return;
    }
    pgPrinter_->SetZoomPercent(percent);
}

bool TPrintSchedDlg::eventFilter(QObject* watched, QEvent* event) {
    // Key presses in the zoom box are handled before the combo sees them. A paging key presses its
    // button only when the button is enabled; otherwise false is returned and the key goes on to
    // the combo or line edit as usual.
    if ((watched == zoomComboBox_ || watched == zoomComboBox_->lineEdit()) &&
        event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto press = [](QToolButton* button, void (TPrintSchedDlg::*click)(),
                              TPrintSchedDlg* self) {
            if (!button->isEnabled()) {
                return false;
            }
            (self->*click)();
            return true;
        };
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                ZoomComboBoxEnter();
                // Consumed, so that the combo does not process the Enter itself.
                return true;
            case Qt::Key_PageUp:
                return press(previousPageBtn_, &TPrintSchedDlg::PreviousPageBtnClick, this);
            case Qt::Key_PageDown:
                return press(nextPageBtn_, &TPrintSchedDlg::NextPageBtnClick, this);
            case Qt::Key_Home:
                return press(firstPageBtn_, &TPrintSchedDlg::FirstPageBtnClick, this);
            case Qt::Key_End:
                return press(lastPageBtn_, &TPrintSchedDlg::LastPageBtnClick, this);
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TPrintSchedDlg::MarginsBtnClick() {
    // Toggles only the preview's margin display; the report is not regenerated.
    pgPrinter_->SetShowMargins(!pgPrinter_->ShowMargins());
}

void TPrintSchedDlg::ShowGridLinesBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    // The grid setting is kept on the engine only and, unlike font and page set-up, is not written
    // to the layout record.
    engine.SetTableGrid(!engine.TableGrid());
    ClearAndReprint();
}

void TPrintSchedDlg::FontBtnClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    // Without installed widget prompts there is no font chooser, so the button does nothing.
    if (prompts == nullptr) {
        return;
    }
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    tPrinterFont chosen = engine.Font();
    // The chooser edits a copy, so cancelling leaves the engine and the layout untouched.
    if (!prompts->ChooseFont(chosen.Font, chosen.Colour)) {
        return;
    }
    engine.SetFont(chosen);
    // Saves the font to the record that ReportLayout selects by report kind and column choice.
    StoreFont(ReportLayout(layouts_, source_.Kind, source_.Columns), chosen);
    ClearAndReprint();
}

void TPrintSchedDlg::PageSetupBtnClick() {
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    if (prompts == nullptr) {
        return;
    }
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    QPrinter& printer = ApplicationPrinter();
    const QPageLayout::Unit unit = LayoutUnit(engine.MeasureUnit());
    // The application printer is shared, so its layout is saved first and put back exactly on
    // cancel.
    const QPageLayout before = printer.pageLayout();
    QPageLayout offered = before;
    offered.setUnits(unit);
    offered.setOrientation(engine.Orientation() == poLandscape ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
    // The margins are the engine's, measured from the paper's edge like the dialog's.
    offered.setMode(QPageLayout::FullPageMode);
    // QMarginsF takes left, top, right, bottom. The values are in the engine's unit, which matches
    // the units set above.
    offered.setMargins(QMarginsF(engine.MarginLeft(), engine.MarginTop(), engine.MarginRight(),
                                 engine.MarginBottom()));
    printer.setPageLayout(offered);
    if (!prompts->PageSetup(printer)) {
        printer.setPageLayout(before);  // Cancel changes nothing
        return;
    }
    const QPageLayout chosen = printer.pageLayout();
    // The margins are read back in the engine's own unit, so they are stored without conversion.
    const QMarginsF margins = chosen.margins(unit);
    engine.SetOrientation(chosen.orientation() == QPageLayout::Landscape ? poLandscape
                                                                         : poPortrait);
    engine.SetMarginLeft(margins.left());
    engine.SetMarginTop(margins.top());
    engine.SetMarginRight(margins.right());
    engine.SetMarginBottom(margins.bottom());
    StoreMarginsAndOrientation(ReportLayout(layouts_, source_.Kind, source_.Columns), engine);
    ClearAndReprint();
}

bool TPrintSchedDlg::PrintBtnClick() {
    tPagePrinterEngine& engine = pgPrinter_->Engine();
    if (engine.PageCount() < 1) {
        return false;
    }
    // Names the application printer only when the engine's geometry is available and a printer
    // exists; otherwise the dialog offers PDF output.
    const bool printer = engine.Geometry().Available && PrinterAvailable();
    TMyPrintDialog dialog(
        engine.PageCount(),
        printer ? ApplicationPrinter().printerName() : QStringLiteral("No printer: a PDF file"),
        this);
    if (RunModal(dialog) != QDialog::Accepted) {
        return false;
    }
    engine.SetCollate(dialog.Collate());
    engine.SetCopies(dialog.Copies());
    // The from page is cleared before the new to page is set and is applied last, so the new to
    // page never meets the old from page.
    engine.SetFromPage(0);
    engine.SetToPage(dialog.ToPage());
    engine.SetFromPage(dialog.FromPage());
    // Only a completed print counts; every other result returns false.
    return engine.Print() == tPrintResult::Printed;
}
