// The calendar commands of the main window: month and year steps, today, the month and year
// choosers, and the captions and title that follow the calendar's date. In the schedule view they
// do nothing.
#include <QLocale>
#include <QToolButton>

#include "mainwin/TCalendarToolbar.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "mainwin/TYearPopup.h"
#include "widgets/tVelmarCalendar.h"

void TVelmarCalendarForm::SetMonthAndDate() {
    const tVelmarCalendar& calendar = *Calendar();
    calToolbar_->ShowMonthAndYear(locale().monthName(calendar.Month(), QLocale::ShortFormat),
                                  calendar.Year());
    yearPopup_->SetYear(calendar.Year());
    UpdateTitle();
}

void TVelmarCalendarForm::UpdateTitle() {
    // Without the toolbar the month and year would show nowhere.
    const tViewKind view = VisibleView();
    const bool toolbar =
        WithViewPrefs(Prefs(), view, [](const auto& prefs) { return prefs.Toolbar; });
    QString title = Caption;
    if (view != tViewKind::Schedule && !toolbar) {
        const tVelmarCalendar& calendar = *Calendar();
        title += " - " + locale().standaloneMonthName(calendar.Month(), QLocale::LongFormat) + ' ' +
                 QString::number(calendar.Year());
    }
    setWindowTitle(title);
}

void TVelmarCalendarForm::EverybodyMouseClick() {
    if (yearPopup_->isVisible()) {
        yearPopup_->hide();
    }
}

// Every month and year step behaves alike; only the date operation differs.
void TVelmarCalendarForm::StepCalendar(const std::function<void()>& step) {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    step();
    SetMonthAndDate();
    EverybodyMouseClick();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::PrevMonthClick() {
    StepCalendar([this] { Calendar()->ChangeMonth(-1); });
}

void TVelmarCalendarForm::NextMonthClick() {
    StepCalendar([this] { Calendar()->ChangeMonth(1); });
}

void TVelmarCalendarForm::PrevYearClick() {
    StepCalendar([this] { Calendar()->PrevYear(); });
}

void TVelmarCalendarForm::NextYearClick() {
    StepCalendar([this] { Calendar()->NextYear(); });
}

void TVelmarCalendarForm::TodayBtnClick() {
    StepCalendar([this] { Calendar()->GoToToday(); });
}

void TVelmarCalendarForm::MonthLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    EverybodyMouseClick();
    calToolbar_->OpenMonthsMenu();
}

void TVelmarCalendarForm::MonthPopupItemsClick(int month) {
    Calendar()->SetElement(tVelmarCalendar::tDateElement::Month, month);
    SetMonthAndDate();
    RefreshWeekIfVisible();
}

void TVelmarCalendarForm::YearLabelBtnClick() {
    if (VisibleView() == tViewKind::Schedule) {
        return;
    }
    if (yearPopup_->isVisible()) {
        yearPopup_->ApplyYear();
    } else {
        yearPopup_->Open(calToolbar_->YearButton());
    }
}

void TVelmarCalendarForm::YearChosen(int year) {
    Calendar()->SetElement(tVelmarCalendar::tDateElement::Year, year);
    SetMonthAndDate();
    RefreshWeekIfVisible();
}
