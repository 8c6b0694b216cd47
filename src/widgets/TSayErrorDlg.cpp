/*
 * A dialog that shows an error number, its message and a fixed note inside a sunken frame, with OK
 * and Help buttons. The constructor lays it out at a fixed size that follows its content and
 * centres it on the primary screen. OK accepts the dialog. Help, or F1 while Help is enabled,
 * passes HelpContext to the installed prompts' RequestHelp without closing the dialog.
 */
#include "widgets/TSayErrorDlg.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Prompts.h"

namespace {

// The message keeps its width; a long message (a path) makes the dialog taller, never cut.
constexpr int kMessageWidth = 378;
constexpr int kMessageMinHeight = 61;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(kMessageWidth);
    return label;
}

}  // namespace

TSayErrorDlg::TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TSayErrorDlg");
    setWindowTitle(" Error/Warning");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel");
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);

    QLabel* errNumLabel = MakeLabel(bevel, "ErrNumLabel", QStringLiteral("Error: %1").arg(number));
    // The number stays on one line; the other labels wrap within kMessageWidth.
    errNumLabel->setWordWrap(false);
    QLabel* errMsgLabel = MakeLabel(bevel, "ErrMsgLabel", message);
    // The minimum keeps the message area from collapsing when the message is short.
    errMsgLabel->setMinimumHeight(kMessageMinHeight);
    // Paths and messages are shown as they are, never interpreted as markup.
    errMsgLabel->setTextFormat(Qt::PlainText);
    errMsgLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* moreInfoLabel =
        MakeLabel(bevel, "MoreInfoLabel",
                  "Note the error number and press the Help button for more information.");

    auto* inside = new QVBoxLayout(bevel);
    inside->setContentsMargins(11, 9, 11, 9);
    inside->setSpacing(6);
    inside->addWidget(errNumLabel);
    inside->addWidget(errMsgLabel);
    inside->addWidget(moreInfoLabel);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okBtn = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    okBtn->setObjectName("OKBtn");
    okBtn->setDefault(true);
    helpBtn_ = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    helpBtn_->setObjectName("HelpBtn");
    // Help is not auto-default, so Enter still triggers OK after Help has had focus.
    helpBtn_->setAutoDefault(false);
    helpBtn_->setEnabled(helpEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSayErrorDlg::OKBtnClick);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TSayErrorDlg::HelpBtnClick);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize holds the dialog at its layout's size hint: a longer wrapped message makes it
    // taller, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(bevel);
    layout->addWidget(buttons);

    // The dialog is sized before it is centred, because rect() must already be the final size for
    // the centre to line up.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TSayErrorDlg::OKBtnClick() {
    accept();
}

void TSayErrorDlg::HelpBtnClick() {
    CurrentPrompts().RequestHelp(HelpContext);
}

void TSayErrorDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (helpBtn_->isEnabled()) {
            HelpBtnClick();
        }
        // F1 is consumed even when Help is disabled, so the base dialog never receives it.
        return;
    }
    QDialog::keyPressEvent(event);
}
