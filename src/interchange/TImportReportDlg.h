#pragma once
// The report of an import: what was not imported as it stood, one line each, in a read-only
// list the user can scroll and copy from.

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

class TImportReportDlg : public QDialog {
    Q_OBJECT

  public:
    // summary: the first line ("12 events imported into Club.vks."); lines: UTF-8 report lines.
    TImportReportDlg(const QString& summary, const std::vector<std::string>& lines,
                     QWidget* parent = nullptr);

    QLabel* SummaryLabel = nullptr;
    QPlainTextEdit* ReportMemo = nullptr;
};

// Shows the report through the modal runner.
void ShowImportReport(const QString& summary, const std::vector<std::string>& lines);
