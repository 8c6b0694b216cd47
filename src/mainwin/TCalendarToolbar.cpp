/*
 * Builds the calendar view's toolbar: previous month and the month label on a fixed-width left
 * part, then next month, Today, the year steps and two 7-day steps that start hidden. Every button
 * emits Clicked with its command, and the months popup emits MonthChosen with the month number 1
 * to 12. ApplyLocale sizes the month label and fills the popup, which is empty until it runs.
 * ShowMonthAndYear sets the label texts and ShowWeekSteps shows or hides the 7-day buttons.
 */
#include "mainwin/TCalendarToolbar.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>

namespace {

// Chevron glyphs for the toolbar: count arrows pointing left or right, a bar for the 7-day steps.
QIcon ArrowIcon(int count, bool left, bool bar, const QColor& color) {
    // A 36x36 pixmap with pixel ratio 2, so drawing uses 18x18 logical units and stays sharp on
    // high-density screens.
    const qreal scale = 2.0;
    QPixmap pixmap(QSize(18, 18) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal width = 4.5;
    const qreal gap = 4.5;
    // Width of the whole glyph, centred on 9: two chevrons give 4.5 + 4.5 = 9, so x = 4.5 and they
    // span 4.5 to 13.5.
    const qreal total = width + gap * (count - 1) + (bar ? 3.5 : 0);
    qreal x = 9 - total / 2;
    auto chevron = [&](qreal at) {
        QPainterPath path;
        // A left chevron has its tip at "at", a right one at "at + width"; both run from y 4.5 to
        // 13.5 through y 9.
        if (left) {
            path.moveTo(at + width, 4.5);
            path.lineTo(at, 9);
            path.lineTo(at + width, 13.5);
        } else {
            path.moveTo(at, 4.5);
            path.lineTo(at + width, 9);
            path.lineTo(at, 13.5);
        }
        painter.drawPath(path);
    };
    // With one chevron and a bar the total is 8, so x = 5: the bar sits at 5 and the chevron spans
    // 8.5 to 13.
    if (bar && left) {
        painter.drawLine(QPointF(x, 4.5), QPointF(x, 13.5));
        x += 3.5;
    }
    for (int i = 0; i < count; ++i) {
        chevron(x + gap * i);
    }
    if (bar && !left) {
        // For one right chevron with a bar (x = 5) the chevron spans 5 to 9.5 and the bar is drawn
        // at 12.5.
        const qreal end = x + gap * (count - 1) + width + 3;
        painter.drawLine(QPointF(end, 4.5), QPointF(end, 13.5));
    }
    return QIcon(pixmap);
}

}  // namespace

TCalendarToolbar::TCalendarToolbar(QWidget* parent) : QFrame(parent) {
    setObjectName("CalToolbarPanel");
    const QColor ink = palette().color(QPalette::ButtonText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 2);
    layout->setSpacing(2);

    // Makes one button; with arrows 0 it gets no icon, and the label and Today buttons get their
    // text elsewhere.
    auto button = [this, &ink](QWidget* owner, const char* name, const QString& hint,
                               tCommand command, int arrows = 0, bool left = false,
                               bool bar = false) {
        auto* made = new QToolButton(owner);
        made->setObjectName(name);
        made->setToolTip(hint);
        made->setAutoRaise(true);
        made->setFocusPolicy(Qt::NoFocus);
        made->setIconSize(QSize(18, 18));
        made->setMinimumHeight(28);
        if (arrows > 0) {
            made->setIcon(ArrowIcon(arrows, left, bar, ink));
        }
        // The command is captured by value, so each button emits its own command.
        connect(made, &QToolButton::clicked, this, [this, command] { emit Clicked(command); });
        return made;
    };

    calToolbarLeft_ = new QWidget(this);
    calToolbarLeft_->setObjectName("CalToolbarLeft");
    auto* left = new QHBoxLayout(calToolbarLeft_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    prevMonthBtn_ = button(calToolbarLeft_, "PrevMonthBtn", "Previous Month (Shift+Alt+M)",
                           tCommand::PrevMonth, 1, true);
    monthLabelBtn_ =
        button(calToolbarLeft_, "MonthLabelBtn", "Choose Month (F11)", tCommand::ChooseMonth);
    // The bold, 1.15 times larger font is shared with the year label.
    QFont labelFont = monthLabelBtn_->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(labelFont.pointSizeF() * 1.15);
    monthLabelBtn_->setFont(labelFont);
    left->addWidget(prevMonthBtn_);
    left->addWidget(monthLabelBtn_);
    layout->addWidget(calToolbarLeft_);

    auto* rightPart = new QWidget(this);
    rightPart->setObjectName("CalToolbarRight");
    auto* right = new QHBoxLayout(rightPart);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    QToolButton* nextMonthBtn =
        button(rightPart, "NextMonthBtn", "Next Month (Alt+M)", tCommand::NextMonth, 1, false);
    QToolButton* todayBtn = button(rightPart, "TodayBtn", "Show Today (Ctrl+T)", tCommand::Today);
    todayBtn->setText("Today");
    QFont todayFont = todayBtn->font();
    todayFont.setBold(true);
    todayBtn->setFont(todayFont);
    todayBtn->setStyleSheet("QToolButton#TodayBtn { color: #1a56c4; padding: 0 8px; }");
    QToolButton* prevYearBtn = button(rightPart, "PrevYearBtn", "Previous Year (Shift+Alt+Y)",
                                      tCommand::PrevYear, 2, true);
    yearLabelBtn_ = button(rightPart, "YearLabelBtn", "Choose Year (F12)", tCommand::ChooseYear);
    yearLabelBtn_->setFont(labelFont);
    QToolButton* nextYearBtn =
        button(rightPart, "NextYearBtn", "Next Year (Alt+Y)", tCommand::NextYear, 2, false);
    prevWeekSBtn_ = button(rightPart, "PrevWeekSBtn", "Previous 7 days (Shift+Alt+D)",
                           tCommand::PrevWeek, 1, true, true);
    nextWeekSBtn_ = button(rightPart, "NextWeekSBtn", "Next 7 days (Alt+D)", tCommand::NextWeek, 1,
                           false, true);
    // These stay hidden until ShowWeekSteps(true).
    prevWeekSBtn_->setVisible(false);
    nextWeekSBtn_->setVisible(false);
    right->addWidget(nextMonthBtn);
    // The stretch pushes Today and the year and 7-day group to the right end.
    right->addStretch(1);
    right->addWidget(todayBtn);
    right->addSpacing(6);
    right->addWidget(prevYearBtn);
    right->addWidget(yearLabelBtn_);
    right->addWidget(nextYearBtn);
    right->addWidget(prevWeekSBtn_);
    right->addWidget(nextWeekSBtn_);
    // Stretch factor 1 gives the right part all remaining width; the left part's width is fixed in
    // ApplyLocale.
    layout->addWidget(rightPart, 1);

    // Choosing a month has a help topic of its own.
    monthsPopupMenu_ = new QMenu(this);
    monthsPopupMenu_->setObjectName("MonthsPopupMenu");
    monthsPopupMenu_->setProperty("HelpContext", 434);
    // Each action's data holds its month number, set in ApplyLocale.
    connect(monthsPopupMenu_, &QMenu::triggered, this,
            [this](QAction* item) { emit MonthChosen(item->data().toInt()); });
}

void TCalendarToolbar::ShowMonthAndYear(const QString& shortMonth, int year) {
    monthLabelBtn_->setText(shortMonth);
    yearLabelBtn_->setText(QString::number(year));
}

void TCalendarToolbar::ShowWeekSteps(bool on) {
    prevWeekSBtn_->setVisible(on);
    nextWeekSBtn_->setVisible(on);
}

void TCalendarToolbar::ApplyLocale(const QLocale& locale) {
    // Measured with the label's own bold, enlarged font, so the width fits the text as drawn.
    const QFontMetrics metrics(monthLabelBtn_->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(locale.monthName(month, QLocale::ShortFormat)));
    }
    // Room for the longest name plus the button's own padding.
    monthLabelBtn_->setFixedWidth(widest + 8 + 12);
    // The left part is exactly the label plus the previous-month button, e.g. a widest name of 40
    // gives a 60 label.
    calToolbarLeft_->setFixedWidth(monthLabelBtn_->width() + prevMonthBtn_->sizeHint().width());

    // Cleared first so a second call replaces the months rather than adding twelve more.
    monthsPopupMenu_->clear();
    for (int month = 1; month <= 12; ++month) {
        QAction* item = monthsPopupMenu_->addAction(locale.monthName(month, QLocale::LongFormat));
        item->setData(month);
        item->setProperty("HelpContext", 434);
    }
}

void TCalendarToolbar::OpenMonthsMenu() {
    // Opens 10 pixels in from the label's left edge, just below its bottom.
    monthsPopupMenu_->popup(monthLabelBtn_->mapToGlobal(QPoint(10, monthLabelBtn_->height())));
}
