#include "mainwin/TAddRemoveDlg.h"

#include <QFont>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "model/Prompts.h"
#include "widgets/TSortedListItem.h"

namespace {

constexpr int kMargin = 8;
constexpr int kListWidth = 384;
constexpr int kListHeight = 240;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kWidth = kListWidth + 2 * kMargin;
constexpr int kHeight = kMargin + kListHeight + 10 + kButtonHeight + kMargin;

}  // namespace

TAddRemoveDlg::TAddRemoveDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TAddRemoveDlg");
    setWindowTitle(" Select Schedule(s)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("Arial", 9));
    setFixedSize(kWidth, kHeight);

    ARCheckListBox = new QListWidget(this);
    ARCheckListBox->setObjectName("ARCheckListBox");
    ARCheckListBox->setGeometry(kMargin, kMargin, kListWidth, kListHeight);
    ARCheckListBox->setSortingEnabled(true);
    ARCheckListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ARCheckListBox->setUniformItemSizes(true);
    ARCheckListBox->setSpacing(1);

    const int buttonsTop = kMargin + kListHeight + 10;
    int left = kWidth - kMargin - 3 * kButtonWidth - 2 * kButtonGap;
    auto makeButton = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        left += kButtonWidth + kButtonGap;
        return button;
    };
    OkBtn = makeButton("OkBtn", "OK");
    OkBtn->setDefault(true);
    CancelBtn = makeButton("CancelBtn", "Cancel");
    HelpBtn = makeButton("HelpBtn", "&Help");
    connect(OkBtn, &QPushButton::clicked, this, &TAddRemoveDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TAddRemoveDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TAddRemoveDlg::HelpBtnClick);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TAddRemoveDlg::AddSchedule(const QString& description, const QString& fileName, int fileIndex,
                                bool checked) {
    auto* item = new TSortedListItem(description + "  [" + fileName + "]", fileIndex);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    ARCheckListBox->addItem(item);
}

int TAddRemoveDlg::RowCount() const {
    return ARCheckListBox->count();
}

int TAddRemoveDlg::RowFileIndex(int row) const {
    const auto* item = dynamic_cast<const TSortedListItem*>(ARCheckListBox->item(row));
    return item != nullptr ? item->FileIndex() : -1;
}

bool TAddRemoveDlg::IsRowChecked(int row) const {
    const QListWidgetItem* item = ARCheckListBox->item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void TAddRemoveDlg::OkBtnClick() {
    accept();
}

void TAddRemoveDlg::CancelBtnClick() {
    reject();
}

void TAddRemoveDlg::HelpBtnClick() {
    CurrentPrompts().RequestHelp(HelpContext);
}
