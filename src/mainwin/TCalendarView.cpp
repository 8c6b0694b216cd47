/*
 * Wraps a tVelmarCalendar in the calendar panel and forwards its clicks. A request to open a week
 * goes on only while a master schedule exists. The grid's day test reads source_ each time it is
 * called, so SetSource only stores the new source and asks for a repaint. ApplyLook passes the
 * calendar preferences' font, colours and grid lines straight to the grid.
 */
#include "mainwin/TCalendarView.h"

#include <QVBoxLayout>

#include "model/DayTables.h"
#include "widgets/PrefLook.h"
#include "widgets/tVelmarCalendar.h"

TCalendarView::TCalendarView(QWidget* parent) : TMainView(parent) {
    setObjectName("CalendarPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    velmarCalendar_ = new tVelmarCalendar(this);
    layout->addWidget(velmarCalendar_);
    connect(velmarCalendar_, &tVelmarCalendar::Clicked, this, &TCalendarView::Clicked);
    connect(velmarCalendar_, &tVelmarCalendar::OpenWeekRequested, this, [this] {
        // Without a master schedule there is no week to open, so the request is dropped here.
        if (source_.Master != nullptr) {
            emit OpenWeekRequested();
        }
    });
    // The fourth argument is ignored. A day is marked only while day tables are set; they are
    // looked up at paint time.
    velmarCalendar_->SetDayTest([this](int year, int month, int day, int) {
        return source_.Tables != nullptr &&
               DayHasEntry(source_.Master, *source_.Tables, year, month, day);
    });
}

void TCalendarView::SetSource(const tViewSource& source) {
    source_ = source;
    // Schedules a repaint, so every day is tested again against the new tables.
    velmarCalendar_->update();
}

QWidget* TCalendarView::FocusTarget() const {
    return velmarCalendar_;
}

void TCalendarView::SetGridLines(bool on) {
    velmarCalendar_->SetGridLines(on);
}

void TCalendarView::ApplyLook(const tCalendarViewPrefs& prefs) {
    velmarCalendar_->SetCalendarFont(FontFromPrefs(prefs.FontName, prefs.FontSize, prefs.FontStyle),
                                     ColorFromPref(prefs.FontColor));
    velmarCalendar_->SetCellColor(ColorFromPref(prefs.BackgroundColor));
    // The header uses the same background colour as the cells.
    velmarCalendar_->SetHeaderColor(ColorFromPref(prefs.BackgroundColor));
    velmarCalendar_->SetHighlightColor(ColorFromPref(prefs.HighlightColor));
    velmarCalendar_->SetGridLines(prefs.GridLines);
}
