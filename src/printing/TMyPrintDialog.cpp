/*
 * Builds the preview's print dialog: printer name, all pages or a from/to range, the copy count
 * and collation, with a picture of how the copies stack. The Print button runs PrintBtnClick and
 * accepts only when it passes, so after the dialog closes with Print the getters return a checked
 * range. The radio buttons enable or disable the range fields through PagesChangeClick. The
 * collate checkbox shows one of two pictures stacked in the same cell. highestPage_ bounds the
 * range and is the default last page.
 */
#include "printing/TMyPrintDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/Errors.h"
#include "model/Prompts.h"

namespace {

// Two copies of three pages as they leave the printer: two stacks of 1, 2, 3 when collated,
// three stacks of 1 1, 2 2, 3 3 when not.
QPixmap CollatePicture(bool collated) {
    // Collated gives two stacks of three sheets numbered by sheet; uncollated gives three stacks
    // of two sheets numbered by stack.
    const int stacks = collated ? 2 : 3;
    const int sheets = collated ? 3 : 2;
    QPixmap picture(96, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    for (int stack = 0; stack < stacks; stack++) {
        // Sheets are drawn back to front, so sheet 0 lies on top of the sheets offset 4 px right
        // and down behind it.
        for (int sheet = sheets - 1; sheet >= 0; sheet--) {
            // Each stack has a 32 px slot; the furthest collated sheet is at x 64 + 8 and ends at
            // 92, inside the 96 px picture, and at most at y 8 + 26 = 34, inside 40.
            const QRect rect(stack * 32 + sheet * 4, sheet * 4, 20, 26);
            painter.drawRect(rect);
            painter.drawText(rect, Qt::AlignCenter,
                             QString::number(collated ? sheet + 1 : stack + 1));
        }
    }
    return picture;
}

bool ReadPage(const QLineEdit* edit, int& page) {
    bool ok = false;
    // Spaces the validator lets in are trimmed; an empty or all-space field fails toInt, which
    // sets page to 0.
    page = edit->text().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

TMyPrintDialog::TMyPrintDialog(int highestPage, const QString& printerName, QWidget* parent)
    : QDialog(parent), highestPage_(highestPage) {
    setObjectName("TMyPrintDialog");
    setWindowTitle(" Print");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(443, 214);

    auto* printerGB = new QGroupBox(" Printer ", this);
    printerGB->setObjectName("PrinterNameGB");
    auto* nameLabel = new QLabel("Name: ", printerGB);
    nameLabel->setObjectName("NameLabel");
    auto* printerNameLabel = new QLabel(printerName, printerGB);
    printerNameLabel->setObjectName("PrinterNameLabel");
    auto* printerRow = new QHBoxLayout(printerGB);
    printerRow->addWidget(nameLabel);
    printerRow->addWidget(printerNameLabel, 1);

    auto* rangeGB = new QGroupBox(" Print range ", this);
    rangeGB->setObjectName("PrintRangeGB");
    allRB_ = new QRadioButton("&All", rangeGB);
    allRB_->setObjectName("AllRB");
    pagesRB_ = new QRadioButton("Pa&ges", rangeGB);
    pagesRB_->setObjectName("PagesRB");
    fromLabel_ = new QLabel("&from:", rangeGB);
    fromLabel_->setObjectName("FromLabel");
    toLabel_ = new QLabel("&to:", rangeGB);
    toLabel_->setObjectName("ToLabel");
    // As many digits as the document's last page number has: every page can be typed.
    const int digits = static_cast<int>(QString::number(std::max(highestPage, 1)).size());
    const auto pageEdit = [&](const char* name, QLabel* label) {
        auto* edit = new QLineEdit("1", rangeGB);
        edit->setObjectName(name);
        edit->setMaxLength(digits);
        // Only digits and spaces up to that length get in, so an empty field or a number above
        // highestPage can still be typed; PrintBtnClick rejects them.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString("[0-9 ]{0,%1}").arg(digits)), edit));
        // Room for the digits plus two spare zero widths, with 8 px for the frame.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance('0') * (digits + 2) + 8);
        label->setBuddy(edit);
        return edit;
    };
    fromME_ = pageEdit("FromME", fromLabel_);
    toME_ = pageEdit("ToME", toLabel_);
    auto* rangeGrid = new QGridLayout(rangeGB);
    rangeGrid->addWidget(allRB_, 0, 0, 1, 5);
    rangeGrid->addWidget(pagesRB_, 1, 0);
    rangeGrid->addWidget(fromLabel_, 1, 1);
    rangeGrid->addWidget(fromME_, 1, 2);
    rangeGrid->addWidget(toLabel_, 1, 3);
    rangeGrid->addWidget(toME_, 1, 4);
    rangeGrid->setColumnStretch(5, 1);

    auto* copiesGB = new QGroupBox(" Copies ", this);
    copiesGB->setObjectName("NumCopiesGB");
    auto* copiesLabel = new QLabel("Number of &copies:", copiesGB);
    copiesLabel->setObjectName("NumCopiesLabel");
    numCopiesUpDown_ = new QSpinBox(copiesGB);
    numCopiesUpDown_->setObjectName("NumCopiesUpDown");
    numCopiesUpDown_->setRange(1, 99);
    numCopiesUpDown_->setWrapping(false);
    numCopiesUpDown_->setValue(1);
    // The spin box's own line edit is made read-only so the count cannot be typed.
    if (auto* edit = numCopiesUpDown_->findChild<QLineEdit*>()) {
        edit->setObjectName("NumCopiesEdit");
        edit->setReadOnly(true);
    }
    copiesLabel->setBuddy(numCopiesUpDown_);
    collateCheckBox_ = new QCheckBox("C&ollate", copiesGB);
    collateCheckBox_->setObjectName("CollateCheckBox");
    collateYesImage_ = new QLabel(copiesGB);
    collateYesImage_->setObjectName("CollateYesImage");
    collateYesImage_->setPixmap(CollatePicture(true));
    collateNoImage_ = new QLabel(copiesGB);
    collateNoImage_->setObjectName("CollateNoImage");
    collateNoImage_->setPixmap(CollatePicture(false));
    auto* copiesGrid = new QGridLayout(copiesGB);
    copiesGrid->addWidget(copiesLabel, 0, 0);
    copiesGrid->addWidget(numCopiesUpDown_, 0, 1);
    copiesGrid->addWidget(collateYesImage_, 1, 0);
    // Both pictures share one cell; CollateCheckBoxClick keeps exactly one of them visible.
    copiesGrid->addWidget(collateNoImage_, 1, 0);
    copiesGrid->addWidget(collateCheckBox_, 1, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton("Print", QDialogButtonBox::AcceptRole);
    print->setObjectName("PrintBtn");
    print->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
    // Print is not routed through the box's accepted signal: the range check runs first, and a
    // failure leaves the dialog open.
    connect(print, &QPushButton::clicked, this, [this] {
        if (PrintBtnClick()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(collateCheckBox_, &QCheckBox::toggled, this, &TMyPrintDialog::CollateCheckBoxClick);
    connect(allRB_, &QRadioButton::toggled, this, &TMyPrintDialog::PagesChangeClick);
    connect(pagesRB_, &QRadioButton::toggled, this, &TMyPrintDialog::PagesChangeClick);
    // There is no Help button, so F1 raises the help request.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { CurrentPrompts().RequestHelp(HelpContext); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(printerGB, 0, 0, 1, 2);
    layout->addWidget(rangeGB, 1, 0);
    layout->addWidget(copiesGB, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    allRB_->setChecked(true);
    // A one-page document cannot pick a range, and "to" stays at 1.
    pagesRB_->setEnabled(highestPage >= 2);
    if (highestPage >= 2) {
        toME_->setText(QString::number(highestPage));
    }
    // The collate checkbox starts unchecked and emits no toggle, so both handlers run once here to
    // set the fields' enabled state and the picture.
    PagesChangeClick();
    CollateCheckBoxClick();
}

bool TMyPrintDialog::PrintBtnClick() {
    if (allRB_->isChecked()) {
        return true;
    }
    int from = 0;
    int to = 0;
    const bool fromRead = ReadPage(fromME_, from);
    const bool toRead = ReadPage(toME_, to);
    // With 5 pages, 2 to 4 passes; 3 to 2, 0 to 4 and 1 to 6 all fail.
    if (fromRead && toRead && to >= 1 && to <= highestPage_ && from >= 1 && to >= from) {
        return true;
    }
    SayError(-38);
    // The To field is blamed when it is unreadable or outside 1 to the last page; otherwise From
    // is blamed, including for from 4 to 2.
    QLineEdit* fault = !toRead || to < 1 || to > highestPage_ ? toME_ : fromME_;
    fault->setFocus();
    fault->selectAll();
    return false;
}

void TMyPrintDialog::CollateCheckBoxClick() {
    collateYesImage_->setVisible(collateCheckBox_->isChecked());
    collateNoImage_->setVisible(!collateCheckBox_->isChecked());
}

void TMyPrintDialog::PagesChangeClick() {
    const bool range = pagesRB_->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(fromLabel_), static_cast<QWidget*>(fromME_),
                            static_cast<QWidget*>(toLabel_), static_cast<QWidget*>(toME_)}) {
        widget->setEnabled(range);
    }
}

bool TMyPrintDialog::AllPages() const {
    return allRB_->isChecked();
}

int TMyPrintDialog::FromPage() const {
    int page = 1;
    // With All checked, or a From field that does not parse, the first page is 1; ToPage likewise
    // falls back to highestPage_.
    return AllPages() || !ReadPage(fromME_, page) ? 1 : page;
}

int TMyPrintDialog::ToPage() const {
    int page = highestPage_;
    return AllPages() || !ReadPage(toME_, page) ? highestPage_ : page;
}

int TMyPrintDialog::Copies() const {
    return numCopiesUpDown_->value();
}

bool TMyPrintDialog::Collate() const {
    return collateCheckBox_->isChecked();
}
