#pragma once
// The frame that the file chooser and the select-schedules check list share: a fixed-size
// dialog, centred on the screen, with one sorted list above an OK / Cancel / Help row.

#include <QDialog>
#include <QSize>

class QListWidget;
class QPushButton;

class TListChoiceDlg : public QDialog {
    Q_OBJECT

  protected:
    struct tNames {
        const char* Dialog;
        const char* List;
        const char* OkButton;
        const char* HelpCaption;
    };
    TListChoiceDlg(const tNames& names, QSize listSize, QWidget* parent);

    // The topic the Help button requests.
    virtual int HelpTopic() const = 0;

    QListWidget* choiceList_;
};
