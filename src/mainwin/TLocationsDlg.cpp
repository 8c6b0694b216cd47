#include "mainwin/TLocationsDlg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "model/Folders.h"
#include "platform/TextCodec.h"
#include "prefs/PrefsFile.h"

namespace {

constexpr int kMargin = 12;
constexpr int kRowHeight = 22;
constexpr int kCaptionGap = 8;
constexpr int kMinValueWidth = 280;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TLocationsDlg::TLocationsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TLocationsDlg");
    setWindowTitle(" File Locations");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("Arial", 9));

    ProgCaptionLabel = MakeLabel(this, "ProgCaptionLabel", "Program:");
    HelpCaptionLabel = MakeLabel(this, "HelpCaptionLabel", "Help:");
    ConfigCaptionLabel = MakeLabel(this, "ConfigCaptionLabel", "Configuration:");
    ScheduleCaptionLabel = MakeLabel(this, "ScheduleCaptionLabel", "Schedules:");
    ProgLabel = MakeLabel(this, "ProgLabel", "Unknown");
    HelpLabel = MakeLabel(this, "HelpLabel", "Unknown");
    ConfigLabel = MakeLabel(this, "ConfigLabel", "Unknown");
    ScheduleLabel = MakeLabel(this, "ScheduleLabel", "Unknown");
    for (QLabel* value : {ProgLabel, HelpLabel, ConfigLabel, ScheduleLabel}) {
        // Users copy these paths into a file manager or a terminal.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    CloseBtn = new QPushButton("Close", this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &TLocationsDlg::CloseBtnClick);

    FillLabels();
    LayOut();
}

void TLocationsDlg::FillLabels() {
    const QString program = QCoreApplication::applicationFilePath();
    if (!program.isEmpty()) {
        ProgLabel->setText(program);
    }
    const QString schedules = PathToQString(SchedulesFolder);
    if (!SchedulesFolder.empty() && QFileInfo(schedules).isDir()) {
        ScheduleLabel->setText(schedules);
    }
    const QString help = PathToQString(ProgramFolder + "help/index.html");
    if (!ProgramFolder.empty() && QFileInfo(help).isFile()) {
        HelpLabel->setText(help);
    }
    const QString config = PathToQString(PrefsFilePath());
    if (!DataFolder.empty() && QFileInfo(config).isFile()) {
        ConfigLabel->setText(config);
    }
}

// Wide enough for the longest path, up to most of the screen; a longer path is cut at the
// dialog's edge but can still be selected and copied whole.
void TLocationsDlg::LayOut() {
    const QFontMetrics metrics(font());
    int captionWidth = 0;
    for (const QLabel* caption :
         {ProgCaptionLabel, HelpCaptionLabel, ConfigCaptionLabel, ScheduleCaptionLabel}) {
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(caption->text()));
    }
    int valueWidth = kMinValueWidth;
    for (const QLabel* value : {ProgLabel, HelpLabel, ConfigLabel, ScheduleLabel}) {
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(value->text()) + 4);
    }
    int maxWidth = 1000;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        maxWidth = std::max(400, screen->availableGeometry().width() * 9 / 10);
    }
    const int width =
        std::min(maxWidth, kMargin + captionWidth + kCaptionGap + valueWidth + kMargin);
    valueWidth = width - 2 * kMargin - captionWidth - kCaptionGap;

    int top = kMargin;
    QLabel* const captions[] = {ProgCaptionLabel, HelpCaptionLabel, ConfigCaptionLabel,
                                ScheduleCaptionLabel};
    QLabel* const values[] = {ProgLabel, HelpLabel, ConfigLabel, ScheduleLabel};
    for (int row = 0; row < 4; ++row) {
        captions[row]->setGeometry(kMargin, top, captionWidth, kRowHeight);
        values[row]->setGeometry(kMargin + captionWidth + kCaptionGap, top, valueWidth, kRowHeight);
        values[row]->setToolTip(values[row]->text());
        top += kRowHeight + 4;
    }
    top += 8;
    CloseBtn->setGeometry(width - kMargin - kButtonWidth, top, kButtonWidth, kButtonHeight);
    setFixedSize(width, top + kButtonHeight + kMargin);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TLocationsDlg::CloseBtnClick() {
    close();
}
