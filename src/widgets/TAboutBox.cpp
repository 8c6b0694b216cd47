/*
 * Builds the about box and lets the same dialog serve as the start-up splash. ShowAsSplash hides
 * the OK button, shows the loading label and installs an application-wide event filter;
 * StartSplashTimer then counts two 500 ms ticks that hide the label and close the box. The filter
 * hides the splash as soon as another dialog or modal window shows, and hideEvent removes the
 * filter on any hide.
 */
#include "widgets/TAboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/tModalShield.h"

#ifndef VELMAR_VERSION
#define VELMAR_VERSION "0.1.0"
#endif

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Velmar Calendar");
    setModal(true);

    auto* title = new QLabel("Velmar Calendar", this);
    title->setObjectName("ProductName");
    QFont titleFont = title->font();
    // The title is 1.8 times the default label size, for example 9 pt becomes 16.2 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(QString("Version %1").arg(VELMAR_VERSION), this);
    version->setObjectName("Version");
    version->setAlignment(Qt::AlignCenter);

    auto* blurb = new QLabel("Team and event schedules at a glance.", this);
    blurb->setObjectName("Comments");
    blurb->setAlignment(Qt::AlignCenter);
    blurb->setStyleSheet("color: #5f6368;");

    auto* copyright = new QLabel("Copyright \u00A9 Velmar Software", this);
    copyright->setObjectName("Copyright");
    copyright->setAlignment(Qt::AlignCenter);

    loadingLabel_ = new QLabel("Loading...", this);
    loadingLabel_->setObjectName("LoadingLabel");
    loadingLabel_->setAlignment(Qt::AlignCenter);
    QFont loadingFont = loadingLabel_->font();
    loadingFont.setItalic(true);
    loadingLabel_->setFont(loadingFont);
    loadingLabel_->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // ShowAsSplash finds the button box by this object name to hide it, so the name must stay.
    buttons->setObjectName("OKButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 18);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addSpacing(6);
    layout->addWidget(blurb);
    layout->addWidget(copyright);
    layout->addSpacing(6);
    layout->addWidget(loadingLabel_);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName("SplashTimer");
    // With ticks every 500 ms, the loading label goes 0.5 s after StartSplashTimer and the box
    // closes at 1 s.
    splashTimer_->setInterval(500);
    connect(splashTimer_, &QTimer::timeout, this, &TAboutBox::SplashTimerTimer);
}

void TAboutBox::ShowAsSplash() {
    // Changing window flags hides the widget, so show() must follow.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    findChild<QDialogButtonBox*>("OKButton")->setVisible(false);
    loadingLabel_->setVisible(true);
    tModalShield::Register(this, tModalShield::tAfterwards::StayHidden);
    // Dialogs that do not go through RunModal must not end up under the splash either.
    qApp->installEventFilter(this);
    show();
    repaint();
    // Handles the pending show and paint work before loading goes on, while keeping clicks and
    // keys queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees every object's events; the splash's own show is skipped so it does not hide
    // itself.
    if (event->type() == QEvent::Show && watched != this) {
        const auto* window = qobject_cast<const QWidget*>(watched);
        if (window != nullptr && window->isWindow() &&
            (qobject_cast<const QDialog*>(window) != nullptr || window->isModal())) {
            hide();
        }
    }
    // The event is passed on, so the other window still shows.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void TAboutBox::StartSplashTimer() {
    ticks_ = 0;
    splashTimer_->start();
}

void TAboutBox::SplashTimerTimer() {
    ++ticks_;
    if (ticks_ == 1) {
        loadingLabel_->setVisible(false);
        return;
    }
    splashTimer_->stop();
    close();
}
