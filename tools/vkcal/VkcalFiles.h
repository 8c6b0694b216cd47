#pragma once
// vkcal's commands for schedule and names files: dump as JSON, create from
// JSON, and the description that `info` adds for them.

#include <ostream>
#include <string>
#include <vector>

#include "Json.h"
#include "compress/Stream.h"
#include "model/NamesFile.h"
#include "model/Records.h"

// `vkcal dump FILE`: the schedule or names file as JSON on out. Returns the
// exit status (errors are shown through the prompts seam).
int VkcalDump(const std::string& path, std::ostream& out);

// `vkcal create JSON OUT`: writes the schedule or names file that the JSON text
// describes to OUT through the file writers (the old file becomes the backup).
// Returns the exit status.
int VkcalCreate(const std::string& jsonPath, const std::string& outPath);

// For `vkcal info`: when payload is a schedule or names payload, prints what it
// holds and sets recognised. Returns false after showing an error when it is
// one of them but unreadable.
bool VkcalDescribePayload(TMemoryStream& payload, const std::string& path, std::ostream& out,
                          bool& recognised);

// The JSON forms, also used by the tests.
tJsonValue ScheduleToJson(const tSchedule& schedule);
void JsonToSchedule(const tJsonValue& json, tSchedule& schedule, std::int32_t& namesCount);
tJsonValue NamesToJson(const std::string& description, const std::vector<tNameRow>& rows,
                       std::int32_t nextNameID);
void JsonToNames(const tJsonValue& json, std::string& description, std::vector<tNameRow>& rows,
                 std::int32_t& nextNameID);

// The text vkcal --help shows for the JSON forms.
extern const char* const VkcalJsonHelp;
