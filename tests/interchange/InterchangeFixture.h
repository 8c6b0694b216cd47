#pragma once
// The sample schedules copied into a scratch schedules folder, and loaded as the window loads
// them, for the conversion tests.

#include <filesystem>
#include <string>
#include <vector>

#include "model/Cp1252.h"
#include "model/Records.h"
#include "model/ScheduleLoader.h"
#include "support/ScratchSchedulesFolder.h"

class SampleSchedules : public ScratchSchedulesFolder {
  public:
    SampleSchedules() {
        for (const char* name : {"Hoops.vks", "Hoops.vkn", "Calls.vks", "Events.vks"}) {
            std::filesystem::copy_file(std::string(VELMAR_FIXTURES) + name, SchedulesFolder + name);
        }
    }

    // A master schedule of the named files, in order (active entries, as the window shows them).
    static tMasterSchedule Load(const std::vector<std::string>& files) {
        tMasterSchedule master;
        for (std::size_t i = 0; i < files.size(); ++i) {
            LoadOneSchedule(files, i, master);
        }
        return master;
    }
};

// The captions of the tags set in flags, in tag order (UTF-8).
inline std::vector<std::string> TagCaptions(const std::array<std::string, 6>& tags,
                                            std::uint32_t flags) {
    std::vector<std::string> captions;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        if ((flags & gfTags[t]) != 0) {
            captions.push_back(Cp1252ToUtf8(tags[t]));
        }
    }
    return captions;
}
