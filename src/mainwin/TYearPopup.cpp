/*
 * Builds a floating frame holding a spin box whose line edit is one the frame keeps, places it
 * under an anchor widget and watches the whole application's events. SetYear stores year_, Open
 * positions the frame and fills both the spinner and the edit from year_, and ApplyYear emits
 * YearChosen with a parsed number or restores year_ and hides. The event filter is installed in
 * the constructor and removed in the destructor. It hides the frame when its edit or spinner loses
 * focus, on clicks outside it and its anchor, and on Enter or Escape released at the focus widget.
 */
#include "mainwin/TYearPopup.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace {

// A spinner whose text field is a line edit the pop-up names and watches itself.
class tYearSpin : public QSpinBox {
  public:
    explicit tYearSpin(QWidget* parent) : QSpinBox(parent) {}
    // setLineEdit is protected in QSpinBox, so this subclass exposes it; the spinner then drives
    // and reads the edit it is given.
    void UseEdit(QLineEdit* edit) { setLineEdit(edit); }
};

}  // namespace

TYearPopup::TYearPopup(QWidget* parent) : QFrame(parent) {
    setObjectName("YearPopupPanel");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Choosing a year has a help topic of its own.
    setProperty("HelpContext", 434);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* spin = new tYearSpin(this);
    // The frame keeps its own pointer to the edit so that the filter can recognise it and Open can
    // set and select its text.
    yearEditPopup_ = new QLineEdit(spin);
    yearEditPopup_->setObjectName("YearEditPopup");
    spin->UseEdit(yearEditPopup_);
    // Four characters are enough for the largest year of the range, 9999.
    yearEditPopup_->setMaxLength(4);
    yearSpinBtn_ = spin;
    yearSpinBtn_->setObjectName("YearSpinBtn");
    yearSpinBtn_->setRange(1, 9999);
    yearSpinBtn_->setSingleStep(1);
    yearSpinBtn_->setWrapping(false);
    yearSpinBtn_->setGroupSeparatorShown(false);
    // With keyboard tracking off, the spinner's value changes on Enter or on losing focus, not
    // with each keystroke.
    yearSpinBtn_->setKeyboardTracking(false);
    yearSpinBtn_->setMinimumWidth(yearSpinBtn_->fontMetrics().horizontalAdvance("99999") + 40);
    layout->addWidget(yearSpinBtn_);
    adjustSize();
    setVisible(false);
    // Every key of the window reaches the pop-up first, as do clicks elsewhere.
    qApp->installEventFilter(this);
}

TYearPopup::~TYearPopup() {
    qApp->removeEventFilter(this);
}

void TYearPopup::SetYear(int year) {
    year_ = year;
    yearSpinBtn_->setValue(year);
}

void TYearPopup::Open(const QWidget* anchor) {
    anchor_ = anchor;
    QWidget* area = parentWidget();
    adjustSize();
    const QPoint under = anchor->mapTo(area, QPoint(0, anchor->height()));
    // The frame is centred under the anchor, then kept inside the parent area. Example: anchor at
    // x 100, width 60, frame width 120 gives x 70; with an area 150 wide, the upper bound is 30,
    // so x becomes 30.
    int x = under.x() + (anchor->width() - width()) / 2;
    // max(0, …) keeps the upper bound at or above 0 when the frame is wider than the area, since
    // std::clamp needs low <= high.
    x = std::clamp(x, 0, std::max(0, area->width() - width()));
    // When the anchor is hidden, there is no bottom edge to hang from, so the frame goes near the
    // top of the area.
    move(x, anchor->isVisible() ? under.y() + 2 : 2);
    show();
    raise();
    // Both the spinner and the edit are refilled, so text left in the edit from an earlier opening
    // is replaced.
    yearSpinBtn_->setValue(year_);
    yearEditPopup_->setText(QString::number(year_));
    yearEditPopup_->setFocus();
    yearEditPopup_->selectAll();
}

void TYearPopup::ApplyYear() {
    bool isNumber = false;
    // Surrounding spaces are ignored, so " 2024 " gives 2024; empty or non-numeric text leaves
    // isNumber false.
    const int year = yearEditPopup_->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        yearSpinBtn_->setValue(year_);
        yearEditPopup_->setText(QString::number(year_));
        hide();
        return;
    }
    // On success the frame stays open here; the key handler in eventFilter hides it afterwards.
    emit YearChosen(year);
}

bool TYearPopup::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only events for widgets in this frame's own top-level window are handled, and only while the
    // frame is shown.
    if (widget == nullptr || !isVisible() || widget->window() != window()) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusOut:
            if (watched == yearEditPopup_ || watched == yearSpinBtn_) {
                auto* focus = static_cast<QFocusEvent*>(event);
                // Losing focus to a pop-up, or because the window was deactivated, keeps the frame
                // open.
                if (focus->reason() != Qt::PopupFocusReason &&
                    focus->reason() != Qt::ActiveWindowFocusReason) {
                    hide();
                }
            }
            break;
        case QEvent::MouseButtonPress:
            // A press on the frame, on its children or on the anchor does not hide it.
            if (!isAncestorOf(widget) && widget != this && widget != anchor_) {
                hide();
            }
            break;
        case QEvent::KeyRelease: {
            // Act once, at the widget that has the focus.
            QWidget* first =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window();
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (widget != first || key->isAutoRepeat() ||
                (!enter && key->key() != Qt::Key_Escape)) {
                break;
            }
            // Enter applies the year only when the focus is in the edit or inside the frame;
            // Escape, or Enter elsewhere in the window, only closes it.
            if (enter && (widget == yearEditPopup_ || isAncestorOf(widget))) {
                ApplyYear();
            }
            hide();
            // Returning true consumes the release, so no other widget receives it.
            return true;
        }
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}
