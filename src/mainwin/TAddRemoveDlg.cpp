/*
 * A check-list dialog of schedule files on TListChoiceDlg. Each row is a TSortedListItem holding
 * the index of its file in the caller's list, so callers read rows back by that index and by check
 * state.
 */
#include "mainwin/TAddRemoveDlg.h"

#include <QListWidget>

#include "widgets/TSortedListItem.h"

TAddRemoveDlg::TAddRemoveDlg(QWidget* parent)
    : TListChoiceDlg({"TAddRemoveDlg", "ARCheckListBox", "OkBtn", "&Help"}, QSize(384, 240),
                     parent) {
    setWindowTitle(" Select Schedule(s)");
    choiceList_->setUniformItemSizes(true);
    choiceList_->setSpacing(1);
}

void TAddRemoveDlg::AddSchedule(const QString& description, const QString& fileName, int fileIndex,
                                bool checked) {
    // Row text is the description, two spaces, then the file name in brackets.
    auto* item = new TSortedListItem(description + "  [" + fileName + "]", fileIndex);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    choiceList_->addItem(item);
}

int TAddRemoveDlg::RowCount() const {
    return choiceList_->count();
}

int TAddRemoveDlg::RowFileIndex(int row) const {
    const auto* item = dynamic_cast<const TSortedListItem*>(choiceList_->item(row));
    // An out-of-range row or a row of another item type gives -1.
    return item != nullptr ? item->FileIndex() : -1;
}

bool TAddRemoveDlg::IsRowChecked(int row) const {
    const QListWidgetItem* item = choiceList_->item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}
