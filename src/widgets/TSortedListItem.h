#pragma once
// A row of the chooser lists: sorted by its text ignoring case (as the list boxes of the
// platform the files come from sort), tagged with the index of the file it stands for.

#include <QListWidgetItem>

class TSortedListItem : public QListWidgetItem {
  public:
    TSortedListItem(const QString& text, int fileIndex);

    // The index of the row's file in the caller's list of files.
    int FileIndex() const;

    bool operator<(const QListWidgetItem& other) const override;
};
