/*
 * Reads and writes names files. Reading goes from a name through MakeNamesPath, the file's bytes
 * and decompression to ReadNamesPayload. ReadNamesPayload checks the magic line and version, then
 * reads the description, a row count, three labelled lists and the IDs of the index. Each stage
 * reports its own error number before returning false. Writing mirrors this: BuildNamesPayload
 * lays out the same sections, and WriteNamesFile refuses carriage returns, compresses, and saves
 * through tSafeFile with a ".nBK" backup. SaveNamesToFile first resolves the save path.
 */
#include "model/NamesFile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "model/CompressStream.h"
#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/MemStream.h"
#include "model/SafeFile.h"
#include "model/SaveLocation.h"

namespace {

// The version BuildNamesPayload writes; readers accept any version from 1.0 up to, but not
// including, 200.0.
constexpr double NamesVersion = 1.0;
// Written as the first entry of every list, ahead of the real rows. The stored count leaves it
// out, so readers take count + 1 lines per list.
const std::string Unknown = "unknown";

bool AcceptedVersion(double version) {
    return version >= 1.0 && version < 200.0;
}

bool HasCarriageReturn(const std::string& text) {
    return text.find('\r') != std::string::npos;
}

// Skips the section's label line, then reads rows lines. Past the end of the stream ReadLine gives
// empty names rather than failing.
void ReadNameLines(TMemoryStream& payload, std::int32_t rows, std::vector<std::string>& names) {
    ReadLine(payload);  // label, not checked
    names.reserve(static_cast<std::size_t>(rows));
    for (std::int32_t r = 0; r < rows; ++r) {
        names.push_back(ReadLine(payload));
    }
}

}  // namespace

std::string MakeNamesPath(const std::string& name) {
    const std::string path = Cp1252ToUtf8(name);
    // A name containing '/' is taken as a path already; any other name is appended to
    // SchedulesFolder with no separator added.
    return path.find('/') != std::string::npos ? path : SchedulesFolder + path;
}

bool ReadNamesHeader(TMemoryStream& payload, std::string& description) {
    try {
        // The version is read only after the magic line matched; a truncated double throws
        // MyException, which becomes false below.
        if (ReadLine(payload) != NamesMagic || !AcceptedVersion(ReadDouble(payload))) {
            return false;
        }
        // A header that ends right after the version has no description line and is refused.
        if (BytesLeft(payload) == 0) {
            return false;
        }
        description = ReadLine(payload);
        return true;
    } catch (const MyException&) {
        return false;
    }
}

bool ReadNamesFile(const std::string& name, std::vector<std::string>& placeNames,
                   std::vector<std::string>& teamNames, std::vector<std::string>& combinedNames,
                   std::int32_t& nextNameID, tNamesIndexArray& index) {
    const std::string path = MakeNamesPath(name);
    std::error_code ec;
    // The error_code overload does not throw, and a check that fails counts as a missing file.
    if (!std::filesystem::exists(path, ec)) {
        SayError(-2, " [" + path + "]");
        return false;
    }
    return ReadNamesFileAt(path, placeNames, teamNames, combinedNames, nextNameID, index);
}

bool ReadNamesFileAt(const std::string& path, std::vector<std::string>& placeNames,
                     std::vector<std::string>& teamNames, std::vector<std::string>& combinedNames,
                     std::int32_t& nextNameID, tNamesIndexArray& index, std::string* description) {
    // Cleared before the file is read, so a file that cannot be read leaves the lists empty.
    placeNames.clear();
    teamNames.clear();
    combinedNames.clear();
    std::vector<std::uint8_t> bytes;
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        SayError(-2, " [" + path + "]");
        return false;
    }
    TMemoryStream container(std::move(bytes));
    return ReadNamesFrom(container, path, placeNames, teamNames, combinedNames, nextNameID, index,
                         description);
}

bool ReadNamesFrom(TStream& container, const std::string& path,
                   std::vector<std::string>& placeNames, std::vector<std::string>& teamNames,
                   std::vector<std::string>& combinedNames, std::int32_t& nextNameID,
                   tNamesIndexArray& index, std::string* description) {
    tMemStream payload;
    DecompressStream(container, payload, false);
    // Rewinds so that ReadNamesPayload starts at the magic line, whatever position decompression
    // left.
    payload.Seek(0);
    return ReadNamesPayload(payload, path, placeNames, teamNames, combinedNames, nextNameID, index,
                            description);
}

bool ReadNamesPayload(TMemoryStream& payload, const std::string& path,
                      std::vector<std::string>& placeNames, std::vector<std::string>& teamNames,
                      std::vector<std::string>& combinedNames, std::int32_t& nextNameID,
                      tNamesIndexArray& index, std::string* description) {
    placeNames.clear();
    teamNames.clear();
    combinedNames.clear();
    // This check is outside the try because ReadLine does not throw. A wrong or empty payload
    // gives -10, while a bad or missing version gives -1.
    if (ReadLine(payload) != NamesMagic) {
        SayError(-10, path);
        return false;
    }
    try {
        // A version cut short by the end of the payload and one out of range both end up as error
        // -1.
        if (!AcceptedVersion(ReadDouble(payload))) {
            throw MyException();
        }
    } catch (const MyException&) {
        SayError(-1, path);
        return false;
    }

    try {
        const std::string text = ReadLine(payload);
        if (description != nullptr) {
            *description = text;
        }
        const std::int32_t n = ReadInt32(payload);
        // The count comes from the file: every row takes at least three line ends and a 4-byte
        // ID, so a count the rest cannot hold is refused before anything is reserved.
        if (n < 0 || static_cast<std::int64_t>(n) + 1 > BytesLeft(payload) / 7) {
            // Example: with 20 bytes left, 20 / 7 = 2, so n may be at most 1.
            throw MyException();
        }
        // n counts only real rows; with the "unknown" entry, n = 3 reads 4 lines per list and 4
        // index IDs.
        const std::int32_t rows = n + 1;
        ReadNameLines(payload, rows, placeNames);
        ReadNameLines(payload, rows, teamNames);
        ReadNameLines(payload, rows, combinedNames);
        ReadLine(payload);  // label
        nextNameID = ReadInt32(payload);
        // Every entry starts as (r, r) so that its second field is the row position; the loop
        // below overwrites only the first field with the stored ID.
        index.assign(static_cast<std::size_t>(rows), {0, 0});
        for (std::int32_t r = 0; r < rows; ++r) {
            index[static_cast<std::size_t>(r)] = {r, r};
        }
        for (std::int32_t r = 0; r < rows; ++r) {
            // Row 0's ID is read too; BuildNamesPayload writes 0 there for the placeholder.
            index[static_cast<std::size_t>(r)][0] = ReadInt32(payload);
        }
    } catch (const std::exception&) {
        SayError(-2, " [" + path + "]");
        return false;
    }
    return true;
}

void BuildNamesPayload(const std::string& description, const std::vector<tNameRow>& rows,
                       std::int32_t nextNameID, TMemoryStream& payload) {
    WriteLine(payload, NamesMagic);
    WriteDouble(payload, NamesVersion);
    WriteLine(payload, description);
    WriteInt32(payload, static_cast<std::int32_t>(rows.size()));
    // Writes one list: its label, the placeholder, and the chosen member of each row in order, so
    // each list has rows.size() + 1 entries.
    const auto section = [&](const char* label, std::string tNameRow::*column) {
        WriteLine(payload, label);
        WriteLine(payload, Unknown);
        for (const auto& row : rows) {
            WriteLine(payload, row.*column);
        }
    };
    section("Place Names", &tNameRow::Place);
    section("Team Names", &tNameRow::Team);
    section("Combined Names", &tNameRow::Combined);
    WriteLine(payload, "Index");
    WriteInt32(payload, nextNameID);
    // The placeholder's ID, matching the extra index entry readers fill for row 0.
    WriteInt32(payload, 0);
    for (const auto& row : rows) {
        WriteInt32(payload, row.ID);
    }
    // Readers stop after the index IDs and never read this line.
    WriteLine(payload, "end");
}

std::string NamesBackupPath(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = path.substr(nameStart);
    // A name without a dot keeps its whole name (/a/b/Names -> /a/b/Names.nBK); a name starting
    // with a dot gives just ".nBK".
    return path.substr(0, nameStart) + name.substr(0, name.find('.')) + ".nBK";
}

bool WriteNamesFile(const std::string& path, const std::string& description,
                    const std::vector<tNameRow>& rows, std::int32_t nextNameID) {
    // A carriage return inside a name would end its line early and misalign the whole file.
    bool badText = HasCarriageReturn(description);
    // Once badText is set, the || skips the remaining checks, though the loop still visits every
    // row.
    for (const auto& row : rows) {
        badText = badText || HasCarriageReturn(row.Place) || HasCarriageReturn(row.Team) ||
                  HasCarriageReturn(row.Combined);
    }
    if (badText) {
        SayError(-20, " [" + path + "] ");
        return false;
    }
    tMemStream payload;
    tMemStream container;
    BuildNamesPayload(description, rows, nextNameID, payload);
    // A failed compression returns false with no message from this function, and nothing is
    // written.
    if (!CompressChecked(payload, container)) {
        return false;
    }
    // The file is touched only after the whole container is built, so a refused name or failed
    // compression leaves the old file as it was.
    tSafeFile file(path, NamesBackupPath(path), false);
    if (!file.Save(container.Bytes())) {
        SayError(-20, " [" + path + "] ");
        return false;
    }
    return true;
}

bool SaveNamesToFile(const std::string& typedName, const std::string& description,
                     const std::vector<tNameRow>& rows, std::int32_t nextNameID,
                     std::string* savedPath) {
    std::string path;
    // When the typed name is declined, nothing is written and savedPath keeps its old value.
    if (!NamesSavePath(typedName, path)) {
        return false;
    }
    if (!WriteNamesFile(path, description, rows, nextNameID)) {
        return false;
    }
    if (savedPath != nullptr) {
        *savedPath = path;
    }
    return true;
}
