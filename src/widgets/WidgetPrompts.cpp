#include "widgets/WidgetPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <utility>

#include "widgets/TSayErrorDlg.h"

void WidgetPrompts::ShowError(int number, const std::string& message, bool helpEnabled) {
    QApplication::beep();
    TSayErrorDlg dialog(number, QString::fromStdString(message), helpEnabled, DialogParent());
    dialog.exec();
}

bool WidgetPrompts::AskYesNo(const std::string& caption, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    // Closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}

void WidgetPrompts::ShowInformation(const std::string& text) {
    QMessageBox box(QMessageBox::Information, "Velmar Calendar", QString::fromStdString(text),
                    QMessageBox::Ok, DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void WidgetPrompts::RequestHelp(int context) {
    if (helpHandler_) {
        helpHandler_(context);
    }
}

void WidgetPrompts::SetHelpHandler(std::function<void(int)> handler) {
    helpHandler_ = std::move(handler);
}

QWidget* WidgetPrompts::DialogParent() const {
    return QApplication::activeWindow();
}
