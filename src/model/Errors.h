#pragma once
// Numbered errors and the fixed yes/no questions.

#include <stdexcept>
#include <string>

// Raised with an empty message by short reads and version checks; always caught in the same
// operation.
class MyException : public std::runtime_error {
  public:
    explicit MyException(const std::string& message = "") : std::runtime_error(message) {}
};

// The message of an error number, or an empty text for a number not in the table.
std::string ErrorMessage(int number);
// What the error dialog shows below "Error: N": message, ": " + extra when extra is not empty,
// and the low-resources suffix for positive numbers.
std::string ComposeErrorMessage(int number, const std::string& extra);
// Shows the numbered error dialog through the prompts seam; extra is UTF-8.
void SayError(int number, const std::string& extra = "");

// The yes/no question of a kind (1, 2, 3, 11, 12, 13, 14) with text T; F is SchedulesFolder.
std::string ConfirmQuestion(int kind, const std::string& text);
std::string ConfirmCaption(int kind);
// Asks the question through the prompts seam; true when the user answers Yes.
bool ConfirmAction(int kind, const std::string& text);
