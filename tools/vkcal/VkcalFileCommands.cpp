// vkcal's commands for schedule and names files: dump, create, and their part of info.

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalFiles.h"
#include "model/Prompts.h"

namespace {

int RunDump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw VkcalFailure("usage: vkcal dump FILE");
    }
    return VkcalDump(args[0], std::cout);
}

int RunCreate(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw VkcalFailure("usage: vkcal create JSON OUT");
    }
    return VkcalCreate(args[0], args[1]);
}

// Keeps the first numbered error, so that info can fail with exactly one line.
class tFirstErrorPrompts final : public Prompts {
  public:
    // Only the first error is kept, in the form "Error N: message". Later errors are dropped.
    void ShowError(int number, const std::string& message, bool) override {
        if (text.empty()) {
            text = "Error " + std::to_string(number) + ": " + message;
        }
    }
    // Answers every question with no and ignores information and help requests, so describing a
    // file never waits for input.
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string&) override {}
    void RequestHelp(int) override {}
    std::string text;
};

// The payload is described into a buffer while `errors` collects prompts. Text reaches `out` only
// on success, so a failing describer writes nothing. An unrecognised payload returns false, which
// lets the next describer try. A recognised payload that fails throws the first collected error.
bool DescribeFile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                  std::ostream& out) {
    TMemoryStream payload(bytes);
    std::ostringstream lines;
    tFirstErrorPrompts errors;
    Prompts* previous = InstallPrompts(&errors);
    bool recognised = false;
    const bool ok = VkcalDescribePayload(payload, path, lines, recognised);
    // Restores the previous prompts before deciding the result, so the throw below leaves them
    // reinstalled.
    InstallPrompts(previous);
    if (!recognised) {
        return false;
    }
    if (!ok) {
        throw std::runtime_error(errors.text);
    }
    out << lines.str();
    return true;
}

const std::string JsonHelp =
    std::string("print a schedule or names file as JSON\n\n") + VkcalJsonHelp;

const VkcalRegistration dump{{"dump", "FILE", JsonHelp, RunDump}};
const VkcalRegistration create{
    {"create", "JSON OUT", "write a .vks or .vkn file from dump's JSON (old OUT kept as backup)",
     RunCreate}};
const VkcalDescriberRegistration describe{DescribeFile};

}  // namespace
