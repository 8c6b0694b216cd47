/*
 * Fills the shared list frame with file rows that carry their caller index, so the list's sorting
 * does not lose which file a row stands for.
 */
#include "widgets/TGetFilenameDlg.h"

#include <QListWidget>

#include "widgets/TSortedListItem.h"

TGetFilenameDlg::TGetFilenameDlg(QWidget* parent)
    : TListChoiceDlg({"TGetFilenameDlg", "FilenamesLB", "OKBtn", "Help"}, QSize(357, 169), parent) {
    // A double-click picks the row, as OK would.
    connect(choiceList_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TGetFilenameDlg::AddFile(const QString& description, const QString& fileName, int fileIndex) {
    choiceList_->addItem(new TSortedListItem(description + "     [" + fileName + "]", fileIndex));
}

void TGetFilenameDlg::SelectRow(int row) {
    choiceList_->setCurrentRow(row);
}

int TGetFilenameDlg::SelectedFileIndex() const {
    const auto* item = dynamic_cast<const TSortedListItem*>(choiceList_->currentItem());
    // A current row that is not selected also gives -1.
    return item != nullptr && item->isSelected() ? item->FileIndex() : -1;
}
