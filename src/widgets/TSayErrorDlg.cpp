#include "widgets/TSayErrorDlg.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "model/Prompts.h"

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 194;

}  // namespace

TSayErrorDlg::TSayErrorDlg(int number, const QString& message, bool helpEnabled, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TSayErrorDlg");
    setWindowTitle(" Error/Warning");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("Arial", 9));
    setFixedSize(kWidth, kHeight);

    Bevel = new QFrame(this);
    Bevel->setObjectName("Bevel");
    Bevel->setFrameShape(QFrame::Box);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(8, 8, kWidth - 16, 140);

    ErrNumLabel = new QLabel(QStringLiteral("Error: %1").arg(number), this);
    ErrNumLabel->setObjectName("ErrNumLabel");
    ErrNumLabel->setGeometry(20, 18, 378, 18);

    ErrMsgLabel = new QLabel(message, this);
    ErrMsgLabel->setObjectName("ErrMsgLabel");
    ErrMsgLabel->setGeometry(20, 40, 378, 61);
    ErrMsgLabel->setWordWrap(true);
    ErrMsgLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Paths and messages are shown as they are, never interpreted as markup.
    ErrMsgLabel->setTextFormat(Qt::PlainText);
    ErrMsgLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    MoreInfoLabel =
        new QLabel("Note the error number and press the Help button for more information.", this);
    MoreInfoLabel->setObjectName("MoreInfoLabel");
    MoreInfoLabel->setGeometry(20, 108, 378, 34);
    MoreInfoLabel->setWordWrap(true);
    MoreInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(kWidth - 170, 158, 75, 26);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TSayErrorDlg::OKBtnClick);

    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setGeometry(kWidth - 87, 158, 75, 26);
    HelpBtn->setAutoDefault(false);
    HelpBtn->setEnabled(helpEnabled);
    connect(HelpBtn, &QPushButton::clicked, this, &TSayErrorDlg::HelpBtnClick);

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
        if (HelpBtn->isEnabled()) {
            HelpBtnClick();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
