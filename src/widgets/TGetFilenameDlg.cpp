#include "widgets/TGetFilenameDlg.h"

#include <QListWidget>

#include "widgets/TSortedListItem.h"

TGetFilenameDlg::TGetFilenameDlg(QWidget* parent)
    : TListChoiceDlg({"TGetFilenameDlg", "FilenamesLB", "OKBtn", "Help"}, QSize(357, 169), parent) {
    // A double-click picks the row, as OK would.
    connect(FilenamesLB, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TGetFilenameDlg::AddFile(const QString& description, const QString& fileName, int fileIndex) {
    FilenamesLB->addItem(new TSortedListItem(description + "     [" + fileName + "]", fileIndex));
}

int TGetFilenameDlg::SelectedFileIndex() const {
    const auto* item = dynamic_cast<const TSortedListItem*>(FilenamesLB->currentItem());
    return item != nullptr && item->isSelected() ? item->FileIndex() : -1;
}
