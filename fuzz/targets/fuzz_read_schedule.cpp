// Schedule reading on arbitrary bytes: as a whole file (container), and as a payload handed
// straight to the parser so that the fuzzer reaches the fields without having to produce valid
// compressed data. The first byte chooses the form.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CompressStream.h"
#include "model/MemStream.h"
#include "model/ScheduleFile.h"

#include "SilentPrompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentPrompts silent;
    InstallPrompts(&silent);
    if (size == 0) {
        return 0;
    }
    const bool asPayload = (data[0] & 1) != 0;
    const bool skipInactive = (data[0] & 2) != 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    tSchedule schedule;
    if (asPayload) {
        tMemStream payload(bytes);
        ReadSchedulePayload(payload, "fuzz.vks", schedule, skipInactive);
        payload.Seek(0);
        tScheduleHeader header;
        ReadScheduleHeader(payload, header);
    } else {
        TMemoryStream container(bytes);
        ReadScheduleFrom(container, "fuzz.vks", schedule, skipInactive);
        container.Seek(0);
        tMemStream payload;
        DecompressStream(container, payload, false);
        tScheduleHeader header;
        ReadScheduleHeader(payload, header);
    }
    return 0;
}
