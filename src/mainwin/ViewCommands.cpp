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
    ScheduleViewPart = new TScheduleView(*this, SchedulePanel);
    WeekViewPart = new TWeekView(*this, ViewWeekPanel);
    connect(ScheduleViewPart, &TScheduleView::OpenWeekRequested, this,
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
    connect(NextWeekSBtn, &QToolButton::clicked, this, [this] { smWeekNextPrev7Days(true); });
    connect(PrevWeekSBtn, &QToolButton::clicked, this, [this] { smWeekNextPrev7Days(false); });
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
    ScheduleViewPart->Toolbar()->setVisible(prefs.ScheduleViewPrefs.Toolbar);
}

TListGrid* TVelmarCalendarForm::ScheduleGrid() const {
    return ScheduleViewPart->Grid();
}

TListGrid* TVelmarCalendarForm::ViewWeekGrid() const {
    return WeekViewPart->Grid();
}

void TVelmarCalendarForm::BuildScheduleList(bool rebuild, bool show) {
    ScheduleViewPart->BuildScheduleList(rebuild, show);
}

void TVelmarCalendarForm::RefreshWeekView() {
    WeekViewPart->RefreshWeekView();
}

void TVelmarCalendarForm::DropListRows() {
    ScheduleViewPart->ClearRows();
    WeekViewPart->ClearRows();
}

void TVelmarCalendarForm::ApplyGridLines(tViewKind view) {
    const tPrefsRec& prefs = Prefs();
    switch (view) {
        case tViewKind::Calendar:
            VelmarCalendar->SetGridLines(prefs.CalendarViewPrefs.GridLines);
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
    ViewWeekPanel->hide();

    const tPrefsRec& prefs = Prefs();
    if (target == tViewKind::Calendar) {
        SchedulePanel->hide();
        MainMenu->setVisible(prefs.CalendarViewPrefs.Menu);
        CalToolbarPanel->setVisible(prefs.CalendarViewPrefs.Toolbar);
        PrevWeekSBtn->hide();
        NextWeekSBtn->hide();
        CalendarPanel->show();
    } else {
        CalendarPanel->hide();
        CalToolbarPanel->hide();
        MainMenu->setVisible(prefs.ScheduleViewPrefs.Menu);
        SchedulePanel->show();
        if (ScheduleListStale) {
            BuildScheduleList(true, true);
        }
    }
    ApplyViewGeometry(target);
    if (target == tViewKind::Calendar) {
        VelmarCalendar->setFocus();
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
    CalendarPanel->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::ShowWeekFromScheduleRow() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    const std::optional<std::int32_t> day = ScheduleViewPart->SelectedRowDay();
    if (!day) {
        SayError(-45);
        return;
    }
    VelmarCalendar->SetDate(*day);
    SetMonthAndDate();
    SaveViewGeometry(tViewKind::Schedule);
    SchedulePanel->hide();
    EnterWeekView();
}

void TVelmarCalendarForm::EnterWeekView() {
    const tListViewPrefs& week = Prefs().WeekViewPrefs;
    ApplyViewGeometry(tViewKind::Week);
    MainMenu->setVisible(week.Menu);
    CalToolbarPanel->setVisible(week.Toolbar);
    PrevWeekSBtn->setVisible(week.Toolbar);
    NextWeekSBtn->setVisible(week.Toolbar);
    ViewWeekPanel->show();
    RefreshWeekView();
    ViewWeekGrid()->setFocus();
}

void TVelmarCalendarForm::smWeekNextPrev7Days(bool forward) {
    if (VisibleView() != tViewKind::Week) {
        return;
    }
    VelmarCalendar->SetDate(SevenDayStep(VelmarCalendar->Date(), forward));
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
    PutOnClipboard(ScheduleViewPart->CopyText());
}

void TVelmarCalendarForm::CopyWeekClick() {
    PutOnClipboard(WeekViewPart->CopyText());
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
    if (FindDlg == nullptr) {
        FindDlg = new TFindDlg(this);
        connect(FindDlg, &TFindDlg::Find, this, &TVelmarCalendarForm::FindDlgFind);
        connect(FindDlg, &QDialog::finished, this, &TVelmarCalendarForm::FindDlgClose);
    }
    FindDlg->move(centralWidget()->mapToGlobal(QPoint(0, 0)));
    FindDlg->show();
    FindDlg->raise();
    FindDlg->activateWindow();
    FFindDlgOpen = FindDlg->isVisible();
}

void TVelmarCalendarForm::FindDlgFind() {
    if (VisibleView() != tViewKind::Schedule) {
        return;
    }
    ScheduleViewPart->FindNext(FindDlg->FindText(), FindDlg->MatchCase());
}

void TVelmarCalendarForm::FindDlgClose() {
    FFindDlgOpen = false;
}

void TVelmarCalendarForm::CloseFindDlg() {
    if (FFindDlgOpen && FindDlg != nullptr) {
        FindDlg->close();
    }
    FFindDlgOpen = false;
}
