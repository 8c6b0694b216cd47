#pragma once
// Keeps a names text field to what a names file can hold: characters Windows-1252 has, no line
// break, at most a given length. A keystroke or a paste that breaks a rule is refused as a
// whole, so nothing is cut short or replaced behind the user's back.

#include <QValidator>

class TNameValidator : public QValidator {
    Q_OBJECT
  public:
    explicit TNameValidator(int maxLength, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // A longer limit for a field that already holds a longer text (a built combined name).
    void AllowLength(int length);

  private:
    int maxLength_;
};
