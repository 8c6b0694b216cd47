// vkcal: the command-line companion of Velmar Calendar.
//
//   vkcal [--data DIR] [--show FILE]... COMMAND ARGUMENTS...

#include <algorithm>
#include <iostream>
#include <optional>

#include "VkcalCommand.h"
#include "VkcalMonth.h"
#include "model/Folders.h"
#include "model/Prompts.h"
#include "platform/AppFolders.h"

// The function-local static is built on first use. Registrations in other files can therefore add
// commands during static initialization, whatever order those files start in.
std::vector<VkcalCommand>& VkcalCommands() {
    static std::vector<VkcalCommand> commands;
    return commands;
}

VkcalRegistration::VkcalRegistration(VkcalCommand command) {
    VkcalCommands().push_back(std::move(command));
}

std::vector<VkcalPayloadDescriber>& VkcalPayloadDescribers() {
    static std::vector<VkcalPayloadDescriber> describers;
    return describers;
}

VkcalDescriberRegistration::VkcalDescriberRegistration(VkcalPayloadDescriber describer) {
    VkcalPayloadDescribers().push_back(describer);
}

namespace {

// The folders of the window program, from its own code; --data DIR replaces the data folder.
void SetFolders(const std::optional<std::string>& data) {
    // SetAppFolders sets the window program's folders first, and --data then overrides the data
    // folder. A slash is added when it is missing: "data" gives "data/" and "data/Schedules/".
    SetAppFolders();
    if (data) {
        DataFolder = data->empty() || data->back() != '/' ? *data + "/" : *data;
        SchedulesFolder = DataFolder + "Schedules/";
    }
}

std::vector<const VkcalCommand*> SortedCommands() {
    std::vector<const VkcalCommand*> sorted;
    for (const VkcalCommand& c : VkcalCommands()) {
        sorted.push_back(&c);
    }
    // Sorting pointers by Word makes help list the commands alphabetically, whatever order they
    // registered in.
    std::sort(sorted.begin(), sorted.end(),
              [](const VkcalCommand* a, const VkcalCommand* b) { return a->Word < b->Word; });
    return sorted;
}

void PrintHelp(std::ostream& out) {
    out << "vkcal - the command-line companion of Velmar Calendar\n"
           "\n"
           "usage: vkcal [--data DIR] [--show FILE]... COMMAND ARGUMENTS...\n"
           "       vkcal --help | vkcal COMMAND --help\n"
           "\n"
           "options:\n"
           "  --data DIR   use DIR as the data folder (schedules in DIR/Schedules/); without it\n"
           "               the window program's: $VELMAR_CALENDAR_DATA, else the user's data\n"
           "               folder ($XDG_DATA_HOME or ~/.local/share) + /Velmar/Calendar/\n"
           "  --show FILE  show the schedule FILE (in the schedules folder) instead of the\n"
           "               shown schedules of the preferences; repeat it for more files\n"
           "  --help       show this help\n"
           "\n"
           "commands:\n";
    // A command's first help line goes into the list; any further lines, its details, after it.
    std::string details;
    for (const VkcalCommand* c : SortedCommands()) {
        const std::string usage = c->Word + " " + c->Arguments;
        const std::size_t lineEnd = c->Help.find('\n');
        // The usage is padded to column 30, with at least one space. "week YYYY-MM-DD" (15
        // characters) gets 15 spaces. "list [--schedule N] [--name ID]" (31 characters) gets 1
        // space.
        out << "  " << usage << std::string(usage.size() < 30 ? 30 - usage.size() : 1, ' ')
            << c->Help.substr(0, lineEnd) << "\n";
        if (lineEnd != std::string::npos) {
            // Detail lines are gathered and printed after the whole command list, each block
            // ending in a newline.
            details += c->Help.substr(lineEnd + 1);
            if (details.back() != '\n') {
                details += '\n';
            }
        }
    }
    out << details;
    out << "\n"
           "File names are UTF-8. Files are written to a temporary file beside the target and\n"
           "renamed into place, so a failure leaves an existing target as it was.\n"
           "\n"
           "info prints one \"key: value\" line each:\n"
           "  method: LZH | LZRW1/KH      the codec of the container\n"
           "  stored size: N             bytes of the file, header included\n"
           "  original size: N           bytes of the payload, as the header states\n"
           "then, for a schedule file: file: schedule, kind, description, names file, names\n"
           "count, tags, entries, first year, last year; for a names file: file: names,\n"
           "description, names, next name ID.\n"
           "\n"
           "month prints, tab-separated in the system locale's texts, the month's name and year,\n"
           "the seven short day names from Sunday, then six week rows of seven cells: empty, the\n"
           "day number, or the day number and \"*\" when an entry falls on that day. Schedules\n"
           "that cannot be read are reported on standard error and left out; with none at all\n"
           "the built-in default schedule is shown.\n"
           "\n"
           "list and week print the schedule list and the seven days of the week view from a\n"
           "day, exactly as the Copy command of that view puts a full copy on the clipboard but\n"
           "with LF line ends: the heading (\" Velmar Calendar: Schedules\" and the schedules\n"
           "shown, or \" Velmar Calendar: Games/Events: One Week\"), an empty line, then one line\n"
           "per row, five tab-separated cells (date on a day's first row, description, time,\n"
           "tags, repeat), ending with the view's blank row. Texts follow the system locale and\n"
           "the preferences' names option, \"Long Dates\" and \"Show Day Names\". The week lists\n"
           "repeating entries on every day they fall on; 31 December 9999 is never listed.\n"
           "  list --schedule N   only schedule N (0 = the first loaded, -1 = all), as the\n"
           "                      schedule filter list chooses it\n"
           "  list --name ID      with --schedule, only entries naming the name ID (0 = entries\n"
           "                      with an unknown name), as the name filter list chooses it\n"
           "\n"
           "Exit status 0 on success; 1 on failure, with one line on standard error: the\n"
           "numbered error the window program would show (\"Error -11: The file is not a valid\n"
           "schedule file.: PATH\"; -10 for names files, -17 for a damaged container, -8 when\n"
           "compressing fails), or \"vkcal: \" and what is wrong with the command line.\n";
}

// One line, whatever the message holds.
std::string OneLine(std::string text) {
    // Line breaks become spaces, so each message takes exactly one stderr line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Returns exit status 1, so callers can write return Fail(...).
int Fail(const std::string& text) {
    std::cerr << "vkcal: " << OneLine(text) << "\n";
    return 1;
}

// Numbered errors as the program words them, each on one line of stderr; no question is asked.
class tConsolePrompts final : public Prompts {
  public:
    void ShowError(int number, const std::string& message, bool) override {
        std::cerr << "Error " << number << ": " << OneLine(message) << "\n";
    }
    // Every yes/no question is answered no, so nothing waits for input.
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string& text) override { std::cerr << OneLine(text) << "\n"; }
    void RequestHelp(int) override {}
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> data;
    std::size_t next = 0;
    // Options are read only before the command word. A lone "-" or any word not starting with '-'
    // stops the loop and becomes the command word. In "vkcal --show a list --schedule 0", --show
    // takes "a", "list" is the command, and "--schedule 0" goes to the command.
    while (next < args.size() && args[next].size() > 1 && args[next][0] == '-') {
        if (args[next] == "--help" || args[next] == "-h") {
            PrintHelp(std::cout);
            return 0;
        }
        if (args[next] == "--data") {
            if (next + 1 >= args.size()) {
                return Fail("--data needs a folder (see vkcal --help)");
            }
            // A repeated --data keeps the last folder.
            data = args[next + 1];
            next += 2;
            continue;
        }
        if (args[next] == "--show") {
            if (next + 1 >= args.size()) {
                return Fail("--show needs a schedule file name (see vkcal --help)");
            }
            // Repeated --show options add up. tShownViews reads them when a view command loads
            // schedules.
            VkcalShowOptions().push_back(args[next + 1]);
            next += 2;
            continue;
        }
        return Fail("unknown option " + args[next] + " (see vkcal --help)");
    }
    if (next == args.size()) {
        return Fail("no command given (see vkcal --help)");
    }
    const std::string& word = args[next];
    // "help" is handled before the command lookup, so it works with no registered command of that
    // name.
    if (word == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    const auto& commands = VkcalCommands();
    // If two commands share a Word, the first one registered is run.
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const VkcalCommand& c) { return c.Word == word; });
    if (command == commands.end()) {
        return Fail("unknown command " + word + " (see vkcal --help)");
    }
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                                        args.end());
    // Only a lone --help gets the command's usage. "list --schedule 1 --help" goes to RunList,
    // which refuses --help as an unexpected argument.
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
        std::cout << "usage: vkcal " << command->Word << " " << command->Arguments << "\n  "
                  << command->Help << "\n";
        return 0;
    }
    // Folders and prompts are set only after the help cases, so help needs neither. They must be
    // in place before Run, because loading reads the folders and reports through the prompts.
    SetFolders(data);
    tConsolePrompts console;
    // The prompts object lives on main's stack, so it stays valid while the command runs.
    InstallPrompts(&console);
    try {
        return command->Run(rest);
    } catch (const VkcalFailure& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        std::cerr << OneLine(e.what()) << "\n";
        return 1;
    }
}
