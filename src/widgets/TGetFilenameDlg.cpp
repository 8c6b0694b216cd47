#include "widgets/TGetFilenameDlg.h"

#include <QFont>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "model/Prompts.h"
#include "widgets/TSortedListItem.h"

namespace {

constexpr int kMargin = 8;
constexpr int kListWidth = 357;
constexpr int kListHeight = 169;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kWidth = kListWidth + 2 * kMargin;
constexpr int kHeight = kMargin + kListHeight + 10 + kButtonHeight + kMargin;

}  // namespace

TGetFilenameDlg::TGetFilenameDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TGetFilenameDlg");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("Arial", 9));
    setFixedSize(kWidth, kHeight);

    FilenamesLB = new QListWidget(this);
    FilenamesLB->setObjectName("FilenamesLB");
    FilenamesLB->setGeometry(kMargin, kMargin, kListWidth, kListHeight);
    FilenamesLB->setSortingEnabled(true);
    FilenamesLB->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click picks the row, as OK would.
    connect(FilenamesLB, &QListWidget::itemDoubleClicked, this, &TGetFilenameDlg::OKBtnClick);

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
    OKBtn = makeButton("OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = makeButton("CancelBtn", "Cancel");
    HelpBtn = makeButton("HelpBtn", "Help");
    connect(OKBtn, &QPushButton::clicked, this, &TGetFilenameDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TGetFilenameDlg::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TGetFilenameDlg::HelpBtnClick);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TGetFilenameDlg::AddFile(const QString& description, const QString& fileName, int fileIndex) {
    FilenamesLB->addItem(new TSortedListItem(description + "     [" + fileName + "]", fileIndex));
}

int TGetFilenameDlg::SelectedFileIndex() const {
    const auto* item = dynamic_cast<const TSortedListItem*>(FilenamesLB->currentItem());
    return item != nullptr && item->isSelected() ? item->FileIndex() : -1;
}

void TGetFilenameDlg::OKBtnClick() {
    accept();
}

void TGetFilenameDlg::CancelBtnClick() {
    reject();
}

void TGetFilenameDlg::HelpBtnClick() {
    CurrentPrompts().RequestHelp(HelpContext);
}
