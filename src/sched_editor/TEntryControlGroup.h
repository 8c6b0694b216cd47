#pragma once
// The controls an entry is composed with, besides the calendar: time, repeat, inactive, tags,
// the name lists and the event field. They read into and show a tEntryControls; the dialog places
// their rows and decides what a change writes into the grid.

#include <QObject>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/EntryControls.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSplitter;
class QWidget;
class TEntryTextEdit;

class TEntryControlGroup : public QObject {
    Q_OBJECT
  public:
    // The controls are children of dialog, which lays out the rows below.
    explicit TEntryControlGroup(QWidget* dialog);

    QHBoxLayout* TimeRow() const { return timeRow_; }
    QHBoxLayout* RepeatRow() const { return repeatRow_; }
    QHBoxLayout* EventRow() const { return eventRow_; }

    // Hides what a kind of schedule does not use and words the name list for one name.
    void ShapeForKind(std::int32_t kind);
    void FillHours(bool use24);
    void FillTags(const std::array<std::string, 6>& tags);
    // names[0] is the list's title row; the second list is filled for two names only.
    void FillNames(const std::vector<std::string>& names, bool secondList);
    void ClearNameChoice();
    void SetEntryEnabled(bool enabled);
    void SetTimeDetailEnabled(bool enabled);

    // What the controls hold; Day is the calendar's and stays as given.
    void Read(tEntryControls& controls) const;
    // Sets the controls (Day aside); their change signals still fire, so the dialog holds off
    // what they would write while it shows an entry.
    void Show(const tEntryControls& controls);

    // Controls, by their object names.
    QComboBox* HourCB = nullptr;
    QPushButton* T00Btn = nullptr;
    QPushButton* T30Btn = nullptr;
    QComboBox* MinuteCB = nullptr;
    QComboBox* AMPMCB = nullptr;
    QComboBox* RepeatCB = nullptr;
    QCheckBox* InactiveCB = nullptr;
    QListWidget* TagsCheckListBox = nullptr;
    QLabel* EventLabel = nullptr;
    TEntryTextEdit* EventEdit = nullptr;
    QWidget* NamesPanel = nullptr;
    QSplitter* NamesSplitter = nullptr;
    QListWidget* FirstTeamListBox = nullptr;
    QListWidget* SecondTeamListBox = nullptr;

  signals:
    void TimeChanged();
    void RepeatChanged();
    void TagsChanged();
    void NameChosen(bool second);
    void EventEntered();

  private:
    QLabel* firstNamesLabel_ = nullptr;
    QLabel* secondNamesLabel_ = nullptr;
    QHBoxLayout* timeRow_ = nullptr;
    QHBoxLayout* repeatRow_ = nullptr;
    QHBoxLayout* eventRow_ = nullptr;
};
