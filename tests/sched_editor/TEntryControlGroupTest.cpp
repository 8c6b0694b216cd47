// The entry controls on their own: what they show is what they read back, and each control
// reports its change through the one signal the dialog listens to.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include "sched_editor/TEntryControlGroup.h"
#include "sched_editor/TEntryTextEdit.h"

namespace {

struct Controls {
    QWidget dialog;
    TEntryControlGroup* entry = new TEntryControlGroup(&dialog);

    Controls() {
        entry->FillHours(false);
        entry->FillTags({"Home", "Away", "TV", "Radio", "Cup", "Holiday"});
        entry->FillNames({"unknown", "Miami", "Dallas", "Boston"}, true);
    }
};

bool SameControls(const tEntryControls& a, const tEntryControls& b) {
    return a.Day == b.Day && a.HourIndex == b.HourIndex && a.Minute == b.Minute && a.PM == b.PM &&
           a.Repeat == b.Repeat && a.Inactive == b.Inactive && a.Tags == b.Tags &&
           a.Name1Item == b.Name1Item && a.Name2Item == b.Name2Item && a.EventText == b.EventText;
}

}  // namespace

TEST(EntryControlGroupTest, ReadsBackWhatItShows) {
    const tEntryControls cases[] = {
        {},  // NA, no names, nothing ticked
        {45000, 3, 30, true, rcWeekly, false, {true, false, false, false, false, true}, 0, 2, ""},
        {45001, 14, 59, false, rcYearly, true, {true, true, true, true, true, true}, 2, -1, ""},
        // Windows-1252 bytes survive the trip through the field.
        {45002, 1, 5, false, rcMonthly, false, {}, -1, 1, "Caf\xe9 \x80 night"},
    };
    for (const tEntryControls& shown : cases) {
        Controls controls;
        // A name chosen before must not linger when the entry shown has none.
        controls.entry->FirstTeamListBox->setCurrentRow(1);
        controls.entry->SecondTeamListBox->setCurrentRow(1);
        controls.entry->Show(shown);
        tEntryControls read;
        read.Day = shown.Day;  // the calendar's, not the group's
        controls.entry->Read(read);
        EXPECT_TRUE(SameControls(read, shown)) << "hour item " << shown.HourIndex;
        EXPECT_EQ(controls.entry->FirstTeamListBox->selectedItems().isEmpty(), shown.Name1Item < 0);
    }
}

TEST(EntryControlGroupTest, EachControlSignalsItsChange) {
    Controls controls;
    TEntryControlGroup& entry = *controls.entry;
    QSignalSpy time(&entry, &TEntryControlGroup::TimeChanged);
    QSignalSpy repeat(&entry, &TEntryControlGroup::RepeatChanged);
    QSignalSpy tags(&entry, &TEntryControlGroup::TagsChanged);
    QSignalSpy names(&entry, &TEntryControlGroup::NameChosen);
    QSignalSpy event(&entry, &TEntryControlGroup::EventEntered);

    entry.T30Btn->click();
    EXPECT_EQ(entry.MinuteCB->currentIndex(), 30);
    entry.T00Btn->click();
    EXPECT_EQ(entry.MinuteCB->currentIndex(), 0);
    entry.HourCB->setCurrentIndex(4);
    entry.AMPMCB->setCurrentIndex(1);
    EXPECT_EQ(time.count(), 4);
    entry.RepeatCB->setCurrentIndex(rcMonthly);
    EXPECT_EQ(repeat.count(), 1);
    entry.TagsCheckListBox->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(tags.count(), 1);
    entry.SecondTeamListBox->setCurrentRow(2);
    entry.FirstTeamListBox->setCurrentRow(0);
    ASSERT_EQ(names.count(), 2);
    EXPECT_TRUE(names.at(0).at(0).toBool());   // the second list
    EXPECT_FALSE(names.at(1).at(0).toBool());  // the first
    emit entry.EventEdit->returnPressed();
    EXPECT_EQ(event.count(), 1);

    // Showing an entry ticks tags and chooses names without reporting them as the user's.
    tEntryControls shown;
    shown.Tags = {true, true, false, false, false, false};
    shown.Name1Item = 2;
    shown.Name2Item = 1;
    entry.Show(shown);
    EXPECT_EQ(tags.count(), 1);
    EXPECT_EQ(names.count(), 2);
}

TEST(EntryControlGroupTest, NameListsLeaveOutTheTitleRow) {
    Controls controls;
    ASSERT_EQ(controls.entry->FirstTeamListBox->count(), 3);
    EXPECT_EQ(controls.entry->FirstTeamListBox->item(0)->text(), "Miami");
    EXPECT_EQ(controls.entry->FirstTeamListBox->currentRow(), -1);
    controls.entry->FillNames({"unknown", "Heat", "Stars"}, false);
    EXPECT_EQ(controls.entry->FirstTeamListBox->count(), 2);
    EXPECT_EQ(controls.entry->SecondTeamListBox->count(), 0);  // one name: no second list
}
