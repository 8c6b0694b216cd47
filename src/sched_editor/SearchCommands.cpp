/*
 * Runs the find box over the grid's rows. SearchSBtnClick creates the TGridFindDlg on first use
 * and connects its Find signal. FindDlgFind then searches rows_ from the current row and moves the
 * grid to the match.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// The find box over the grid's rows.

#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "model/EditorSearch.h"
#include "model/Errors.h"
#include "widgets/TGridFindDlg.h"

void TMakeScheduleDlg::SearchSBtnClick() {
    if (editorMode_ != emIdle) {
        return;
    }
    EverybodyMouseClick();
    if (FindDlg == nullptr) {
        FindDlg = new TGridFindDlg(this);
        connect(FindDlg, &TGridFindDlg::Find, this, &TMakeScheduleDlg::FindDlgFind);
    }
    FindDlg->ShowAt(PrevMonthBtn->mapToGlobal(QPoint(0, 0)));
}

void TMakeScheduleDlg::FindDlgFind() {
    if (FindDlg == nullptr) {
        return;
    }
    const std::string pattern = FindDlg->FindText().toStdString();
    // Upper-casing goes through QString rather than byte by byte, so letters beyond ASCII fold as
    // well.
    const tUpperCase upper = [](const std::string& text) {
        return QString::fromStdString(text).toUpper().toStdString();
    };
    const std::optional<int> row =
        FindInEditorRows(*rows_, pattern, FindDlg->MatchCase(), upper, CurrentRow());
    if (!row) {
        SayError(-15);
        return;
    }
    // The column is held at 1 or more, so a match is never shown with column 0 current.
    ShowCell(*row, std::max(CurrentColumn(), 1));
    ScheduleGrid->setFocus();
}

void TMakeScheduleDlg::FindDlgClose() {
    if (FindDlg != nullptr && FindDlg->isVisible()) {
        FindDlg->hide();
    }
}
