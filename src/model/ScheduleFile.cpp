/*
 * Reads and writes schedule files: a compressed container whose payload holds header texts, six
 * tags and the entries, each entry laid out by the schedule kind. Reading runs ReadSchedule (file
 * bytes), then ReadScheduleFrom (decompression), then ReadSchedulePayload, which checks magic,
 * version and kind, reads the entries through ReadEntries and sets the years and FileName; each
 * stage reports its own error code. Writing checks the texts and the kind, builds the payload with
 * BuildSchedulePayload in the field order the reader expects, compresses it and saves it through
 * tSafeFile with a required ".sBK" backup.
 */
#include "model/ScheduleFile.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/CompressStream.h"
#include "model/Cp1252.h"
#include "model/DayCount.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/MemStream.h"
#include "model/SafeFile.h"

namespace {

constexpr double ScheduleVersion = 1.0;
// Written into the reserved field; readers never look at it.
const std::string ReservedDigits = "1000";

// Any 1.x version is read; 2.0 and above are refused.
bool AcceptedVersion(double version) {
    return version >= 1.0 && version < 2.0;
}

bool KnownKind(std::int32_t kind) {
    return kind == skNoName || kind == skOneName || kind == skTwoName;
}

// The fewest payload bytes an entry of a kind takes: an empty text line is one byte.
std::int64_t MinimumEntrySize(std::int32_t kind) {
    // Worked sizes: no-name 13 bytes (empty line, flags, date), one-name 17, two-name 20 (two name
    // IDs, flags, date).
    switch (kind) {
        case skNoName:
            return 1 + 4 + 8;
        case skOneName:
            return 1 + 4 + 4 + 8;
        default:
            return 4 + 4 + 4 + 8;
    }
}

bool HasCarriageReturn(const std::string& text) {
    return text.find('\r') != std::string::npos;
}

std::int32_t YearOf(double dateTime) {
    return DecodeDay(DayPart(dateTime)).Year;
}

// The dates of the first and the last entry of the file, kept or skipped.
struct tEntryDates {
    std::int32_t Count = 0;
    double First = 0.0;
    double Last = 0.0;
};

tEntryDates ReadEntries(TMemoryStream& payload, tSchedule& schedule, bool skipInactive) {
    const std::int32_t count = ReadInt32(payload);
    // The count comes from the file: it must fit in what is left before anything is reserved.
    if (count > 0 && count > BytesLeft(payload) / MinimumEntrySize(schedule.Kind)) {
        throw MyException("The entry count is larger than the file can hold.");
    }
    tEntryDates dates;
    for (std::int32_t i = 0; i < count; ++i) {
        auto game = std::make_unique<tGameRec>();
        switch (schedule.Kind) {
            case skNoName:
                game->EventText = ReadLine(payload);
                break;
            case skOneName:
                game->EventText = ReadLine(payload);
                game->Name1ID = ReadInt32(payload);
                break;
            default:
                game->Name1ID = ReadInt32(payload);
                game->Name2ID = ReadInt32(payload);
                break;
        }
        game->Flags = static_cast<std::uint32_t>(ReadInt32(payload));
        game->DateTime = ReadDouble(payload);
        // Every later use of the entry decodes its date.
        if (!std::isfinite(game->DateTime) || !IsDayCountInRange(game->DateTime)) {
            throw MyException("An entry has a date outside 0001-9999.");
        }
        // First and Last follow the file's own entries, skipped ones included, so the years stay
        // available when every entry is inactive.
        dates.First = i == 0 ? game->DateTime : dates.First;
        dates.Last = game->DateTime;
        dates.Count = i + 1;
        if (skipInactive && (game->Flags & gfInactive) != 0) {
            continue;
        }
        schedule.Games.push_back(std::move(game));
    }
    return dates;
}

}  // namespace

bool ReadScheduleHeader(TMemoryStream& payload, tScheduleHeader& header) {
    try {
        // A wrong magic, version or kind, or any MyException the reads throw, gives false with no
        // report.
        if (ReadLine(payload) != ScheduleMagic || !AcceptedVersion(ReadDouble(payload))) {
            return false;
        }
        header.Description = ReadLine(payload);
        header.Kind = ReadInt32(payload);
        if (!KnownKind(header.Kind)) {
            return false;  // the reader refuses it too
        }
        ReadLine(payload);
        if (BytesLeft(payload) == 0) {
            return false;  // the header ends before the names-file line
        }
        header.NamesFilename = ReadLine(payload);
        return true;
    } catch (const MyException&) {
        return false;
    }
}

bool ReadSchedule(const std::string& path, tSchedule& schedule, bool skipInactive) {
    std::error_code ec;
    // An error from exists() counts as a missing file and is reported as -4 with the path.
    if (!std::filesystem::exists(path, ec)) {
        SayError(-4, " [" + path + "]");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::string failure;
    if (!ReadFileBytes(path, bytes, failure)) {
        SayError(-4, failure + " [" + path + "] ");
        return false;
    }
    TMemoryStream container(std::move(bytes));
    return ReadScheduleFrom(container, path, schedule, skipInactive);
}

bool ReadScheduleFrom(TStream& container, const std::string& path, tSchedule& schedule,
                      bool skipInactive) {
    tMemStream payload;
    DecompressStream(container, payload, false);
    // The reader expects the payload at its start, whatever position DecompressStream left it at.
    payload.Seek(0);
    return ReadSchedulePayload(payload, path, schedule, skipInactive);
}

bool ReadSchedulePayload(TMemoryStream& payload, const std::string& path, tSchedule& schedule,
                         bool skipInactive) {
    // A wrong magic is error -11 and a version outside 1.x is -3; every later failure, including
    // the std::exception messages thrown below, is -4 with the path.
    if (ReadLine(payload) != ScheduleMagic) {
        SayError(-11, path);
        return false;
    }
    try {
        if (!AcceptedVersion(ReadDouble(payload))) {
            throw MyException();
        }
    } catch (const MyException&) {
        SayError(-3, path);
        return false;
    }

    try {
        schedule.Description = ReadLine(payload);
        schedule.Kind = ReadInt32(payload);
        if (!KnownKind(schedule.Kind)) {
            throw MyException("The schedule kind is unknown.");
        }
        ReadLine(payload);  // reserved
        schedule.NamesFilename = ReadLine(payload);
        // A no-name schedule holds a line of digits here; the int32 read and the filler read
        // that follows consume it either way.
        schedule.NamesCount = ReadInt32(payload);
        ReadLine(payload);  // filler
        // Exactly six tag lines follow, one per element of Tags.
        for (auto& tag : schedule.Tags) {
            tag = ReadLine(payload);
        }
        const tEntryDates dates = ReadEntries(payload, schedule, skipInactive);
        // A negative entry count also ends here, since it leaves Count at 0.
        if (dates.Count == 0) {
            throw MyException();  // no entry to take the years from
        }
        // A schedule whose entries are all paused loads empty, with the years of the file, so
        // that it stays shown (and in the schedule filter) instead of being dropped for good.
        schedule.FirstYear =
            YearOf(schedule.Games.empty() ? dates.First : schedule.Games.front()->DateTime);
        schedule.LastYear =
            YearOf(schedule.Games.empty() ? dates.Last : schedule.Games.back()->DateTime);
        std::string fileName;
        // FileName is held as Windows-1252, so a file name that cannot be converted fails the read
        // with -4.
        if (!Utf8ToCp1252(FileNamePart(path), fileName)) {
            throw MyException("The file name holds characters that cannot be stored.");
        }
        schedule.FileName = fileName;
    } catch (const std::exception& e) {
        SayError(-4, e.what() + std::string(" [") + path + "] ");
        return false;
    }
    return true;
}

void BuildSchedulePayload(const tSchedule& schedule, std::int32_t namesCount,
                          const tLocalTime& savedAt, TMemoryStream& payload, tProgress& progress) {
    // The field order must match ReadSchedulePayload exactly; a no-name schedule writes a literal
    // placeholder line and a line of digits where the other kinds write the names file and
    // namesCount.
    const bool noName = schedule.Kind == skNoName;
    WriteLine(payload, ScheduleMagic);
    WriteDouble(payload, ScheduleVersion);
    WriteLine(payload, schedule.Description);
    WriteInt32(payload, schedule.Kind);
    WriteLine(payload, ReservedDigits);
    if (noName) {
        WriteLine(payload, "NamesFilename");
        WriteLine(payload, std::to_string(savedAt.Hour + savedAt.Minute));
    } else {
        WriteLine(payload, schedule.NamesFilename);
        WriteInt32(payload, namesCount);
    }
    // A two-character filler line, which the reader skips.
    WriteLine(payload, std::string{static_cast<char>(64 + savedAt.Minute),
                                   static_cast<char>(64 + savedAt.Second)});
    for (const auto& tag : schedule.Tags) {
        WriteLine(payload, tag);
    }
    WriteInt32(payload, static_cast<std::int32_t>(schedule.Games.size()));
    std::size_t written = 0;
    for (const auto& game : schedule.Games) {
        switch (schedule.Kind) {
            case skNoName:
                WriteLine(payload, game->EventText);
                break;
            case skOneName:
                WriteLine(payload, game->EventText);
                WriteInt32(payload, game->Name1ID);
                break;
            default:
                WriteInt32(payload, game->Name1ID);
                WriteInt32(payload, game->Name2ID);
                break;
        }
        WriteInt32(payload, static_cast<std::int32_t>(game->Flags));
        WriteDouble(payload, game->DateTime);
        // One progress step per ten entries: 25 entries advance the bar twice.
        if (++written % 10 == 0) {
            progress.IncProgressBarTen();
        }
    }
    // A final empty line follows the last entry.
    WriteLine(payload, "");
}

std::string ScheduleBackupPath(const std::string& path) {
    // Only the file name part is searched: an extension-like text in a folder name must not
    // send the backup into another folder.
    const auto slash = path.rfind('/');
    // Example: "old.v/Soccer" has no dot in its name part and becomes "old.v/Soccer.sBK".
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = path.substr(nameStart);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string extension = name.substr(dot);
        name.erase(name.find(extension), extension.size());
    }
    return path.substr(0, nameStart) + name + ".sBK";
}

bool WriteSchedule(const tSchedule& schedule, std::int32_t namesCount, const std::string& path,
                   tProgress& progress) {
    // A carriage return inside a text would end its line early and misalign the whole file.
    bool badText =
        HasCarriageReturn(schedule.Description) || HasCarriageReturn(schedule.NamesFilename);
    for (const auto& tag : schedule.Tags) {
        badText = badText || HasCarriageReturn(tag);
    }
    for (const auto& game : schedule.Games) {
        badText = badText || HasCarriageReturn(game->EventText);
    }
    // The texts and the kind are checked before the progress bar is shown, so a refused schedule
    // shows no progress and writes nothing.
    if (badText) {
        SayError(-18, "A text holds a carriage return. [" + path + "] ");
        return false;
    }
    if (!KnownKind(schedule.Kind)) {
        SayError(-18, "The schedule kind is unknown. [" + path + "] ");
        return false;
    }

    const tLocalTime now = ClockNow();
    progress.SetText(" Saving schedule...");
    progress.SetMaximum(static_cast<int>(schedule.Games.size()) + 5);
    progress.SetPosition(0);
    progress.Show();
    // Hides the bar on every return from here on, including the early ones after a failed build or
    // compression.
    struct tHideOnExit {
        tProgress& p;
        ~tHideOnExit() { p.Hide(); }
    } hide{progress};

    tMemStream payload;
    tMemStream container;
    try {
        BuildSchedulePayload(schedule, namesCount, now, payload, progress);
    } catch (const std::exception& e) {
        SayError(-18, e.what() + std::string(" [") + path + "] ");
        return false;
    }
    if (!CompressChecked(payload, container)) {
        return false;
    }
    // The backup is required: if the old file cannot be kept under its .sBK name, the save stops
    // with the old file in place.
    tSafeFile file(path, ScheduleBackupPath(path), true);
    if (file.Save(container.Bytes())) {
        return true;
    }
    // A backup failure is -30 with only the system text; a write or replace failure is -18 with
    // the path.
    if (file.FailedStep() == tSaveStep::Backup) {
        SayError(-30, file.FailureText());
    } else {
        SayError(-18, file.FailureText() + " [" + path + "] ");
    }
    return false;
}
