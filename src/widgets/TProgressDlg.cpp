#include "widgets/TProgressDlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TProgressDlg::TProgressDlg(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("ProgressDlg");
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setCursor(Qt::WaitCursor);
    setFont(QFont("Arial", 9));
    setFixedSize(319, 63);
    setAutoFillBackground(true);

    FMsgLabel = new QLabel("Initializing...", this);
    FMsgLabel->setObjectName("MsgLabel");

    FProgressBar = new QProgressBar(this);
    FProgressBar->setObjectName("ProgressBar");
    FProgressBar->setFixedSize(300, 19);
    FProgressBar->setRange(0, 100);
    FProgressBar->setValue(0);
    FProgressBar->setTextVisible(false);
    FProgressBar->setStyleSheet(
        "QProgressBar { background: silver; border: 1px solid gray; border-radius: 3px; }"
        "QProgressBar::chunk { background: navy; border-radius: 2px; }");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 7, 9, 9);
    layout->setSpacing(6);
    layout->addWidget(FMsgLabel);
    layout->addWidget(FProgressBar, 0, Qt::AlignHCenter);
}

void TProgressDlg::PaintNow() {
    if (isVisible()) {
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TProgressDlg::Show() {
    if (const QScreen* screen = QApplication::primaryScreen(); screen != nullptr && !isVisible()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    PaintNow();
}

void TProgressDlg::Hide() {
    hide();
}

void TProgressDlg::SetText(const std::string& text) {
    FMsgLabel->setText(QString::fromStdString(text));
    PaintNow();
}

void TProgressDlg::SetMaximum(int maximum) {
    FProgressBar->setMaximum(std::max(maximum, 0));
}

void TProgressDlg::SetPosition(int position) {
    FProgressBar->setValue(std::clamp(position, 0, FProgressBar->maximum()));
    PaintNow();
}

void TProgressDlg::IncProgressBar() {
    SetPosition(FProgressBar->value() + 1);
}

void TProgressDlg::IncProgressBarTen() {
    SetPosition(FProgressBar->value() + 10);
}
