// The main window's schedule list and week view, the switching between its three views, and the
// search and clipboard copy of the two lists.

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QToolButton>

#include "mainwin/TFindDlg.h"
#include "mainwin/TScheduleView.h"
#include "mainwin/TVelmarCalendarForm.h"
#include "mainwin/TWeekView.h"
#include "model/Errors.h"
#include "model/WeekRows.h"
#include "prefs/PrefsRec.h"
#include "widgets/TListGrid.h"
#include "widgets/tVelmarCalendar.h"

void TVelmarCalendarForm::BuildViews() {
    scheduleViewPart_ = new TScheduleView(*this, schedulePanel_);
    weekViewPart_ = new TWeekView(*this, viewWeekPanel_);
    connect(scheduleViewPart_, &TScheduleView::OpenWeekRequested, this,
            &TVelmarCalendarForm::ShowWeekFromScheduleRow);
    // The week view's Ctrl+Enter and double-click have no week to open: it is the week.
}

void TVelmarCalendarForm::ConnectViewCommands() {
    for (const char* name : {"smCalView", "smSchedView", "PopViewCalendar", "PopViewSchedule"}) {
        QAction* item = Item(name);
        connect(item, &QAction::triggered, this,
                [this, item] { smViewCalSched(item->data().toInt()); });
    }
    for (const char* name : {"smWeekView", "PopViewWeek"}) {
        connect(Item(name), &QAction::triggered, this, &TVelmarCalendarForm::smViewWeekClick);
    }
    for (const char* name : {"smWeekNext7", "PopWeekNext7"}) {
        connect(Item(name), &QAction::triggered, this, [this] { smWeekNextPrev7Days(true); });
    }
    for (const char* name : {"smWeekPrev7", "PopWeekPrev7"}) {
        connect(Item(name), &QAction::triggered, this, [this] { smWeekNextPrev7Days(false); });
    }
    connect(nextWeekSBtn_, &QToolButton::clicked, this, [this] { smWeekNextPrev7Days(true); });
    connect(prevWeekSBtn_, &QToolButton::clicked, this, [this] { smWeekNextPrev7Days(false); });
    for (const char* name : {"smEditCopy", "PopCopy"}) {
        connect(Item(name), &QAction::triggered, this, &TVelmarCalendarForm::CopyClick);
    }
    for (const char* name : {"smEditSchedSearch", "PopSearchSchedule"}) {
        connect(Item(name), &QAction::triggered, this, &TVelmarCalendarForm::SearchScheduleClick);
    }
}

void TVelmarCalendarForm::ApplyListLooks() {
    const tPrefsRec& prefs = Prefs();
    ScheduleGrid()->ApplyLook(prefs.ScheduleViewPrefs, prefs.LongDates);
    ViewWeekGrid()->ApplyLook(prefs.WeekViewPrefs, prefs.LongDates);
    ApplyGridLines(tViewKind::Week);
    ApplyGridLines(tViewKind::Schedule);
    scheduleViewPart_->Toolbar()->setVisible(prefs.ScheduleViewPrefs.Toolbar);
}

TListGrid* TVelmarCalendarForm::ScheduleGrid() const {
    return scheduleViewPart_->Grid();
}

TListGrid* TVelmarCalendarForm::ViewWeekGrid() const {
    return weekViewPart_->Grid();
}

void TVelmarCalendarForm::BuildScheduleList(bool rebuild, bool show) {
    scheduleViewPart_->BuildScheduleList(rebuild, show);
}

void TVelmarCalendarForm::RefreshWeekView() {
    weekViewPart_->RefreshWeekView();
}

void TVelmarCalendarForm::DropListRows() {
    scheduleViewPart_->ClearRows();
    weekViewPart_->ClearRows();
}

void TVelmarCalendarForm::ApplyGridLines(tViewKind view) {
    const tPrefsRec& prefs = Prefs();
    switch (view) {
        case tViewKind::Calendar:
            velmarCalendar_->SetGridLines(prefs.CalendarViewPrefs.GridLines);
            break;
        case tViewKind::Schedule:
            ScheduleGrid()->SetGridLines(prefs.ScheduleViewPrefs.GridLines);
            break;
        case tViewKind::Week:
            ViewWeekGrid()->SetGridLines(prefs.WeekViewPrefs.GridLines);
            break;
    }
}

namespace {

// Where the window is, as a view's preferences keep it.
template <typename tView>
void StoreGeometry(const QWidget& window, tView& view) {
    view.WindowState = window.isMaximized()   ? wsMaximized
                       : window.isMinimized() ? wsMinimized
                                              : wsNormal;
    // A maximised or minimised window keeps the size it returns to.
    const QRect normal =
        view.WindowState == wsNormal ? QRect(window.pos(), window.size()) : window.normalGeometry();
    view.Left = normal.x();
    view.Top = normal.y();
    view.Width = normal.width();
    view.Height = normal.height();
}

template <typename tView>
void RestoreGeometry(QWidget& window, const tView& view) {
    if (view.WindowState == wsMaximized) {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    window.setWindowState(view.WindowState == wsMinimized ? Qt::WindowMinimized
                                                          : Qt::WindowNoState);
    window.resize(view.Width, view.Height);
    window.move(view.Left, view.Top);
}

}  // namespace

void TVelmarCalendarForm::SaveViewGeometry(tViewKind view) {
    tPrefsRec& prefs = Prefs();
    switch (view) {
        case tViewKind::Calendar:
            StoreGeometry(*this, prefs.CalendarViewPrefs);
            break;
        case tViewKind::Schedule:
            StoreGeometry(*this, prefs.ScheduleViewPrefs);
            break;
        case tViewKind::Week:
            StoreGeometry(*this, prefs.WeekViewPrefs);
            break;
    }
}

void TVelmarCalendarForm::ApplyViewGeometry(tViewKind view) {
    const tPrefsRec& prefs = Prefs();
    switch (view) {
        case tViewKind::Calendar:
            RestoreGeometry(*this, prefs.CalendarViewPrefs);
            break;
        case tViewKind::Schedule:
            RestoreGeometry(*this, prefs.ScheduleViewPrefs);
            break;
        case tViewKind::Week:
            RestoreGeometry(*this, prefs.WeekViewPrefs);
            break;
    }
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
    viewWeekPanel_->hide();

    const tPrefsRec& prefs = Prefs();
    if (target == tViewKind::Calendar) {
        schedulePanel_->hide();
        mainMenu_->setVisible(prefs.CalendarViewPrefs.Menu);
        calToolbarPanel_->setVisible(prefs.CalendarViewPrefs.Toolbar);
        prevWeekSBtn_->hide();
        nextWeekSBtn_->hide();
        calendarPanel_->show();
    } else {
        calendarPanel_->hide();
        calToolbarPanel_->hide();
        mainMenu_->setVisible(prefs.ScheduleViewPrefs.Menu);
        schedulePanel_->show();
        if (ScheduleListStale) {
            BuildScheduleList(true, true);
        }
    }
    ApplyViewGeometry(target);
    if (target == tViewKind::Calendar) {
        velmarCalendar_->setFocus();
    } else {
        ScheduleGrid()->setFocus();
    }
}

void TVelmarCalendarForm::smViewWeekClick() {
    CloseFindDlg();
    switch (VisibleView()) {
        case tViewKind::Calendar:
            ShowWeekFromCalendar();
            break;
        case tViewKind::Schedule:
            if (MasterSchedule() != nullptr) {
                ShowWeekFromScheduleRow();
            }
            break;
        case tViewKind::Week:
            break;
    }
}

void TVelmarCalendarForm::ShowWeekFromCalendar() {
    if (MasterSchedule() == nullptr || VisibleView() != tViewKind::Calendar) {
        return;
    }
    EverybodyMouseClick();
    SaveViewGeometry(tViewKind::Calendar);
    calendarPanel_->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::ShowWeekFromScheduleRow() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    const std::optional<std::int32_t> day = scheduleViewPart_->SelectedRowDay();
    if (!day) {
        SayError(-45);
        return;
    }
    velmarCalendar_->SetDate(*day);
    SetMonthAndDate();
    SaveViewGeometry(tViewKind::Schedule);
    schedulePanel_->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::EnterWeekView() {
    const tListViewPrefs& week = Prefs().WeekViewPrefs;
    ApplyViewGeometry(tViewKind::Week);
    mainMenu_->setVisible(week.Menu);
    calToolbarPanel_->setVisible(week.Toolbar);
    prevWeekSBtn_->setVisible(week.Toolbar);
    nextWeekSBtn_->setVisible(week.Toolbar);
    viewWeekPanel_->show();
    RefreshWeekView();
    ViewWeekGrid()->setFocus();
}

void TVelmarCalendarForm::smWeekNextPrev7Days(bool forward) {
    if (VisibleView() != tViewKind::Week) {
        return;
    }
    velmarCalendar_->SetDate(SevenDayStep(velmarCalendar_->Date(), forward));
    SetMonthAndDate();
    RefreshWeekView();
}

void TVelmarCalendarForm::CopyClick() {
    switch (VisibleView()) {
        case tViewKind::Week:
            CopyWeekClick();
            break;
        case tViewKind::Schedule:
            CopyScheduleClick();
            break;
        case tViewKind::Calendar:
            break;
    }
}

void TVelmarCalendarForm::CopyScheduleClick() {
    PutOnClipboard(scheduleViewPart_->CopyText());
}

void TVelmarCalendarForm::CopyWeekClick() {
    PutOnClipboard(weekViewPart_->CopyText());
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
        connect(findDlg_, &QDialog::finished, this, &TVelmarCalendarForm::FindDlgClose);
    }
    findDlg_->move(centralWidget()->mapToGlobal(QPoint(0, 0)));
    findDlg_->show();
    findDlg_->raise();
    findDlg_->activateWindow();
    findDlgOpen_ = findDlg_->isVisible();
}

void TVelmarCalendarForm::FindDlgFind() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    scheduleViewPart_->FindNext(findDlg_->FindText(), findDlg_->MatchCase());
}

void TVelmarCalendarForm::FindDlgClose() {
    findDlgOpen_ = false;
}

void TVelmarCalendarForm::CloseFindDlg() {
    if (findDlgOpen_ && findDlg_ != nullptr) {
        findDlg_->close();
    }
    findDlgOpen_ = false;
}
