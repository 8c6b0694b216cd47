#pragma once
// The print dialog of the preview: the printer's name, all pages or a range of them, the number
// of copies and whether they are collated.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TMyPrintDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 520;

    // highestPage: the document's page count; printerName: where the pages go.
    TMyPrintDialog(int highestPage, const QString& printerName, QWidget* parent = nullptr);

    // The Print button: accepts all pages, or a range 1 <= from <= to <= highest page; else
    // "Invalid page number." and the focus in the field at fault, the dialog stays open.
    bool PrintBtnClick();
    void CollateCheckBoxClick();
    void PagesChangeClick();

    bool AllPages() const;
    int FromPage() const;
    int ToPage() const;
    int Copies() const;
    bool Collate() const;

  private:
    int highestPage_;
    QRadioButton* allRB_;
    QRadioButton* pagesRB_;
    QLabel* fromLabel_;
    QLineEdit* fromME_;
    QLabel* toLabel_;
    QLineEdit* toME_;
    QSpinBox* numCopiesUpDown_;
    QCheckBox* collateCheckBox_;
    QLabel* collateYesImage_;
    QLabel* collateNoImage_;
};
