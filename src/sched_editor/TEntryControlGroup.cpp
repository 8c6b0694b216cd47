/*
 * Builds the per-entry controls that TMakeScheduleDlg places and reads: time, repeat, inactive,
 * tags, event text and the two name lists. The widgets are parented to the dialog, while the group
 * is a QObject child of the dialog that turns their signals into its own TimeChanged,
 * RepeatChanged, TagsChanged, NameChosen and EventEntered. The Fill methods block signals while
 * loading, so loading never looks like a user choice. Read copies the widgets into a
 * tEntryControls, and Show puts one back, blocking signals only for the tag and name lists.
 */
#include "sched_editor/TEntryControlGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Records.h"
#include "platform/TextCodec.h"
#include "sched_editor/EditorButton.h"
#include "sched_editor/TEntryTextEdit.h"

TEntryControlGroup::TEntryControlGroup(QWidget* dialog) : QObject(dialog) {
    // Time, repeat, inactive.
    HourCB = new QComboBox(dialog);
    HourCB->setObjectName("HourCB");
    HourCB->setToolTip("Hour");
    T00Btn = EditorButton("T00Btn", "00", "On the hour", dialog);
    T30Btn = EditorButton("T30Btn", "30", "On the half hour", dialog);
    T00Btn->setFixedWidth(30);
    T30Btn->setFixedWidth(30);
    MinuteCB = new QComboBox(dialog);
    MinuteCB->setObjectName("MinuteCB");
    MinuteCB->setToolTip("Minutes");
    // Minute items run from 00 to 59, so a minute's value equals its index, and Read and Show use
    // it that way.
    for (int minute = 0; minute < 60; ++minute) {
        MinuteCB->addItem(QString("%1").arg(minute, 2, 10, QChar('0')));
    }
    AMPMCB = new QComboBox(dialog);
    AMPMCB->setObjectName("AMPMCB");
    AMPMCB->setToolTip("AM/PM");
    AMPMCB->addItems({"AM", "PM"});
    RepeatCB = new QComboBox(dialog);
    RepeatCB->setObjectName("RepeatCB");
    // The position of each choice here is the number that Read stores in Repeat.
    RepeatCB->addItems({"No", "Weekly", "Monthly", "Yearly"});
    RepeatCB->setToolTip(
        "Should the game/event appear on the calendar at some repeating interval?");
    InactiveCB = new QCheckBox("&Inactive", dialog);
    InactiveCB->setObjectName("InactiveCB");
    InactiveCB->setToolTip("Inactivate the game/event");
    auto* hourLabel = new QLabel("&Time:", dialog);
    hourLabel->setBuddy(HourCB);
    auto* repeatLabel = new QLabel("&Repeat:", dialog);
    repeatLabel->setBuddy(RepeatCB);
    timeRow_ = new QHBoxLayout;
    timeRow_->addWidget(hourLabel);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{HourCB, MinuteCB, AMPMCB, T00Btn, T30Btn}) {
        timeRow_->addWidget(widget);
    }
    timeRow_->addStretch();
    repeatRow_ = new QHBoxLayout;
    repeatRow_->addWidget(repeatLabel);
    repeatRow_->addWidget(RepeatCB);
    repeatRow_->addWidget(InactiveCB);
    repeatRow_->addStretch();

    TagsCheckListBox = new QListWidget(dialog);
    TagsCheckListBox->setObjectName("TagsCheckListBox");
    TagsCheckListBox->setToolTip("Select tag(s)");
    TagsCheckListBox->setMaximumWidth(150);

    EventLabel = new QLabel("E&vent: ", dialog);
    EventLabel->setObjectName("EventLabel");
    EventEdit = new TEntryTextEdit("EventEdit", dialog);
    EventEdit->setToolTip("Enter event text");
    EventLabel->setBuddy(EventEdit);
    eventRow_ = new QHBoxLayout;
    eventRow_->addWidget(EventLabel);
    eventRow_->addWidget(EventEdit, 1);

    // The name lists.
    NamesPanel = new QWidget(dialog);
    NamesPanel->setObjectName("NamesPanel");
    NamesSplitter = new QSplitter(Qt::Horizontal, NamesPanel);
    NamesSplitter->setObjectName("NamesSplitter");
    // Each list under a label whose Alt letter reaches it from the keyboard.
    const auto namesList = [this](const char* name, const QString& caption, QLabel*& label) {
        auto* box = new QWidget(NamesSplitter);
        auto* list = new QListWidget(box);
        list->setObjectName(name);
        label = new QLabel(caption, box);
        label->setBuddy(list);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(label);
        boxLayout->addWidget(list, 1);
        return list;
    };
    // The labels are kept so that ShapeForKind can retitle the first list for one-name schedules.
    FirstTeamListBox = namesList("FirstTeamListBox", "Team &1 (away):", firstNamesLabel_);
    FirstTeamListBox->setToolTip("Choose Away Team");
    SecondTeamListBox = namesList("SecondTeamListBox", "Team &2 (home):", secondNamesLabel_);
    SecondTeamListBox->setToolTip("Choose Home Team");
    FirstTeamListBox->setMinimumWidth(50);
    SecondTeamListBox->setMinimumWidth(50);
    auto* namesLayout = new QVBoxLayout(NamesPanel);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    namesLayout->addWidget(NamesSplitter);

    // Any change of hour, minute or AM/PM emits TimeChanged. The 00 and 30 buttons only set
    // MinuteCB, so they reach TimeChanged through that same signal.
    for (QComboBox* box : {HourCB, MinuteCB, AMPMCB}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TEntryControlGroup::TimeChanged);
    }
    connect(T00Btn, &QPushButton::clicked, this, [this] { MinuteCB->setCurrentIndex(0); });
    connect(T30Btn, &QPushButton::clicked, this, [this] { MinuteCB->setCurrentIndex(30); });
    connect(RepeatCB, &QComboBox::currentIndexChanged, this, &TEntryControlGroup::RepeatChanged);
    connect(TagsCheckListBox, &QListWidget::itemChanged, this, &TEntryControlGroup::TagsChanged);
    // A click or the arrow keys choose a name.
    connect(FirstTeamListBox, &QListWidget::currentRowChanged, this,
            [this] { emit NameChosen(false); });
    connect(SecondTeamListBox, &QListWidget::currentRowChanged, this,
            [this] { emit NameChosen(true); });
    connect(EventEdit, &QLineEdit::returnPressed, this, &TEntryControlGroup::EventEntered);
}

// For one-name schedules the whole box around the second list is hidden, its label included.
void TEntryControlGroup::ShapeForKind(std::int32_t kind) {
    if (kind == skNoName) {
        NamesPanel->hide();
    }
    if (kind == skOneName) {
        SecondTeamListBox->parentWidget()->hide();
        firstNamesLabel_->setText("Name (&1):");
        FirstTeamListBox->setToolTip("Choose a name");
    }
    if (kind == skTwoName) {
        EventLabel->hide();
        EventEdit->hide();
    }
}

// Items are appended to whatever HourCB already holds. Signals are blocked so the dialog sees no
// time change while filling, and with use24 the AM/PM box is hidden.
void TEntryControlGroup::FillHours(bool use24) {
    HourCB->blockSignals(true);
    for (const std::string& item : HourItems(use24)) {
        HourCB->addItem(QString::fromStdString(item));
    }
    HourCB->blockSignals(false);
    AMPMCB->setVisible(!use24);
}

// Rebuilds the list as six unchecked, checkable items, one per tag name. Blocking signals keeps
// TagsChanged from firing for each item added.
void TEntryControlGroup::FillTags(const std::array<std::string, 6>& tags) {
    TagsCheckListBox->blockSignals(true);
    TagsCheckListBox->clear();
    for (const std::string& tag : tags) {
        auto* item = new QListWidgetItem(ToQString(tag), TagsCheckListBox);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    TagsCheckListBox->blockSignals(false);
}

// Entry 0 of names is skipped, so list row r shows names[r + 1]; a names of size 4 fills rows 0 to
// 2 from names[1] to names[3]. The second list is filled only when secondList is set. Both lists
// end with no current row and blocked signals, so NameChosen does not fire.
void TEntryControlGroup::FillNames(const std::vector<std::string>& names, bool secondList) {
    FirstTeamListBox->blockSignals(true);
    SecondTeamListBox->blockSignals(true);
    FirstTeamListBox->clear();
    SecondTeamListBox->clear();
    QStringList items;
    for (std::size_t row = 1; row < names.size(); ++row) {
        items << ToQString(names[row]);
    }
    FirstTeamListBox->addItems(items);
    if (secondList) {
        SecondTeamListBox->addItems(items);
    }
    FirstTeamListBox->setCurrentRow(-1);
    SecondTeamListBox->setCurrentRow(-1);
    FirstTeamListBox->blockSignals(false);
    SecondTeamListBox->blockSignals(false);
}

// Signals are not blocked here, so a list whose current row changes to -1 emits NameChosen.
void TEntryControlGroup::ClearNameChoice() {
    FirstTeamListBox->clearSelection();
    SecondTeamListBox->clearSelection();
    FirstTeamListBox->setCurrentRow(-1);
    SecondTeamListBox->setCurrentRow(-1);
}

// Hour is switched along with the entry controls, while minute, AM/PM and the 00/30 buttons follow
// SetTimeDetailEnabled on their own.
void TEntryControlGroup::SetEntryEnabled(bool enabled) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{EventLabel, EventEdit, TagsCheckListBox, RepeatCB,
                                         InactiveCB, FirstTeamListBox, SecondTeamListBox, HourCB}) {
        widget->setEnabled(enabled);
    }
}

void TEntryControlGroup::SetTimeDetailEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{MinuteCB, AMPMCB, T00Btn, T30Btn}) {
        widget->setEnabled(enabled);
    }
}

// A negative index from an empty combo box is stored as 0, and PM is true only for index 1. Tags
// at or beyond the list's count keep whatever value controls already held.
void TEntryControlGroup::Read(tEntryControls& controls) const {
    controls.HourIndex = std::max(HourCB->currentIndex(), 0);
    controls.Minute = std::max(MinuteCB->currentIndex(), 0);
    controls.PM = AMPMCB->currentIndex() == 1;
    controls.Repeat = std::max(RepeatCB->currentIndex(), 0);
    controls.Inactive = InactiveCB->isChecked();
    for (int tag = 0; tag < 6 && tag < TagsCheckListBox->count(); ++tag) {
        controls.Tags[static_cast<std::size_t>(tag)] =
            TagsCheckListBox->item(tag)->checkState() == Qt::Checked;
    }
    // The current item is the choice, however it became current (click or arrow keys).
    controls.Name1Item = FirstTeamListBox->currentRow();
    controls.Name2Item = SecondTeamListBox->currentRow();
    FromQString(EventEdit->text(), controls.EventText);
}

// Combo box changes are not blocked, so TimeChanged and RepeatChanged can fire while an entry is
// being shown, unlike changes to the tag and name lists.
void TEntryControlGroup::Show(const tEntryControls& controls) {
    HourCB->setCurrentIndex(controls.HourIndex);
    MinuteCB->setCurrentIndex(controls.Minute);
    AMPMCB->setCurrentIndex(controls.PM ? 1 : 0);
    RepeatCB->setCurrentIndex(controls.Repeat);
    InactiveCB->setChecked(controls.Inactive);
    TagsCheckListBox->blockSignals(true);
    for (int tag = 0; tag < TagsCheckListBox->count() && tag < 6; ++tag) {
        TagsCheckListBox->item(tag)->setCheckState(
            controls.Tags[static_cast<std::size_t>(tag)] ? Qt::Checked : Qt::Unchecked);
    }
    TagsCheckListBox->blockSignals(false);
    // Setting row -1 also clears the selection so no name stays highlighted, and blocking keeps
    // NameChosen quiet.
    const auto select = [](QListWidget* list, int item) {
        list->blockSignals(true);
        list->setCurrentRow(item);
        if (item < 0) {
            list->clearSelection();
        }
        list->blockSignals(false);
    };
    select(FirstTeamListBox, controls.Name1Item);
    select(SecondTeamListBox, controls.Name2Item);
    EventEdit->setText(ToQString(controls.EventText));
}
