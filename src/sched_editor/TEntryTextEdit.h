#pragma once
// A text field that holds only what a schedule file can store: characters Windows-1252 has, no
// carriage return or line feed, at most 256 characters. A keystroke or paste that breaks a rule
// is refused as a whole, and a message says why at once (not when the schedule is saved).

#include <QLineEdit>
#include <string>

class TEntryTextEdit : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int MaxLength = 256;

    TEntryTextEdit(const char* name, QWidget* parent);

    // The message shown when text is refused (UTF-8).
    static std::string RefusedMessage();

  private:
    void Refused();
    bool messagePending_ = false;
};
