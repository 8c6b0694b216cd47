#pragma once
// The prompts the window program installs: real dialogs and message boxes.

#include <functional>

#include "model/Prompts.h"

class QWidget;

class WidgetPrompts : public Prompts {
  public:
    void ShowError(int number, const std::string& message, bool helpEnabled) override;
    bool AskYesNo(const std::string& caption, const std::string& question) override;
    void ShowInformation(const std::string& text) override;
    void RequestHelp(int context) override;

    // Receives help requests by context number; until one is set they are ignored.
    void SetHelpHandler(std::function<void(int)> handler);

  protected:
    // The window the dialogs belong to: the active one, if any.
    virtual QWidget* DialogParent() const;

  private:
    std::function<void(int)> helpHandler_;
};
