// Switching between the main window's three views, each with its own window geometry, menu and
// toolbar; the week view's 7-day steps; and the search and clipboard copy of the two lists.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "mainwin/TCalendarToolbar.h"
#include "mainwin/TCalendarView.h"
#include "mainwin/TFindDlg.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "mainwin/TWeekView.h"
#include "mainwin/TYearPopup.h"
#include "mainwin/ViewGeometry.h"
#include "model/Errors.h"
#include "model/WeekRows.h"
#include "widgets/tVelmarCalendar.h"

void TVelmarCalendarForm::SaveViewGeometry(tViewKind view) {
    WithViewPrefs(Prefs(), view,
                  [this](auto& prefs) { StoreGeometry(*this, frameOffset_, prefs); });
}

void TVelmarCalendarForm::ApplyViewGeometry(tViewKind view) {
    WithViewPrefs(Prefs(), view,
                  [this](const auto& prefs) { RestoreGeometry(*this, frameOffset_, prefs); });
}

void TVelmarCalendarForm::ShowViewToolbar(tViewKind view) {
    const tPrefsRec& prefs = Prefs();
    switch (view) {
        case tViewKind::Calendar:
            calToolbar_->setVisible(prefs.CalendarViewPrefs.Toolbar);
            calToolbar_->ShowWeekSteps(false);
            break;
        case tViewKind::Schedule:
            calToolbar_->hide();
            scheduleView_->Toolbar()->setVisible(prefs.ScheduleViewPrefs.Toolbar);
            break;
        case tViewKind::Week:
            // The week view shares the calendar's toolbar and adds its 7-day buttons to it.
            calToolbar_->setVisible(prefs.WeekViewPrefs.Toolbar);
            calToolbar_->ShowWeekSteps(prefs.WeekViewPrefs.Toolbar);
            break;
    }
    UpdateTitle();
}

void TVelmarCalendarForm::smViewCalSched(int tag) {
    CloseFindDlg();
    const tViewKind target = tag == 2 ? tViewKind::Calendar : tViewKind::Schedule;
    const tViewKind current = VisibleView();
    if (current == target) {
        return;
    }
    EverybodyMouseClick();
    SaveViewGeometry(current);
    View(current)->hide();
    mainMenu_->setVisible(WithViewPrefs(Prefs(), target, [](auto& view) { return view.Menu; }));
    ShowViewToolbar(target);
    View(target)->show();
    if (target == tViewKind::Schedule && scheduleView_->Stale()) {
        scheduleView_->BuildScheduleList(true, true);
    }
    ApplyViewGeometry(target);
    View(target)->FocusTarget()->setFocus();
    UpdateTitle();
    UpdateCommands();
}

void TVelmarCalendarForm::smViewWeekClick() {
    CloseFindDlg();
    if (VisibleView() == tViewKind::Calendar) {
        ShowWeekFromCalendar();
    } else if (VisibleView() == tViewKind::Schedule && MasterSchedule() != nullptr) {
        scheduleView_->RequestWeek();
    }
}

void TVelmarCalendarForm::ShowWeekFromCalendar() {
    if (MasterSchedule() == nullptr || VisibleView() != tViewKind::Calendar) {
        return;
    }
    EverybodyMouseClick();
    SaveViewGeometry(tViewKind::Calendar);
    calendarView_->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::ShowWeekFromScheduleRow(std::int32_t day) {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    Calendar()->SetDate(day);
    SetMonthAndDate();
    SaveViewGeometry(tViewKind::Schedule);
    scheduleView_->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::EnterWeekView() {
    ApplyViewGeometry(tViewKind::Week);
    mainMenu_->setVisible(Prefs().WeekViewPrefs.Menu);
    ShowViewToolbar(tViewKind::Week);
    weekView_->show();
    RefreshWeekView();
    weekView_->FocusTarget()->setFocus();
    UpdateTitle();
    UpdateCommands();
}

void TVelmarCalendarForm::smWeekNextPrev7Days(bool forward) {
    if (VisibleView() != tViewKind::Week) {
        return;
    }
    Calendar()->SetDate(SevenDayStep(Calendar()->Date(), forward));
    SetMonthAndDate();
    RefreshWeekView();
}

void TVelmarCalendarForm::CopyClick() {
    if (const auto text = View(VisibleView())->CopyText(Caption)) {
        PutOnClipboard(*text);
    }
}

void TVelmarCalendarForm::PutOnClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = QString::fromStdString(text);
    clipboard->setText(copied);
    // The clipboard reports no failure of its own; reading the text back tells.
    if (clipboard->text() != copied) {
        SayError(2, "the clipboard did not keep the text");
    }
}

void TVelmarCalendarForm::SearchScheduleClick() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    if (findDlg_ == nullptr) {
        findDlg_ = new TFindDlg(this);
        connect(findDlg_, &TFindDlg::Find, this, &TVelmarCalendarForm::FindDlgFind);
        findDlg_->installEventFilter(this);
        connect(findDlg_, &QDialog::finished, this, [this] { findDlgOpen_ = false; });
    }
    // The frame's corner, not the client area's, so that its title bar never covers the menu
    // bar; a window manager that placed the client area there is corrected once it is shown.
    findDlgCorner_ = centralWidget()->mapToGlobal(QPoint(0, 0));
    findDlg_->move(*findDlgCorner_);
    findDlg_->show();
    findDlg_->raise();
    findDlg_->activateWindow();
    findDlgOpen_ = findDlg_->isVisible();
}

void TVelmarCalendarForm::FindDlgFind() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    if (!scheduleView_->FindNext(findDlg_->FindText(), findDlg_->MatchCase())) {
        return;
    }
    // The dialog never hides the row it found: below the row where the screen has room, else
    // above it.
    const QRect row = scheduleView_->CurrentRowArea();
    const QRect dialog = findDlg_->frameGeometry();
    if (!dialog.intersects(row)) {
        return;
    }
    const QRect screen = findDlg_->screen()->availableGeometry();
    int top = row.bottom() + 1 + FindDlgGap;
    if (top + dialog.height() > screen.bottom() + 1) {
        top = row.top() - FindDlgGap - dialog.height();
    }
    findDlg_->move(dialog.left(), top);
}

void TVelmarCalendarForm::CloseFindDlg() {
    if (findDlgOpen_ && findDlg_ != nullptr) {
        findDlg_->close();
    }
    findDlgOpen_ = false;
}
