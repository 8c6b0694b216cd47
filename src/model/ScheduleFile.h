#pragma once
// Schedule files (".vks"): a compressed container whose payload holds one tSchedule.

#include <cstdint>
#include <string>

#include "compress/Stream.h"
#include "model/Clock.h"
#include "model/Progress.h"
#include "model/Records.h"

inline const std::string ScheduleMagic = "VKSchedule";

// Reads the schedule file at path (UTF-8) into schedule, leaving out inactive entries when
// skipInactive is set (a file whose entries are all inactive then reads with no entries and the
// years of its first and last entry). Every failure is reported (errors -4, -11, -3) before false
// is returned; a file without any entry is -4. The partly filled schedule stays with the caller.
bool ReadSchedule(const std::string& path, tSchedule& schedule, bool skipInactive);

// The same for a container already in memory; path only names the file in messages and gives
// FileName.
bool ReadScheduleFrom(TStream& container, const std::string& path, tSchedule& schedule,
                      bool skipInactive);

// The same for a payload (positioned at its start) that is already decompressed.
bool ReadSchedulePayload(TMemoryStream& payload, const std::string& path, tSchedule& schedule,
                         bool skipInactive);

// Writes schedule to path (UTF-8); the caller has settled the path and any replace question.
// namesCount is the number of names the editor offered in its first name list. The old file is
// kept as the ".sBK" backup. Failures are reported (-30, -8, -18) before false is returned; a
// failed save leaves the old file and its old backup as they were.
bool WriteSchedule(const tSchedule& schedule, std::int32_t namesCount, const std::string& path,
                   tProgress& progress);

// The payload of a schedule saved at the given time of day.
void BuildSchedulePayload(const tSchedule& schedule, std::int32_t namesCount,
                          const tLocalTime& savedAt, TMemoryStream& payload, tProgress& progress);

// The backup name of a schedule file: the extension text removed from the file name where it
// first occurs, ".sBK" appended (Soccer.vks -> Soccer.sBK, in the same folder).
std::string ScheduleBackupPath(const std::string& path);

// The header fields the file chooser lists. False (nothing reported) when the payload is not a
// schedule of a readable version or its header ends early.
struct tScheduleHeader {
    std::string Description;
    std::int32_t Kind = 0;
    std::string NamesFilename;
};
bool ReadScheduleHeader(TMemoryStream& payload, tScheduleHeader& header);
