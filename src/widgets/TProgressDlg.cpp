/*
 * A frameless tool window that stays on top and shows a message and a progress bar for the
 * tProgress calls. Text and position changes end in PaintNow, which repaints at once, so the
 * window updates while the caller's work holds the event loop. It registers with tModalShield as
 * ShowAgain, so a modal dialog hides it and it comes back when the dialog closes.
 */
#include "widgets/TProgressDlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/tModalShield.h"

TProgressDlg::TProgressDlg(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("ProgressDlg");
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setCursor(Qt::WaitCursor);
    setFixedSize(319, 63);
    setAutoFillBackground(true);

    msgLabel_ = new QLabel("Initializing...", this);
    msgLabel_->setObjectName("MsgLabel");

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("ProgressBar");
    progressBar_->setFixedSize(300, 19);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setStyleSheet(
        "QProgressBar { background: silver; border: 1px solid gray; border-radius: 3px; }"
        "QProgressBar::chunk { background: navy; border-radius: 2px; }");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 7, 9, 9);
    layout->setSpacing(6);
    layout->addWidget(msgLabel_);
    layout->addWidget(progressBar_, 0, Qt::AlignHCenter);

    tModalShield::Register(this, tModalShield::tAfterwards::ShowAgain);
}

void TProgressDlg::PaintNow() {
    if (isVisible()) {
        repaint();
        // User input is left queued rather than handled, so clicks and keys cannot start other
        // work in the middle of the caller's operation; it is delivered once the caller returns to
        // the event loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TProgressDlg::Show() {
    // The window is centred only when it first appears; a window that is already up keeps its
    // place.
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
    msgLabel_->setText(QString::fromStdString(text));
    PaintNow();
}

void TProgressDlg::SetMaximum(int maximum) {
    progressBar_->setMaximum(std::max(maximum, 0));
}

void TProgressDlg::SetPosition(int position) {
    // The value is clamped into 0..maximum, so the increments stop at the end: with maximum 100
    // and value 95, IncProgressBarTen gives 100.
    progressBar_->setValue(std::clamp(position, 0, progressBar_->maximum()));
    PaintNow();
}

void TProgressDlg::IncProgressBar() {
    SetPosition(progressBar_->value() + 1);
}

void TProgressDlg::IncProgressBarTen() {
    SetPosition(progressBar_->value() + 10);
}
