#include "printing/TPPPrnPrgDlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

TPPPrnPrgDlg::TPPPrnPrgDlg(std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      onCancel_(std::move(onCancel)) {
    setObjectName("TPPPrnPrgDlg");
    setWindowTitle("Print Progress");
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    lblStatus = new QLabel(frame);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblPageNumber = new QLabel(frame);
    lblPageNumber->setObjectName("lblPageNumber");
    lblPageNumber->setAlignment(Qt::AlignCenter);
    ProgBar = new QProgressBar(frame);
    ProgBar->setObjectName("ProgBar");
    ProgBar->setTextVisible(false);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(lblStatus);
    inner->addWidget(lblPageNumber);
    inner->addWidget(ProgBar);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (onCancel_) {
            onCancel_();
        }
    });
    setMinimumWidth(320);
}

void TPPPrnPrgDlg::Start(const QString& title, const QString& status, int steps, bool showCancel) {
    setWindowTitle(title);
    lblStatus->setText(status);
    ProgBar->setRange(0, steps);
    ProgBar->setValue(0);
    if (!showCancel) {
        btnCancel->hide();
        setFixedHeight(98 * logicalDpiY() / 96);
    }
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

void TPPPrnPrgDlg::Step(const QString& pageText) {
    lblPageNumber->setText(pageText);
    ProgBar->setValue(ProgBar->value() + 1);
    repaint();
}

void TPPPrnPrgDlg::Finish() {
    close();
}
