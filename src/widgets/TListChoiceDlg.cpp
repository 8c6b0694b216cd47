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

    ChoiceList = new QListWidget(this);
    ChoiceList->setObjectName(names.List);
    ChoiceList->setGeometry(kMargin, kMargin, listSize.width(), listSize.height());
    ChoiceList->setSortingEnabled(true);
    ChoiceList->setSelectionMode(QAbstractItemView::SingleSelection);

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
    OkButton = makeButton(names.OkButton, "OK");
    OkButton->setDefault(true);
    CancelButton = makeButton("CancelBtn", "Cancel");
    HelpButton = makeButton("HelpBtn", names.HelpCaption);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this,
            [this] { CurrentPrompts().RequestHelp(HelpTopic()); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}
