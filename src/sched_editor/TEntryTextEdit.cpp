#include "sched_editor/TEntryTextEdit.h"

#include <QTimer>
#include <QValidator>
#include <functional>
#include <string>

#include "model/Prompts.h"
#include "platform/TextCodec.h"

namespace {

class tStorableText : public QValidator {
  public:
    tStorableText(std::function<void()> refused, QObject* parent)
        : QValidator(parent), refused_(std::move(refused)) {}

    State validate(QString& input, int& /*pos*/) const override {
        std::string bytes;
        if (input.size() > TEntryTextEdit::MaxLength || input.contains(QChar('\n')) ||
            !FromQString(input, bytes)) {
            refused_();
            return Invalid;
        }
        return Acceptable;
    }

  private:
    std::function<void()> refused_;
};

}  // namespace

TEntryTextEdit::TEntryTextEdit(const char* name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    // The validator refuses long text; a length limit here would cut a paste short silently.
    setMaxLength(32767);
    setValidator(new tStorableText([this] { Refused(); }, this));
}

std::string TEntryTextEdit::RefusedMessage() {
    return "This text cannot be stored in a schedule file. A field holds at most 256 characters, "
           "on one line, using only Western European (Windows-1252) characters.";
}

void TEntryTextEdit::Refused() {
    // The message waits until the refused edit is over: the validator runs inside it.
    if (messagePending_) {
        return;
    }
    messagePending_ = true;
    QTimer::singleShot(0, this, [this] {
        messagePending_ = false;
        CurrentPrompts().ShowInformation(RefusedMessage());
    });
}
