#pragma once
// vkcal's commands for schedule and names files: dump as JSON, create from
// JSON, and the description that `info` adds for them.

#include <ostream>
#include <string>
#include <vector>

#include "Json.h"
#include "compress/Stream.h"
#include "model/MemStream.h"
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

// The numbered errors the program shows for a file, by its kind as its extension tells (".vkn" in
// any case is a names file, anything else a schedule file): reading failed (-2 / -4), not a valid
// file of its kind (-10 / -11; also the outcome for a file that is not a compressed container).
int ReadErrorFor(const std::string& path);
int NotValidErrorFor(const std::string& path);

// The whole file at path; false after error errorNumber with the failure's text and the path.
bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes, int errorNumber);

// Writes bytes to path through tSafeFile (no backup); false after error errorNumber with the
// failure's text and the path.
bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, int errorNumber);

// The decompressed payload of the schedule or names file at path, positioned at its start, when
// it starts with the magic of either kind; false after the numbered error otherwise: reading
// failed (-4 / -2), a damaged container (-17), not a file of its kind (-11 / -10).
bool ReadFilePayload(const std::string& path, tMemStream& payload);

// True when bytes start with the identifier of a compressed container (LZH or LZRW1/KH), so that
// a failure to decode them is a damaged container (-17) rather than a foreign file.
bool HasContainerHeader(const std::vector<std::uint8_t>& bytes);

// The JSON forms, also used by the tests.
tJsonValue ScheduleToJson(const tSchedule& schedule);
void JsonToSchedule(const tJsonValue& json, tSchedule& schedule, std::int32_t& namesCount);
tJsonValue NamesToJson(const std::string& description, const std::vector<tNameRow>& rows,
                       std::int32_t nextNameID);
void JsonToNames(const tJsonValue& json, std::string& description, std::vector<tNameRow>& rows,
                 std::int32_t& nextNameID);

// The text vkcal --help shows for the JSON forms.
extern const char* const VkcalJsonHelp;
