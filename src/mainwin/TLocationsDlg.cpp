/*
 * Shows where the program, help book, preferences file and schedules folder are, as four
 * selectable path labels in a fixed-size dialog. FillLabels replaces a label's "Unknown" only when
 * its path exists at that moment, and it runs once, in the constructor. The tips are copied from
 * the label texts afterwards, so they show the same paths. The dialog's size comes from its
 * layout, with each path label held between a minimum width and a screen-based maximum.
 */
#include "mainwin/TLocationsDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "model/Folders.h"
#include "platform/TextCodec.h"
#include "prefs/PrefsFile.h"

namespace {

// The floor for each path label's width, and for the screen-based maximum.
constexpr int kMinValueWidth = 280;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a path that contains markup characters is shown literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TLocationsDlg::TLocationsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TLocationsDlg");
    setWindowTitle(" File Locations");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    progLabel_ = MakeLabel(this, "ProgLabel", "Unknown");
    helpLabel_ = MakeLabel(this, "HelpLabel", "Unknown");
    configLabel_ = MakeLabel(this, "ConfigLabel", "Unknown");
    scheduleLabel_ = MakeLabel(this, "ScheduleLabel", "Unknown");
    FillLabels();

    // Wide enough for the longest path, up to most of the screen; a longer path is cut at the
    // dialog's edge but can still be selected and copied whole, and shows whole as a tip.
    int maxValueWidth = 900;
    // Example: a screen 1920 wide gives 1440; a very narrow one is raised to 280. With no primary
    // screen, 900 stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        maxValueWidth = std::max(kMinValueWidth, screen->availableGeometry().width() * 3 / 4);
    }
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const std::pair<const char*, const char*> captions[] = {
        {"ProgCaptionLabel", "Program:"},
        {"HelpCaptionLabel", "Help:"},
        {"ConfigCaptionLabel", "Configuration:"},
        {"ScheduleCaptionLabel", "Schedules:"}};
    QLabel* const values[] = {progLabel_, helpLabel_, configLabel_, scheduleLabel_};
    // The four rows pair captions[row] with values[row] by index.
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(MakeLabel(this, captions[row].first, captions[row].second), row, 0);
        QLabel* value = values[row];
        // Users copy these paths into a file manager or a terminal.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Set after FillLabels, so the tip shows the whole path, or "Unknown".
        value->setToolTip(value->text());
        value->setMinimumWidth(kMinValueWidth);
        value->setMaximumWidth(maxValueWidth);
        grid->addWidget(value, row, 1);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* closeBtn = buttons->addButton("Close", QDialogButtonBox::RejectRole);
    closeBtn->setObjectName("CloseBtn");
    closeBtn->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLocationsDlg::CloseBtnClick);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // The size must be final before centring, since rect() is used to place the dialog.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen's free area, not on the parent.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TLocationsDlg::FillLabels() {
    const QString program = QCoreApplication::applicationFilePath();
    // An empty program path leaves "Unknown".
    if (!program.isEmpty()) {
        progLabel_->setText(program);
    }
    const QString schedules = PathToQString(SchedulesFolder);
    // Shown only when the folder is set and exists as a directory.
    if (!SchedulesFolder.empty() && QFileInfo(schedules).isDir()) {
        scheduleLabel_->setText(schedules);
    }
    const QString help = PathToQString(ProgramFolder + "help/index.html");
    // The empty check matters: with ProgramFolder empty the path would be "help/index.html",
    // relative to the working folder, and could match a file there.
    if (!ProgramFolder.empty() && QFileInfo(help).isFile()) {
        helpLabel_->setText(help);
    }
    const QString config = PathToQString(PrefsFilePath());
    // Shown only while DataFolder is set and the preferences file exists as a regular file.
    if (!DataFolder.empty() && QFileInfo(config).isFile()) {
        configLabel_->setText(config);
    }
}

void TLocationsDlg::CloseBtnClick() {
    close();
}
