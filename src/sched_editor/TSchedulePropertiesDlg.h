#pragma once
// A schedule's properties: the names file it uses, the name of its file, its description and
// its six tag captions. Prepared for a new schedule, for the editor's "Properties..." command,
// or reduced for a save that lacks a file name or description.

#include <QDialog>
#include <array>
#include <string>

#include "model/ScheduleProperties.h"

class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TEntryTextEdit;

class TSchedulePropertiesDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContext = 310;

    enum tPreparation { ppNewSchedule, ppProperties, ppSave };

    // showNames: the names band is in use (false for no-name schedules).
    TSchedulePropertiesDlg(tPreparation preparation, bool showNames, QWidget* parent = nullptr);

    // Fields (texts are Windows-1252, file names UTF-8).
    void SetNamesField(const std::string& namesFile);
    void SetTags(const std::array<std::string, 6>& tags);
    void SetDescription(const std::string& description);
    void SetFileField(const std::string& fileName);
    std::string NamesField() const;
    std::array<std::string, 6> TagFields() const;
    std::string DescriptionField() const;

    // The schedule file name as last accepted (UTF-8); OK updates it.
    std::string ScheduleFileText;
    // The names file OK read: its lists and N + 1 (0 when none was read).
    tPropertiesNames Names;
    std::int32_t NamesCount = 0;

    void OKBtnClick();
    void NamesFilenameBrowseBtnClick();
    void ScheduleFilenameBrowseBtnClick();

    QFrame* NamesBand;
    QLabel* MustBeFilledInLabel;
    QLabel* FillInlaterLabel;
    QLineEdit* NamesFilenameEdit;
    QPushButton* NamesFilenameBrowseBtn;
    QLineEdit* ScheduleFilenameEdit;
    QPushButton* ScheduleFilenameBrowseBtn;
    TEntryTextEdit* DescriptionTextEdit;
    std::array<TEntryTextEdit*, 6> TagEdits{};
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

  private:
    bool showNames_;
    bool loadNames_;
};
