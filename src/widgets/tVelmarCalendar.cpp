/*
 * A month-grid date picker: row 0 holds weekday names, the later rows hold days, and column 0 is
 * Sunday. StoreDate keeps the selected date as a day count, splits it into year, month and day,
 * and recomputes the month's length and first-cell offset. Every change, from the user or a
 * caller, passes through SetDate, which repaints and emits Change. paintEvent draws each cell
 * within CellRect through DrawCell, which relies on CellText having set cellDay_. Highlighted days
 * come from the caller's dayTest_.
 */
#include "widgets/tVelmarCalendar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/Clock.h"
#include "model/DayCount.h"
#include "model/DayTables.h"
#include "model/MonthLayout.h"

namespace {

// Black or white, whichever reads better on a colour.
QColor InkOn(const QColor& background) {
    // Weighted brightness from 0 to 1: pure yellow (1, 1, 0) gives 0.886, above 0.6, so the ink is
    // dark; pure blue gives 0.114, so the ink is white.
    const double luminance =
        0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.6 ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white);
}

// Relative luminance of a colour as the contrast ratio of the web's accessibility rules
// defines it.
double Luminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// The wanted text colour while it reads on the background (a contrast ratio of at least 3),
// else black or white: a dark background with the default black text must not hide the days.
QColor ReadableInk(const QColor& wanted, const QColor& background) {
    const double a = Luminance(wanted) + 0.05;
    const double b = Luminance(background) + 0.05;
    // The ratio divides the lighter luminance plus 0.05 by the darker plus 0.05. Black on white
    // gives 1.05 / 0.05 = 21 and keeps black. Black on (0, 0, 0.5) gives about 1.3, so it falls
    // back to InkOn, here white.
    return std::max(a, b) / std::min(a, b) >= 3.0 ? wanted : InkOn(background);
}

std::int32_t TodayDayCount() {
    const tLocalTime now = ClockNow();
    return EncodeDay(now.Year, now.Month, now.Day);
}

}  // namespace

tVelmarCalendar::tVelmarCalendar(QWidget* parent) : QWidget(parent) {
    setObjectName("VelmarCalendar");
    setFocusPolicy(Qt::StrongFocus);
    // The widget promises to paint every pixel itself, and paintEvent keeps that promise by
    // filling the whole rect first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    cellColor_ = palette().color(QPalette::Base);
    headerColor_ = cellColor_;
    font_ = font();
    StoreDate(TodayDayCount());
}

void tVelmarCalendar::StoreDate(std::int32_t day) {
    date_ = std::clamp(day, MinDayCount, MaxDayCount);
    const tDate parts = DecodeDay(date_);
    year_ = parts.Year;
    month_ = parts.Month;
    day_ = parts.Day;
    // The month layout must follow every date change, because DayOfCell and the selected cell
    // depend on it.
    LayoutMonth();
}

void tVelmarCalendar::LayoutMonth() {
    const tMonthLayout layout = MonthLayout(year_, month_);
    monthLength_ = layout.DayCount;
    monthOffset_ = layout.Offset;
}

void tVelmarCalendar::SetDate(std::int32_t day) {
    StoreDate(day);
    update();
    emit Change();
}

void tVelmarCalendar::SetElement(tDateElement element, int value) {
    // Zero and negative values are ignored, as is a value equal to the current one, so a no-op
    // emits no Change.
    if (value <= 0) {
        return;
    }
    int year = year_;
    int month = month_;
    int day = day_;
    switch (element) {
        case tDateElement::Year:
            if (value == year || value >= 10000) {
                return;
            }
            year = value;
            break;
        case tDateElement::Month:
            if (value == month || value > 12) {
                return;
            }
            month = value;
            break;
        case tDateElement::Day:
            if (value == day || value > 31) {
                return;
            }
            day = value;
            break;
    }
    // This keeps the date valid when the month shrinks: 31 March with Month set to 2 in a non-leap
    // year becomes 28 February.
    day = std::min(day, DaysInMonth(year, month));
    useCurrentDate_ = false;
    SetDate(EncodeDay(year, month, day));
}

void tVelmarCalendar::ChangeMonth(int delta) {
    const std::int32_t edge =
        delta > 0 ? EncodeDay(year_, month_, monthLength_) + 1 : EncodeDay(year_, month_, 1) - 1;
    // At either end of the supported span the move is dropped.
    if (edge < MinDayCount || edge > MaxDayCount) {
        return;
    }
    const tDate reached = DecodeDay(edge);
    // One month on from 31 January, the day becomes 28 or 29, depending on the year.
    const int day = std::min(day_, DaysInMonth(reached.Year, reached.Month));
    useCurrentDate_ = false;
    SetDate(EncodeDay(reached.Year, reached.Month, day));
}

void tVelmarCalendar::NextYear() {
    if (year_ >= 9999) {
        return;
    }
    // 29 February becomes 28 February whatever the target year.
    const int day = (month_ == 2 && day_ == 29) ? 28 : day_;
    useCurrentDate_ = false;
    SetDate(EncodeDay(year_ + 1, month_, day));
}

void tVelmarCalendar::PrevYear() {
    if (year_ < 2) {
        return;
    }
    const int day = (month_ == 2 && day_ == 29) ? 28 : day_;
    useCurrentDate_ = false;
    SetDate(EncodeDay(year_ - 1, month_, day));
}

void tVelmarCalendar::GoToToday() {
    SetDate(TodayDayCount());
}

int tVelmarCalendar::DayOfCell(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 1 || row >= RowCount) {
        return -1;
    }
    // Cells read row by row from monthOffset_. With monthOffset_ = -2, column 3 of row 1 is day 1,
    // and column 0 of row 1 works out to -2, which is reported as -1, an empty cell.
    const int day = monthOffset_ + col + (row - 1) * 7;
    return (day >= 1 && day <= monthLength_) ? day : -1;
}

QString tVelmarCalendar::CellText(int col, int row) {
    if (row == 0) {
        // cellDay_ is set on every call, to -1 for header cells, and DrawCell reads it right
        // after.
        cellDay_ = -1;
        // Qt counts Monday = 1 .. Sunday = 7; column 0 is Sunday.
        return locale().dayName(col == 0 ? 7 : col, QLocale::ShortFormat);
    }
    cellDay_ = DayOfCell(col, row);
    return cellDay_ == -1 ? QString() : QString::number(cellDay_);
}

int tVelmarCalendar::SelectedCol() const {
    // SelectedCol and SelectedRow invert DayOfCell: with monthOffset_ = -2, day 10 gives column
    // (10 + 2) % 7 = 5 and row 12 / 7 + 1 = 2.
    return (day_ - monthOffset_) % 7;
}

int tVelmarCalendar::SelectedRow() const {
    return (day_ - monthOffset_) / 7 + 1;
}

bool tVelmarCalendar::SelectCell(int col, int row) {
    const int day = DayOfCell(col, row);
    if (day == -1) {
        return false;
    }
    // The day is set through SetElement, so clicking the day that is already selected emits no
    // Change.
    SetElement(tDateElement::Day, day);
    return true;
}

bool tVelmarCalendar::IsCellHighlighted(int col, int row) const {
    const int day = DayOfCell(col, row);
    // Weeks start on Sunday, so column + 1 is the weekly repeat key of the day.
    return day != -1 && dayTest_ && dayTest_(year_, month_, day, col + 1);
}

void tVelmarCalendar::SetDayTest(tDayTest test) {
    dayTest_ = std::move(test);
    update();
}

bool tVelmarCalendar::SetBits(tMasterSchedule& master, tDayTables& tables) {
    // The leading :: calls the free function of the same name instead of recursing into this
    // member.
    const bool marked = ::SetBits(master, tables);
    update();
    return marked;
}

void tVelmarCalendar::SetCellColor(const QColor& color) {
    cellColor_ = color;
    update();
}

void tVelmarCalendar::SetHeaderColor(const QColor& color) {
    headerColor_ = color;
    update();
}

void tVelmarCalendar::SetHighlightColor(const QColor& color) {
    highlightColor_ = color;
    update();
}

void tVelmarCalendar::SetCalendarFont(const QFont& font, const QColor& color) {
    font_ = font;
    fontColor_ = color;
    updateGeometry();
    update();
}

void tVelmarCalendar::SetGridLines(bool on) {
    gridLines_ = on;
    update();
}

int tVelmarCalendar::HeaderHeight() const {
    QFont header = font_;
    header.setBold(true);
    // Grows a little with the window, as the header font does.
    const int grown = std::clamp(height() / 28, 0, 12);
    // Bold font height plus 10, plus height() / 28 capped at 12: a widget 280 pixels tall adds 10.
    return QFontMetrics(header).height() + 10 + grown;
}

QRect tVelmarCalendar::CellRect(int col, int row) const {
    const QRect area = rect();
    // The header never takes more than an equal share of the height.
    const int header = std::min(HeaderHeight(), area.height() / RowCount);
    // Each edge is an integer division of the whole width, so cells tile with no gaps and differ
    // by at most a pixel. With width 700 and ColCount 7, column 1 spans 100 to 199.
    auto colEdge = [&](int c) { return area.left() + area.width() * c / ColCount; };
    auto rowEdge = [&](int r) {
        if (r == 0) {
            return area.top();
        }
        return area.top() + header + (area.height() - header) * (r - 1) / (RowCount - 1);
    };
    return QRect(QPoint(colEdge(col), rowEdge(row)),
                 QPoint(colEdge(col + 1) - 1, rowEdge(row + 1) - 1));
}

bool tVelmarCalendar::CellAt(const QPoint& point, int& col, int& row) const {
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < ColCount; ++c) {
            // This is a linear search; a point outside every cell leaves col and row unchanged and
            // returns false.
            if (CellRect(c, r).contains(point)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

QSize tVelmarCalendar::sizeHint() const {
    const QFontMetrics metrics(font_);
    const int cell = std::max(metrics.height() * 2 + 8, metrics.horizontalAdvance("Wed") + 18);
    return QSize(cell * ColCount, HeaderHeight() + cell * (RowCount - 1));
}

QSize tVelmarCalendar::minimumSizeHint() const {
    const QFontMetrics metrics(font_);
    const int cell = std::max(metrics.height() + 6, metrics.horizontalAdvance("Wed") + 6);
    return QSize(cell * ColCount, HeaderHeight() + (metrics.height() + 6) * (RowCount - 1));
}

void tVelmarCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), cellColor_);
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col) {
            DrawCell(painter, col, row, CellRect(col, row));
        }
    }
    if (gridLines_) {
        // Antialiasing is off so the 1-pixel lines fall on whole pixels instead of blurring across
        // two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QColor line = ReadableInk(fontColor_, cellColor_);
        line.setAlpha(40);
        painter.setPen(QPen(line, 1));
        for (int col = 1; col < ColCount; ++col) {
            const int x = CellRect(col, 0).left();
            painter.drawLine(x, CellRect(0, 1).top(), x, rect().bottom());
        }
        for (int row = 1; row < RowCount; ++row) {
            const int y = CellRect(0, row).top();
            painter.drawLine(rect().left(), y, rect().right(), y);
        }
    }
}

QFont tVelmarCalendar::CellFont(const QRect& rect, bool header) const {
    // The chosen font, grown with the cells so a large window does not show tiny numbers.
    QFont font = font_;
    const QFontInfo chosen(font_);
    // The header's height counts three times. For a 100 by 80 body cell, the header size is
    // min(100, 240) * 18 / 100 = 18, capped to 15, and the day size is 80 * 26 / 100 = 20. The
    // font only ever grows.
    const int side = std::min(rect.width(), header ? rect.height() * 3 : rect.height());
    const int wanted = std::clamp(side * (header ? 18 : 26) / 100, 0, header ? 15 : 26);
    if (wanted > chosen.pixelSize()) {
        font.setPixelSize(wanted);
    }
    if (header) {
        font.setBold(true);
    }
    return font;
}

void tVelmarCalendar::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
    const QString text = CellText(col, row);
    const bool enabled = isEnabled();
    const QColor disabledInk = palette().color(QPalette::Disabled, QPalette::Text);
    if (row == 0) {
        painter.fillRect(rect, headerColor_);
        // The header font is sized from a body cell, so every weekday name gets the same size.
        painter.setFont(CellFont(CellRect(0, 1), true));
        QColor ink = enabled ? ReadableInk(fontColor_, headerColor_) : disabledInk;
        ink.setAlphaF(0.55);
        painter.setPen(ink);
        painter.drawText(rect, Qt::AlignCenter, text.toUpper());
        return;
    }
    // Empty cells keep the background that paintEvent laid down.
    if (cellDay_ == -1) {
        return;
    }
    const bool selected = row == SelectedRow() && col == SelectedCol();
    const bool highlighted = IsCellHighlighted(col, row);
    const bool today = EncodeDay(year_, month_, cellDay_) == TodayDayCount();
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);

    QFont font = CellFont(rect, false);
    const QFontMetrics plain(font);
    // The badge side is the cell's shorter side, capped at two text lines plus 4, less 6 for a
    // margin; the badge widens to fit the text plus 8.
    const int side = std::min({rect.width(), rect.height(), plain.height() * 2 + 4}) - 6;
    QRectF badge(0, 0, std::max(side, plain.horizontalAdvance(text) + 8), side);
    badge.moveCenter(QRectF(rect).center());
    const double radius = side / 3.5;

    QColor ink = enabled ? ReadableInk(fontColor_, cellColor_) : disabledInk;
    if (highlighted) {
        // The highlight colour marks the day; a coloured number alone is unreadable with light
        // colours such as the default yellow.
        font.setBold(true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlightColor_);
        painter.drawRoundedRect(badge, radius, radius);
        ink = InkOn(highlightColor_);
    } else if (today) {
        font.setBold(true);
        // Today is drawn bold in the accent colour, falling back to black or white where the
        // accent does not read on the cell colour.
        ink = ReadableInk(accent, cellColor_);
    }
    if (selected) {
        QColor ring = accent;
        if (!hasFocus()) {
            ring.setAlphaF(0.7);
        }
        if (!highlighted) {
            QColor tint = accent;
            tint.setAlpha(36);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawRoundedRect(badge, radius, radius);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 2.0));
        // The ring is inset by a pixel so its 2-pixel pen stays inside the badge.
        painter.drawRoundedRect(badge.adjusted(1, 1, -1, -1), radius, radius);
    }
    painter.setFont(font);
    painter.setPen(ink);
    // Centred, rounding toward zero.
    const QFontMetrics metrics(font);
    const int x = rect.left() + (rect.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(x, y, text);
}

void tVelmarCalendar::mousePressEvent(QMouseEvent* event) {
    emit Clicked();
    int col = 0;
    int row = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), col, row)) {
        SelectCell(col, row);
    }
    QWidget::mousePressEvent(event);
}

void tVelmarCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    int col = 0;
    int row = 0;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), col, row) &&
        SelectCell(col, row)) {
        VelmarCalDblClick();
    }
}

void tVelmarCalendar::VelmarCalDblClick() {
    emit OpenWeekRequested();
}

void tVelmarCalendar::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
            step = -7;
            break;
        case Qt::Key_Down:
            step = 7;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Only cells that show a day of this month can be reached.
    const int day = day_ + step;
    // Steps that leave the month are dropped, but the arrow key is still accepted, so it is not
    // passed on to the parent.
    if (day >= 1 && day <= monthLength_) {
        SetElement(tDateElement::Day, day);
    }
    event->accept();
}

void tVelmarCalendar::keyReleaseEvent(QKeyEvent* event) {
    // Ctrl+Enter is acted on at release, and the event goes on to the base class either way.
    VelmarCalKeyUp(event);
    QWidget::keyReleaseEvent(event);
}

void tVelmarCalendar::VelmarCalKeyUp(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ControlModifier)) {
        emit OpenWeekRequested();
    }
}

void tVelmarCalendar::changeEvent(QEvent* event) {
    // The disabled text colour and the accent both come from the palette, so either change needs a
    // repaint.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}
