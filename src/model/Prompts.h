#pragma once
// The one seam for every modal question and system dialog. The window program installs an
// implementation that shows real dialogs; tests install one that scripts answers and records
// what was shown; without one, errors go to stderr and questions are answered No.
// Texts crossing this seam are UTF-8.

#include <string>

class Prompts {
  public:
    virtual ~Prompts() = default;
    // The numbered error dialog: "Error: " + number, the composed message, Help enabled or not.
    virtual void ShowError(int number, const std::string& message, bool helpEnabled) = 0;
    // A yes/no question with the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& question) = 0;
    // An information box captioned "Velmar Calendar".
    virtual void ShowInformation(const std::string& text) = 0;
    // A request for the help topic of a context number.
    virtual void RequestHelp(int context) = 0;
};

// The installed prompts (never null: falls back to the console implementation).
Prompts& CurrentPrompts();
// Installs prompts (not owned); nullptr restores the console fallback. Returns the previous one.
Prompts* InstallPrompts(Prompts* prompts);
