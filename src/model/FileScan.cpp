/*
 * Builds the file chooser's list from SchedulesFolder. It keeps entries that are not folders and
 * whose names end in the wanted extension, ignoring ASCII case, and sorts them by byte order. Each
 * kept file is read into memory and decompressed, and only its header is parsed into a
 * tFileChoice. Files whose header fails are skipped. A read or listing failure ends the scan with
 * error 8.
 */
#include "model/FileScan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/CompressStream.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/MemStream.h"
#include "model/NamesFile.h"
#include "model/ScheduleFile.h"

namespace {

// The masks "*.vks" and "*.vkn" matched without regard to case, as on the platform the files
// come from: a user who copies SOCCER.VKS into the folder expects to see it.
bool MatchesMask(const std::string& name, const std::string& extension) {
    // Also keeps name.end() - extension.size() from stepping before the start.
    if (name.size() < extension.size()) {
        return false;
    }
    // The extension is lower-case, so only the name's letters are folded: "SOCCER.VKS" matches
    // ".vks".
    return std::equal(
        extension.begin(), extension.end(), name.end() - extension.size(),
        [](char e, char c) { return e == (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c); });
}

}  // namespace

bool ScanSchedulesFolder(bool scheduleMode, std::vector<tFileChoice>& files) {
    files.clear();
    const std::string extension = scheduleMode ? ".vks" : ".vkn";
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder, or one whose existence cannot be checked, gives an empty list and true.
    if (!std::filesystem::exists(SchedulesFolder, ec)) {
        return true;
    }
    std::filesystem::directory_iterator it(SchedulesFolder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // If the entry's type cannot be read, is_directory returns false, so the entry is kept.
        if (MatchesMask(name, extension) && !it->is_directory(typeError)) {
            names.push_back(name);
        }
    }
    if (ec) {
        SayError(8, ec.message());
        return false;
    }
    // Byte order puts upper-case names before lower-case ones.
    std::sort(names.begin(), names.end());

    for (const auto& name : names) {
        std::vector<std::uint8_t> bytes;
        std::string failure;
        if (!ReadFileBytes(SchedulesFolder + name, bytes, failure)) {
            SayError(8, failure);
            // The partly built list is discarded so the caller never sees half a scan.
            files.clear();
            return false;
        }
        TMemoryStream container(std::move(bytes));
        tMemStream payload;
        DecompressStream(container, payload, false);
        // The payload is rewound before its header is read.
        payload.Seek(0);
        tFileChoice choice;
        choice.FileName = name;
        if (scheduleMode) {
            tScheduleHeader header;
            if (!ReadScheduleHeader(payload, header)) {
                // Files with a bad header are skipped without a report.
                continue;
            }
            choice.Description = header.Description;
            choice.Kind = header.Kind;
            choice.NamesFilename = header.NamesFilename;
        } else if (!ReadNamesHeader(payload, choice.Description)) {
            continue;
        }
        files.push_back(std::move(choice));
    }
    return true;
}
