/*
 * Each edit checks the whole text against the length limit, line breaks and byte conversion by
 * FromQString, and answers only Invalid or Acceptable; AllowLength only ever raises the limit.
 */
#include "names_editor/TNameValidator.h"

#include <algorithm>
#include <string>

#include "platform/TextCodec.h"

TNameValidator::TNameValidator(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State TNameValidator::validate(QString& input, int& /*pos*/) const {
    std::string bytes;
    if (input.size() > maxLength_ || input.contains(QChar('\n')) || !FromQString(input, bytes)) {
        return Invalid;
    }
    return Acceptable;
}

void TNameValidator::AllowLength(int length) {
    maxLength_ = std::max(maxLength_, length);
}
