#pragma once
// A main window test whose prompts are Qt-level (font and colour dialogs, help passed on to the
// window's help handler), with the sample schedules at hand.

#include <filesystem>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "support/RecordingWidgetPrompts.h"

class WidgetPromptsTest : public MainWindowTest {
  protected:
    // Copies sample files into the schedules folder and names them as the shown schedules in a
    // preferences file that also holds morePrefs.
    void ShowSamples(const std::vector<std::string>& shown, const std::vector<std::string>& files,
                     const std::string& morePrefs = "") {
        const std::string schedules = Data + "Schedules/";
        std::filesystem::create_directories(schedules);
        for (const std::string& file : files) {
            std::filesystem::copy_file(std::string(VELMAR_FIXTURES) + file, schedules + file,
                                       std::filesystem::copy_options::skip_existing);
        }
        std::string prefs = "[Master Schedule]\nCount=" + std::to_string(shown.size()) + "\n";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            prefs += "File" + std::to_string(i + 1) + "=" + shown[i] + "\n";
        }
        WritePrefsFile(prefs + morePrefs);
    }

    // Installed after the fixture's own prompts, so it is the one the window talks to.
    ScopedRecordingWidgetPrompts UI;
};
