#include "model/Prompts.h"

#include <iostream>

namespace {

// Without a window: errors on stderr, information on stdout, every question answered No so that
// nothing is overwritten or abandoned without someone to say so.
class ConsolePrompts final : public Prompts {
  public:
    void ShowError(int number, const std::string& message, bool) override {
        std::cerr << "Error " << number << ": " << message << '\n';
    }
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string& text) override { std::cout << text << '\n'; }
    void RequestHelp(int) override {}
};

ConsolePrompts& Fallback() {
    static ConsolePrompts fallback;
    return fallback;
}

Prompts* installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
    return installed != nullptr ? *installed : Fallback();
}

Prompts* InstallPrompts(Prompts* prompts) {
    Prompts* previous = installed;
    installed = prompts;
    return previous;
}
