/*
 * Paints every grid cell itself. It picks background and text colours from the selection state and
 * the pending row, strikes out inactive rows, and draws the cell's text on one line. The rows and
 * the pending-row callback are read at every paint, so repainting the viewport is enough to show a
 * change in either.
 */
#include "sched_editor/TEntryGridDelegate.h"

#include <QPainter>

TEntryGridDelegate::TEntryGridDelegate(const tEditorRows& rows, std::function<int()> pendingRow,
                                       QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows), pendingRow_(std::move(pendingRow)) {}

void TEntryGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Model rows start at grid row 1 because the header shows grid row 0. For example, model row 0
    // is grid row 1.
    const int gridRow = index.row() + 1;
    const QPalette& palette = option.palette;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    QColor background = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (selected) {
        background = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    } else if (gridRow == pendingRow_()) {
        // The grid is disabled while an operation is pending: the active colours still show
        // which row it is about.
        background = palette.color(QPalette::Active, QPalette::HighlightedText);
        text = palette.color(QPalette::Active, QPalette::Highlight);
    }
    // Saving and restoring keep this cell's font, pen and clip from carrying over into the next
    // cell painted with the same painter.
    painter->save();
    painter->fillRect(option.rect, background);
    QFont font = option.font;
    if (rows_.RowInactive(gridRow)) {
        font.setStrikeOut(true);
    }
    painter->setFont(font);
    painter->setPen(text);
    painter->setClipRect(option.rect);
    const QRect area = option.rect.adjusted(2, 2, 0, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}
