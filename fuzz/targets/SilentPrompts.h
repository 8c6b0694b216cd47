#pragma once
// Fuzz targets answer no question and show no error: readers report through the prompts seam.

#include <string>

#include "model/Prompts.h"

class SilentPrompts : public Prompts {
  public:
    void ShowError(int, const std::string&, bool) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowInformation(const std::string&) override {}
    void RequestHelp(int) override {}
};
