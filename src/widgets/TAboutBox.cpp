#include "widgets/TAboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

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

    FLoadingLabel = new QLabel("Loading...", this);
    FLoadingLabel->setObjectName("LoadingLabel");
    FLoadingLabel->setAlignment(Qt::AlignCenter);
    QFont loadingFont = FLoadingLabel->font();
    loadingFont.setItalic(true);
    FLoadingLabel->setFont(loadingFont);
    FLoadingLabel->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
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
    layout->addWidget(FLoadingLabel);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    FSplashTimer = new QTimer(this);
    FSplashTimer->setObjectName("SplashTimer");
    FSplashTimer->setInterval(500);
    connect(FSplashTimer, &QTimer::timeout, this, &TAboutBox::SplashTimerTimer);
}

void TAboutBox::ShowAsSplash() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    findChild<QDialogButtonBox*>("OKButton")->setVisible(false);
    FLoadingLabel->setVisible(true);
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAboutBox::StartSplashTimer() {
    FTicks = 0;
    FSplashTimer->start();
}

void TAboutBox::SplashTimerTimer() {
    ++FTicks;
    if (FTicks == 1) {
        FLoadingLabel->setVisible(false);
        return;
    }
    FSplashTimer->stop();
    close();
}
