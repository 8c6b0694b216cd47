#include "widgets/TListChoiceDlg.h"

#include <QFont>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "model/Prompts.h"

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kListToButtons = 10;

}  // namespace

TListChoiceDlg::TListChoiceDlg(const tNames& names, QSize listSize, QWidget* parent)
    : QDialog(parent) {
    setObjectName(names.Dialog);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("Arial", 9));
    const int width = listSize.width() + 2 * kMargin;
    setFixedSize(width, kMargin + listSize.height() + kListToButtons + kButtonHeight + kMargin);

    choiceList_ = new QListWidget(this);
    choiceList_->setObjectName(names.List);
    choiceList_->setGeometry(kMargin, kMargin, listSize.width(), listSize.height());
    choiceList_->setSortingEnabled(true);
    choiceList_->setSelectionMode(QAbstractItemView::SingleSelection);

    const int buttonsTop = kMargin + listSize.height() + kListToButtons;
    int left = width - kMargin - 3 * kButtonWidth - 2 * kButtonGap;
    auto makeButton = [&](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        left += kButtonWidth + kButtonGap;
        return button;
    };
    okButton_ = makeButton(names.okButton_, "OK");
    okButton_->setDefault(true);
    cancelButton_ = makeButton("CancelBtn", "Cancel");
    helpButton_ = makeButton("HelpBtn", names.HelpCaption);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this,
            [this] { CurrentPrompts().RequestHelp(HelpTopic()); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}
