/*
 * Menu handlers of TMakeScheduleDlg that change a view setting and then set the matching checkable
 * menu action, found by object name, to the new state, so the menu and the view stay in step.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// View options: which names, hints, font, grid lines; copy and paste in the event field.

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>

#include "sched_editor/TEntryTextEdit.h"
#include "widgets/WidgetPrompts.h"
#include "widgets/tVelmarCalendar.h"

// nameDisplay runs from 1 to 3 and indexes items at nameDisplay - 1; for example, 2 checks
// MainPopTeamNames. Choosing the current display returns at once without redrawing. Otherwise the
// list boxes are refilled before the grid is redrawn.
void TMakeScheduleDlg::NamesClick(int nameDisplay) {
    if (nameDisplay == schedule_.NameDisplay) {
        return;
    }
    const char* items[] = {"MainPopPlaceNames", "MainPopTeamNames", "MainPopCombinedNames"};
    findChild<QAction*>(items[nameDisplay - 1])->setChecked(true);
    schedule_.NameDisplay = nameDisplay;
    AddNamesToListBoxes();
    RedisplayScheduleGrid(true);
}

void TMakeScheduleDlg::MainPopHintsClick() {
    hintsShown_ = !hintsShown_;
    findChild<QAction*>("MainPopHints")->setChecked(hintsShown_);
}

void TMakeScheduleDlg::FontClick() {
    // Without installed WidgetPrompts there is no font chooser, so nothing changes; a cancelled
    // chooser also leaves everything as it was.
    WidgetPrompts* prompts = WidgetPrompts::Installed();
    if (prompts == nullptr) {
        return;
    }
    QFont font = ScheduleGrid->font();
    QColor colour = ScheduleGrid->palette().color(QPalette::Text);
    if (!prompts->ChooseFont(font, colour)) {
        return;
    }
    // The same font and text colour go to both team lists and the grid, so they always match.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{FirstTeamListBox, SecondTeamListBox, ScheduleGrid}) {
        widget->setFont(font);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, colour);
        widget->setPalette(palette);
    }
    const QFontMetrics metrics(font);
    // Rows are sized to the new font's height plus 4 pixels, and column 0 is set to the width of "
    // MMM" in that font.
    ScheduleGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    ScheduleGrid->horizontalHeader()->resizeSection(0, metrics.horizontalAdvance(" MMM"));
}

void TMakeScheduleDlg::CalGridClick() {
    // Toggles by reading the current state back, so the menu check follows the calendar's actual
    // setting.
    TheCal->SetGridLines(!TheCal->GridLines());
    findChild<QAction*>("MainPopCalGrid")->setChecked(TheCal->GridLines());
}

void TMakeScheduleDlg::ScheduleGridLinesClick() {
    ScheduleGrid->setShowGrid(!ScheduleGrid->showGrid());
    findChild<QAction*>("MainPopScheduleGrid")->setChecked(ScheduleGrid->showGrid());
}

void TMakeScheduleDlg::MainPopCopyClick() {
    EventEdit->copy();
}

void TMakeScheduleDlg::MainPopPasteClick() {
    EventEdit->paste();
}
