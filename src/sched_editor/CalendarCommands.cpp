/*
 * Keeps the dialog's month label, year label and year spin box in step with TheCal, and passes the
 * step buttons, the month menu and the typed year to the calendar's own NextYear, PrevYear,
 * ChangeMonth and SetElement calls. Month and year steps act only while an entry is being added or
 * edited, and each step closes the year panel. The year label toggles the panel: opening fills it
 * from the calendar, and closing applies the typed year first.
 */
#include "sched_editor/TMakeScheduleDlg.h"

// Moving the calendar: month and year steps, the month menu and the year panel.

#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "widgets/tVelmarCalendar.h"

void TMakeScheduleDlg::SetMonthAndDate() {
    MonthLabelBtn->setText(QString::fromStdString(locale_->LongMonthName(TheCal->Month())));
    YearLabelBtn->setText(QString::number(TheCal->Year()));
    // Signals are blocked while the spin box is set, so refreshing the display does not come back
    // as a year change.
    YearUpDown->blockSignals(true);
    YearUpDown->setValue(TheCal->Year());
    YearUpDown->blockSignals(false);
}

// ---- calendar navigation ----

void TMakeScheduleDlg::EverybodyMouseClick() {
    YearPopupPanel->hide();
}

void TMakeScheduleDlg::MonthChangeClick(int delta) {
    // In any other mode (idle or deleting) the step buttons do nothing.
    if (editorMode_ != emAdding && editorMode_ != emEditing) {
        return;
    }
    TheCal->ChangeMonth(delta);
    EverybodyMouseClick();
}

void TMakeScheduleDlg::YearChangeClick(int delta) {
    if (editorMode_ != emAdding && editorMode_ != emEditing) {
        return;
    }
    if (delta > 0) {
        TheCal->NextYear();
    } else {
        TheCal->PrevYear();
    }
    EverybodyMouseClick();
}

void TMakeScheduleDlg::MonthPopupItemsClick(int month) {
    TheCal->SetElement(tVelmarCalendar::tDateElement::Month, month);
}

void TMakeScheduleDlg::YearLabelBtnClick() {
    // A second click on the year label works as OK: the typed year is applied before the panel
    // hides.
    if (YearPopupPanel->isVisible()) {
        ApplyTypedYear();
        YearPopupPanel->hide();
        return;
    }
    // The panel is placed just under the year label in dialog coordinates and fitted to its
    // contents before it shows.
    YearPopupPanel->move(YearLabelBtn->mapTo(this, QPoint(0, YearLabelBtn->height())));
    YearPopupPanel->adjustSize();
    YearPopupPanel->show();
    YearPopupPanel->raise();
    YearUpDown->setValue(TheCal->Year());
    YearEdit->setText(QString::number(TheCal->Year()));
    YearEdit->setFocus();
    YearEdit->selectAll();
}

void TMakeScheduleDlg::ApplyTypedYear() {
    bool number = false;
    const int year = YearEdit->text().trimmed().toInt(&number);
    // Text that is not an integer, such as "20x4", puts the calendar's year back in the edit and
    // leaves the calendar as it was.
    if (!number) {
        YearEdit->setText(QString::number(TheCal->Year()));
        return;
    }
    TheCal->SetElement(tVelmarCalendar::tDateElement::Year, year);
}

// ---- add, edit, delete ----
