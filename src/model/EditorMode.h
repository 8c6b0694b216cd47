#pragma once
// The schedule editor's modes and which of its controls each mode enables. The dialog applies
// the states; tests read the same table.

#include <cstdint>
#include <string>

enum tEditorMode {
    emIdle = 1,
    emAdding = 2,
    emEditing = 3,
    emDeleting = 4,
    emExamining = 5,
    emPurging = 6,
    emSaving = 7,
    emSorting = 8,
};

// The action label's caption while a mode is busy; empty for emIdle (the label is hidden).
std::string EditorModeCaption(int mode);

// True in the modes that wait for OK or Cancel: the dialog cannot close in them.
bool IsPendingMode(int mode);

// The state of every group of controls.
struct tEditorControlStates {
    bool GridEnabled = true;
    bool GridRowSelect = true;        // whole-row selection; false: single cell
    bool GridKeepsSelection = false;  // the selection style is left as it was
    bool OkCancel = false;            // OKBtn, CancelBtn, pop-up OK and Cancel
    bool EntryControls = false;       // calendar, navigation, event field, tags, repeat, inactive,
                                      // name lists, hour
    bool TimeDetail = false;          // minute, AM/PM, "00", "30"
    bool Commands = true;             // Add, Edit, Delete, Save, Search, Close, Properties, Names,
                                      // Auto-sort
    bool Purge = true;
    bool Examine = true;
    bool ActionLabelShown = false;
    std::string ActionCaption;
    friend bool operator==(const tEditorControlStates&, const tEditorControlStates&) = default;
};

// The states for a mode: busy while a command runs (idle otherwise), the schedule's kind, and
// whether the hour list shows "NA".
tEditorControlStates EditorControlStates(int mode, bool busy, std::int32_t kind, bool hourIsNA);
