/*
 * Turns error numbers into the fixed messages of a table and shows them in the numbered error
 * dialog. It also builds the fixed yes/no questions and their captions and asks them. ErrorMessage
 * looks a number up, ComposeErrorMessage adds the caller's detail and the low-resources suffix,
 * and SayError hands the result to CurrentPrompts(). ConfirmQuestion glues the text pieces around
 * the caller's text and SchedulesFolder. ConfirmAction asks the question only when the kind has
 * one.
 */
#include "model/Errors.h"

#include <array>
#include <exception>

#include "model/Folders.h"
#include "model/Prompts.h"

namespace {

// The table covers -48 through 8, which is 8 - (-48) + 1 = 57 slots. The index is number + 48, so
// -48 is slot 0, 0 is slot 48 and 8 is slot 56.
constexpr int kLowestError = -48;
constexpr int kHighestError = 8;

// Indexed by number - kLowestError; numbers without a message (-44, 0) hold nullptr.
constexpr std::array<const char*, kHighestError - kLowestError + 1> kMessages = {
    "HTML Help is not installed on this computer.",                     // -48
    "The help file cannot be found",                                    // -47
    "Unable to connect to Velmar Software Web Site",                    // -46
    "Cannot view week: there is no date.",                              // -45
    nullptr,                                                            // -44
    "The maximum number of names has been reached.",                    // -43
    "You must enter a Descriptive phrase.",                             // -42
    "There are no valid names files in the \\Schedules folder.",        // -41
    "Invalid zoom size.",                                               // -40
    "Error previewing.",                                                // -39
    "Invalid page number.",                                             // -38
    "A team is scheduled to play more than 1 game on the same day.",    // -37
    "Cannot close yet; press the \"OK\" or \"Cancel\" button first.",   // -36
    "There are no entries to examine.",                                 // -35
    "The name is missing.",                                             // -34
    "Cannot save the schedule until you enter a Descriptive phrase.",   // -33
    "Team 2 is missing.",                                               // -32
    "Team 1 is missing.",                                               // -31
    "Cannot backup old schedule file.",                                 // -30
    "Cannot save the schedule until you name the file to save it to.",  // -29
    "The row is empty; nothing to delete.",                             // -28
    "You must enter an event.",                                         // -27
    "There are no games/events to save.",                               // -26
    "There are no names to save.",                                      // -25
    "A First/Place name is used more than once.",                       // -24
    "A Last/Team name is used more than once",                          // -23
    "A Complete name is used more than once",                           // -22
    "You must enter 3 names (or delete the row).",                      // -21
    "Error writing the names to disk.",                                 // -20
    "The file you have chosen does not exist.",                         // -19
    "Error writing the new schedule to disk.",                          // -18
    "Unable to load/uncompress the file.",                              // -17
    "You must choose TWO DIFFERENT teams.",                             // -16
    "Search text not found.",                                           // -15
    "Error saving list of schedules to Registry.",                      // -14
    "There are no valid schedule files in the \\Schedules folder.",     // -13
    "The row is empty; nothing to edit.",                               // -12
    "The file is not a valid schedule file.",                           // -11
    "The file is not a valid names file.",                              // -10
    "Error setting bits.",                                              // -9
    "Unable to save/compress the file.",                                // -8
    "Error printing.",                                                  // -7
    "Error reading preferences from Registry.",                         // -6
    "Error saving preferences to Registry.",                            // -5
    "Error reading schedule file.",                                     // -4
    "Schedule file is wrong version.",                                  // -3
    "Error reading names file.",                                        // -2
    "Names file is wrong version.",                                     // -1
    nullptr,                                                            // 0
    "Unable to display About dialog",                                   // 1
    "Unable to copy the data to the clipboard",                         // 2
    "Cannot create a new schedule object",                              // 3
    "Cannot display print dialog; unable to print",                     // 4
    "Cannot create the dialog for making a new schedule",               // 5
    "Cannot create dialog for editing names.",                          // 6
    "Error creating string list",                                       // 7
    "Cannot create the dialog for getting the file name.",              // 8
};

// Added after the message of every positive number (a failure to create an object).
constexpr const char* kLowResources = ". Memory or resources may be low.";

// The pieces the questions are composed from.
constexpr const char* kNamesNotSaved = "Names have been added or modified but not saved to disk.";
// The two leading spaces separate this piece from the sentence it is appended to.
constexpr const char* kAbandonChanges = "  Abandon the changes?";
constexpr const char* kScheduleModified =
    "The schedule has been modified. All of the information will be abandoned if you exit now.";
constexpr const char* kExit = "  Exit?";
constexpr const char* kNamesFolder =
    "To be used by Velmar Calendar, names files MUST be saved in the \"";
constexpr const char* kNamesInFolder = "\" folder. Do you really want to save the names in the \"";
constexpr const char* kNamesExtension =
    "To be used by Velmar Calendar, names files MUST end with \".vkn\".  Do you really want to "
    "save the names as \"";
constexpr const char* kScheduleFolder =
    "To be used by Velmar Calendar, schedules MUST be saved in the \"";
constexpr const char* kScheduleInFolder =
    "\" folder. Do you really want to save the schedule in the \"";
constexpr const char* kScheduleExtension =
    "To be used by Velmar Calendar, schedule-file names MUST end with \".vks\".  Do you really "
    "want to save the schedule as \"";
// Each of these pieces opens a quote that a closing piece ends after the caller's text. kFolderEnd
// or kQuestionEnd ends it, or kReplace does for kind 14.
constexpr const char* kTheFile = "The file \"";
constexpr const char* kReplace = "\" already exists. Do you want to replace it?";
constexpr const char* kFolderEnd = "\" folder?";
constexpr const char* kQuestionEnd = "\"?";

// The leading space is part of the caption as shown.
constexpr const char* kNamesCaption = " Edit/Create Names";
constexpr const char* kScheduleCaption = " Edit/Create Schedule";

}  // namespace

// Numbers outside the table give an empty text. Numbers inside it whose slot is a null pointer
// (-44 and 0) also give an empty text.
std::string ErrorMessage(int number) {
    if (number < kLowestError || number > kHighestError) {
        return {};
    }
    // The range check above makes this subtraction a valid index, for example -37 - (-48) = 11.
    const char* message = kMessages[static_cast<std::size_t>(number - kLowestError)];
    return message == nullptr ? std::string() : std::string(message);
}

// For example, number 3 with extra "x" gives "Cannot create a new schedule object: x. Memory or
// resources may be low.". The extra text comes before the suffix. Number 0 gives just the extra
// text, if any, with ": " before it and no suffix.
std::string ComposeErrorMessage(int number, const std::string& extra) {
    std::string text = ErrorMessage(number);
    if (!extra.empty()) {
        text += ": ";
        text += extra;
    }
    if (number > 0) {
        text += kLowResources;
    }
    return text;
}

void SayError(int number, const std::string& extra) {
    // Reporting an error must never become a second failure for the caller.
    try {
        // The help button is withheld for -47 and -48, whose messages say the help itself is
        // missing or not installed.
        const bool helpEnabled = number != -47 && number != -48;
        CurrentPrompts().ShowError(number, ComposeErrorMessage(number, extra), helpEnabled);
    } catch (const std::exception&) {
    }
}

// Kinds 1-3 concern names files and 11-14 schedules. Only kinds 2 and 12 embed the folder. For
// example, kind 3 with "a.txt" ends with: save the names as "a.txt"?
std::string ConfirmQuestion(int kind, const std::string& text) {
    const std::string& folder = SchedulesFolder;
    switch (kind) {
        case 1:
            // The first piece is wrapped in std::string because two const char* pointers cannot be
            // added. The other cases start from a pointer plus a std::string, which already yields
            // a std::string.
            return std::string(kNamesNotSaved) + kAbandonChanges;
        case 2:
            return kNamesFolder + folder + kNamesInFolder + text + kFolderEnd;
        case 3:
            return kNamesExtension + text + kQuestionEnd;
        case 11:
            return std::string(kScheduleModified) + kExit;
        case 12:
            return kScheduleFolder + folder + kScheduleInFolder + text + kFolderEnd;
        case 13:
            return kScheduleExtension + text + kQuestionEnd;
        case 14:
            return kTheFile + text + kReplace;
        default:
            return {};
    }
}

// Every kind below 11, including zero, negative and unknown kinds, gets the names caption. All
// others get the schedule caption.
std::string ConfirmCaption(int kind) {
    return kind < 11 ? kNamesCaption : kScheduleCaption;
}

bool ConfirmAction(int kind, const std::string& text) {
    const std::string question = ConfirmQuestion(kind, text);
    // A kind without a question has nothing to confirm.
    if (question.empty()) {
        // An unknown kind returns false without showing anything, which callers see as a No.
        return false;
    }
    return CurrentPrompts().AskYesNo(ConfirmCaption(kind), question);
}
