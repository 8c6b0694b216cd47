/*
 * Shows an import's outcome: a wrapped summary label above a read-only text box holding the report
 * lines, with an OK button that accepts. When there are no lines, the box is hidden and the dialog
 * opens smaller.
 */
#include "interchange/TImportReportDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ModalRunner.h"

TImportReportDlg::TImportReportDlg(const QString& summary, const std::vector<std::string>& lines,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName("TImportReportDlg");
    setWindowTitle(" Import Report");
    auto* layout = new QVBoxLayout(this);
    SummaryLabel = new QLabel(summary, this);
    SummaryLabel->setObjectName("SummaryLabel");
    SummaryLabel->setWordWrap(true);
    layout->addWidget(SummaryLabel);
    ReportMemo = new QPlainTextEdit(this);
    ReportMemo->setObjectName("ReportMemo");
    ReportMemo->setReadOnly(true);
    ReportMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QString text;
    for (const std::string& line : lines) {
        // Each UTF-8 line gets its own newline, the last one included.
        text += QString::fromStdString(line) + "\n";
    }
    ReportMemo->setPlainText(text);
    ReportMemo->setVisible(!lines.empty());
    layout->addWidget(ReportMemo);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The dialog is 420 by 120 without lines and 640 by 400 with them.
    resize(lines.empty() ? 420 : 640, lines.empty() ? 120 : 400);
}

void ShowImportReport(const QString& summary, const std::vector<std::string>& lines) {
    // Parented to the active window, of which there may be none.
    TImportReportDlg dialog(summary, lines, QApplication::activeWindow());
    RunModal(dialog);
}
