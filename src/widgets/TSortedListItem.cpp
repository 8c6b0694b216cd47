#include "widgets/TSortedListItem.h"

TSortedListItem::TSortedListItem(const QString& text, int fileIndex) : QListWidgetItem(text) {
    setData(Qt::UserRole, fileIndex);
}

int TSortedListItem::FileIndex() const {
    return data(Qt::UserRole).toInt();
}

bool TSortedListItem::operator<(const QListWidgetItem& other) const {
    const int order = text().compare(other.text(), Qt::CaseInsensitive);
    // Texts that differ only in case still get one fixed order.
    return order != 0 ? order < 0 : text() < other.text();
}
