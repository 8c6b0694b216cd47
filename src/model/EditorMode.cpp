/*
 * Maps editor modes to action captions and control states. EditorControlStates starts from the
 * struct defaults, which are the idle layout. When idle it changes only Purge and Examine. For a
 * busy mode it sets every group and takes the caption from EditorModeCaption.
 */
#include "model/EditorMode.h"

#include "model/Records.h"

std::string EditorModeCaption(int mode) {
    switch (mode) {
        case emAdding:
            return " Adding ";
        case emEditing:
            return " Editing ";
        case emDeleting:
            return " Deleting ";
        case emExamining:
            return "Examining";
        case emPurging:
            return "Purging";
        case emSaving:
            return "Saving";
        case emSorting:
            return "Sorting";
        default:
            return {};
    }
}

bool IsPendingMode(int mode) {
    return mode == emAdding || mode == emEditing || mode == emDeleting;
}

tEditorControlStates EditorControlStates(int mode, bool busy, std::int32_t kind, bool hourIsNA) {
    tEditorControlStates states;
    if (!busy) {
        // Purge needs a schedule with names, and Examine needs a two-name schedule.
        states.Purge = kind != skNoName;
        states.Examine = kind == skTwoName;
        return states;
    }
    const bool entry = mode == emAdding || mode == emEditing;
    const bool pending = IsPendingMode(mode);
    states.GridEnabled = false;
    states.GridRowSelect = false;
    // A busy mode that does not wait for OK or Cancel leaves the grid's selection style alone.
    states.GridKeepsSelection = !pending;
    states.OkCancel = pending;
    states.EntryControls = entry;
    // The minute and AM/PM controls are enabled only while an entry is composed and the hour is
    // not "NA".
    states.TimeDetail = entry && !hourIsNA;
    states.Commands = false;
    states.Purge = false;
    states.Examine = false;
    states.ActionLabelShown = true;
    states.ActionCaption = EditorModeCaption(mode);
    return states;
}
