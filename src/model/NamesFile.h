#pragma once
// Names files (".vkn"): a compressed container whose payload holds the rows of names that
// schedules refer to by name ID.

#include <cstdint>
#include <string>
#include <vector>

#include "compress/Stream.h"
#include "model/Records.h"

inline const std::string NamesMagic = "VKNames";

// One row of the names editor: its permanent ID and its three names (Windows-1252).
struct tNameRow {
    std::int32_t ID = 0;
    std::string Place;
    std::string Team;
    std::string Combined;
};

// The path of a names file named in a schedule (Windows-1252): unchanged (as UTF-8) when it has a
// folder, else in SchedulesFolder.
std::string MakeNamesPath(const std::string& name);

// Reads the names file of name (see MakeNamesPath). On success the three lists hold "unknown"
// and the N rows, index holds (ID of row r, r) in row order and nextNameID is set. Failures are
// reported (-2, -10, -1) before false is returned; the lists keep what was read.
bool ReadNamesFile(const std::string& name, std::vector<std::string>& placeNames,
                   std::vector<std::string>& teamNames, std::vector<std::string>& combinedNames,
                   std::int32_t& nextNameID, tNamesIndexArray& index);

// The same for the file at path exactly (UTF-8), not looked up in SchedulesFolder. description,
// when not null, receives the description line.
bool ReadNamesFileAt(const std::string& path, std::vector<std::string>& placeNames,
                     std::vector<std::string>& teamNames, std::vector<std::string>& combinedNames,
                     std::int32_t& nextNameID, tNamesIndexArray& index,
                     std::string* description = nullptr);

// The same for a container in memory; path names the file in messages. description, when not
// null, receives the description line.
bool ReadNamesFrom(TStream& container, const std::string& path,
                   std::vector<std::string>& placeNames, std::vector<std::string>& teamNames,
                   std::vector<std::string>& combinedNames, std::int32_t& nextNameID,
                   tNamesIndexArray& index, std::string* description = nullptr);

// The same for a payload (positioned at its start) that is already decompressed.
bool ReadNamesPayload(TMemoryStream& payload, const std::string& path,
                      std::vector<std::string>& placeNames, std::vector<std::string>& teamNames,
                      std::vector<std::string>& combinedNames, std::int32_t& nextNameID,
                      tNamesIndexArray& index, std::string* description = nullptr);

// The payload of a names file with the rows in the given order.
void BuildNamesPayload(const std::string& description, const std::vector<tNameRow>& rows,
                       std::int32_t nextNameID, TMemoryStream& payload);

// Writes a names file to path (UTF-8), keeping the old file as the ".nBK" backup when possible
// (a failing backup does not stop the save). Failures are reported (-8, -20).
bool WriteNamesFile(const std::string& path, const std::string& description,
                    const std::vector<tNameRow>& rows, std::int32_t nextNameID);

// The names editor's save: applies the save-location rules to the typed name (UTF-8; questions
// 2 and 3), then writes. savedPath, when not null, receives the full path on success.
bool SaveNamesToFile(const std::string& typedName, const std::string& description,
                     const std::vector<tNameRow>& rows, std::int32_t nextNameID,
                     std::string* savedPath = nullptr);

// The backup name of a names file: the file name cut before its first "." + ".nBK", in the same
// folder (My.Team.vkn -> My.nBK).
std::string NamesBackupPath(const std::string& path);

// The description of a names payload of a readable version; false (nothing reported) otherwise.
bool ReadNamesHeader(TMemoryStream& payload, std::string& description);
