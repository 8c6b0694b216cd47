/*
 * Paints each cell directly from the style option that initStyleOption fills with the cell's text,
 * font and state.
 */
#include "widgets/TGridCellDelegate.h"

#include <QPainter>

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    const QPalette& palette = cell.palette;

    // Selection wins over the alternate-row stripe, which wins over the plain base colour.
    QColor background = palette.color(QPalette::Base);
    if (selected) {
        background = palette.color(QPalette::Highlight);
    } else if ((cell.features & QStyleOptionViewItem::Alternate) != 0) {
        background = palette.color(QPalette::AlternateBase);
    }

    painter->save();
    // Clipping keeps long single-line text from spilling into the next cell.
    painter->setClipRect(cell.rect);
    painter->fillRect(cell.rect, background);
    painter->setFont(cell.font);
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Only the left and top are inset: a cell at (100, 20) draws its text from (102, 22).
    const QRect text = cell.rect.adjusted(TextIndent, TextIndent, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell.text);
    if ((cell.state & QStyle::State_HasFocus) != 0) {
        // The current cell, as the keyboard and the search leave it.
        painter->setPen(QPen(palette.color(QPalette::Highlight).darker(140), 1, Qt::DotLine));
        painter->drawRect(cell.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
