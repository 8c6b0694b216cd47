// Names reading on arbitrary bytes: as a whole file (container) or, when the first byte is odd,
// as a payload handed straight to the parser.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/CompressStream.h"
#include "model/MemStream.h"
#include "model/NamesFile.h"

#include "SilentPrompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentPrompts silent;
    InstallPrompts(&silent);
    if (size == 0) {
        return 0;
    }
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    std::vector<std::string> place, team, combined;
    std::int32_t next = 0;
    tNamesIndexArray index;
    std::string description;
    if ((data[0] & 1) != 0) {
        tMemStream payload(bytes);
        ReadNamesPayload(payload, "fuzz.vkn", place, team, combined, next, index, &description);
        payload.Seek(0);
        ReadNamesHeader(payload, description);
    } else {
        TMemoryStream container(bytes);
        ReadNamesFrom(container, "fuzz.vkn", place, team, combined, next, index, &description);
    }
    return 0;
}
