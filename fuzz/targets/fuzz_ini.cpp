// The INI profile on arbitrary bytes: a preferences file edited by hand. Parsing, every kind of
// read the preferences make, a write and erasing a section must never crash or hang; the text it
// gives back parses to the same text; a value that could be written reads back exactly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/IniProfile.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tIniProfile ini(bytes);
    for (const char* section : {"General", "Calendar", "Schedule", "ViewWeek", "Print",
                                "Master Schedule"}) {
        for (const auto& [key, value] : ini.ReadSectionValues(section)) {
            Check(ini.ValueExists(section, key));
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
            ini.ReadString(section, key, "");
        }
    }

    const tIniProfile again(ini.Text());
    Check(again.Text() == ini.Text());
    Check(again.ReadSectionValues("Calendar") == ini.ReadSectionValues("Calendar"));

    // The last bytes of the input as a value (and the first ones as a key) to write.
    const std::string value(bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 24)));
    const std::string key(bytes.substr(0, std::min<std::size_t>(bytes.size(), 8)));
    try {
        ini.WriteString("General", "Names", value);
        Check(ini.ReadString("general", "NAMES", "<none>") == value);
        Check(tIniProfile(ini.Text()).ReadString("General", "Names", "<none>") == value);
    } catch (const std::invalid_argument&) {
        Check(value.find_first_of("\r\n") != std::string::npos);
    }
    try {
        ini.WriteInteger("Print", key, 42);
        Check(ini.ReadInteger("Print", key, 0) == 42);
    } catch (const std::invalid_argument&) {
    }
    ini.EraseSection("Master Schedule");
    Check(!ini.SectionExists("Master Schedule"));
    return 0;
}
