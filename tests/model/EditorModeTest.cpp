/*
 * Checks EditorControlStates, which maps an editor mode, a busy flag, a schedule kind and an
 * hour-not-applicable flag to the control groups that are on and to the action caption. It also
 * checks IsPendingMode. Each case spells the whole mapping as one string of letters, so a mismatch
 * shows at once which group differs.
 */
#include "model/EditorMode.h"

#include <gtest/gtest.h>

#include "model/Records.h"

namespace {

// Every group of controls in every mode, as one table: G grid enabled, R whole-row selection,
// K selection style kept, O OK/Cancel, E entry controls, T time details, C commands, P purge,
// X examine, L action label shown.
struct ModeCase {
    int Mode;
    bool Busy;
    std::int32_t Kind;
    bool HourNA;
    const char* States;
    const char* Caption;
};

// Writes the ten flags in a fixed order, the letter when on and '-' when off, to match the States
// strings.
std::string Letters(const tEditorControlStates& s) {
    std::string text;
    const std::pair<bool, char> flags[] = {
        {s.GridEnabled, 'G'},     {s.GridRowSelect, 'R'}, {s.GridKeepsSelection, 'K'},
        {s.OkCancel, 'O'},        {s.EntryControls, 'E'}, {s.TimeDetail, 'T'},
        {s.Commands, 'C'},        {s.Purge, 'P'},         {s.Examine, 'X'},
        {s.ActionLabelShown, 'L'}};
    for (const auto& [on, letter] : flags) {
        text += on ? letter : '-';
    }
    return text;
}

TEST(EditorModeTest, EnablingTable) {
    const ModeCase cases[] = {
        {emIdle, false, skTwoName, false, "GR----CPX-", ""},
        {emIdle, false, skOneName, false, "GR----CP--", ""},
        {emIdle, false, skNoName, true, "GR----C---", ""},
        {emAdding, true, skTwoName, false, "---OET---L", " Adding "},
        {emAdding, true, skNoName, true, "---OE----L", " Adding "},
        {emEditing, true, skOneName, false, "---OET---L", " Editing "},
        {emEditing, true, skOneName, true, "---OE----L", " Editing "},
        {emDeleting, true, skTwoName, false, "---O-----L", " Deleting "},
        {emExamining, true, skTwoName, false, "--K------L", "Examining"},
        {emPurging, true, skOneName, false, "--K------L", "Purging"},
        {emSaving, true, skNoName, false, "--K------L", "Saving"},
        {emSorting, true, skTwoName, false, "--K------L", "Sorting"},
    };
    for (const ModeCase& c : cases) {
        const tEditorControlStates states = EditorControlStates(c.Mode, c.Busy, c.Kind, c.HourNA);
        EXPECT_EQ(Letters(states), c.States) << "mode " << c.Mode << " kind " << c.Kind;
        EXPECT_EQ(states.ActionCaption, c.Caption) << "mode " << c.Mode;
    }
}

TEST(EditorModeTest, OnlyAddEditDeleteWaitForOkOrCancel) {
    // Walks every mode from emIdle to emSorting, so those mode values must be consecutive
    // integers.
    for (int mode = emIdle; mode <= emSorting; ++mode) {
        EXPECT_EQ(IsPendingMode(mode), mode == emAdding || mode == emEditing || mode == emDeleting);
    }
}

}  // namespace
