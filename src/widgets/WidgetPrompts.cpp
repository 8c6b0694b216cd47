/*
 * Implements the prompts with Qt dialogs built on the stack. Each dialog is parented by
 * DialogParent and run through RunModal, which hides the registered on-top windows while the
 * dialog shows. Methods that return a choice write their output arguments only after the dialog is
 * accepted, so a cancelled dialog leaves the caller's values as they were. Help requests go to the
 * handler the program sets and are dropped while none is set.
 */
#include "widgets/WidgetPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <utility>

#include "widgets/ModalRunner.h"
#include "widgets/TFontColorDlg.h"
#include "widgets/TSayErrorDlg.h"
#include "widgets/tModalShield.h"

void WidgetPrompts::ShowError(int number, const std::string& message, bool helpEnabled) {
    // The beep comes before the dialog because RunModal blocks until the dialog closes.
    QApplication::beep();
    TSayErrorDlg dialog(number, QString::fromStdString(message), helpEnabled, DialogParent());
    RunModal(dialog);
}

bool WidgetPrompts::AskYesNo(const std::string& caption, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    DialogParent());
    // Plain text, so a caption or question containing markup characters is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape answers No instead of only closing the box.
    box.setEscapeButton(QMessageBox::No);
    RunModal(box);
    // Closing the box counts as No.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void WidgetPrompts::ShowInformation(const std::string& text) {
    QMessageBox box(QMessageBox::Information, "Velmar Calendar", QString::fromStdString(text),
                    QMessageBox::Ok, DialogParent());
    box.setTextFormat(Qt::PlainText);
    RunModal(box);
}

bool WidgetPrompts::ChooseFont(QFont& font, QColor& colour) {
    TFontColorDlg dialog(font, colour, DialogParent());
    if (RunModal(dialog) != QDialog::Accepted) {
        return false;
    }
    font = dialog.SelectedFont();
    colour = dialog.SelectedColor();
    return true;
}

bool WidgetPrompts::ChooseColour(QColor& colour) {
    QColorDialog dialog(colour, DialogParent());
    dialog.setObjectName("TheColorDialog");
    if (RunModal(dialog) != QDialog::Accepted) {
        return false;
    }
    colour = dialog.currentColor();
    return true;
}

bool WidgetPrompts::PrinterSetup(QPrinter& printer) {
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setObjectName("PrinterSetupDlg");
    // Only the printer and its settings are chosen here; the page range is the print dialog's.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return RunModal(dialog) == QDialog::Accepted;
}

bool WidgetPrompts::PageSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, DialogParent());
    dialog.setObjectName("PageSetupDlg");
    return RunModal(dialog) == QDialog::Accepted;
}

bool WidgetPrompts::ChoosePdfFileName(QString& path) {
    QFileDialog dialog(DialogParent(), "Print to PDF", path, "PDF files (*.pdf)");
    dialog.setObjectName("PdfFileDlg");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    // An accepted dialog with no selection also returns false, so front() is only called on a
    // non-empty list.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = dialog.selectedFiles().front();
    return true;
}

bool WidgetPrompts::ChooseFileName(const QString& caption, const QString& filter,
                                   const QString& defaultSuffix, bool save, QString& path) {
    QFileDialog dialog(DialogParent(), caption, path, filter);
    dialog.setObjectName("FileNameDlg");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening requires a file that exists; saving allows a new name, and defaultSuffix is appended
    // when the typed name has no suffix.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = dialog.selectedFiles().front();
    return true;
}

void WidgetPrompts::RequestHelp(int context) {
    // An empty handler means none has been set, and the request is then ignored.
    if (helpHandler_) {
        helpHandler_(context);
    }
}

void WidgetPrompts::SetHelpHandler(std::function<void(int)> handler) {
    helpHandler_ = std::move(handler);
}

WidgetPrompts* WidgetPrompts::Installed() {
    // dynamic_cast yields nullptr when the installed prompts are a different Prompts
    // implementation.
    return dynamic_cast<WidgetPrompts*>(&CurrentPrompts());
}

QWidget* WidgetPrompts::DialogParent() const {
    // This is null when no window of the application is active; a registered window is also
    // replaced by nullptr, so the dialog then has no parent.
    QWidget* active = QApplication::activeWindow();
    // The splash and the progress window are hidden while a dialog shows; a dialog on top of a
    // hidden window would be placed by it.
    return tModalShield::IsShielded(active) ? nullptr : active;
}
