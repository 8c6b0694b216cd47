/*
 * Creates a fresh temporary data folder with an empty Schedules subfolder, points the global
 * DataFolder and SchedulesFolder at it for the object's lifetime, and restores both and deletes
 * the tree on destruction. The writers put their files under SchedulesFolder, not under Root(), so
 * they only reach the scratch tree while an instance is alive. Schedule and Names use the
 * program's own writers. ScheduleOfVersion builds a real payload, patches its version and
 * compresses it. Raw writes any bytes as given. Copying is deleted so that two destructors cannot
 * restore the globals twice or remove the same tree twice.
 */
#pragma once
// A fresh data folder with an empty Schedules folder that stands in for DataFolder and
// SchedulesFolder while a test runs, and writers of small schedule and names files in it.

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/CompressStream.h"
#include "model/Folders.h"
#include "model/MemStream.h"
#include "model/NamesFile.h"
#include "model/Progress.h"
#include "model/Records.h"
#include "model/ScheduleFile.h"

class ScratchSchedulesFolder {
  public:
    ScratchSchedulesFolder() : previousData_(DataFolder), previousSchedules_(SchedulesFolder) {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable array rather
        // than a string literal; the trailing slash added to root_ lets file names be appended
        // directly.
        char pattern[] = "/tmp/velmar-choosers-XXXXXX";
        root_ = std::string(::mkdtemp(pattern)) + "/";
        std::filesystem::create_directories(root_ + "Schedules/");
        DataFolder = root_;
        SchedulesFolder = root_ + "Schedules/";
    }
    ~ScratchSchedulesFolder() {
        DataFolder = previousData_;
        SchedulesFolder = previousSchedules_;
        // The error_code overload keeps a failed removal from throwing out of the destructor;
        // leftover files are ignored.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchSchedulesFolder(const ScratchSchedulesFolder&) = delete;
    ScratchSchedulesFolder& operator=(const ScratchSchedulesFolder&) = delete;

    const std::string& Root() const { return root_; }

    // A schedule file with one entry, written by the program's own writer.
    void Schedule(const std::string& fileName, const std::string& description,
                  std::int32_t kind = skNoName, const std::string& namesFile = "") const {
        tSchedule schedule;
        schedule.Description = description;
        schedule.Kind = kind;
        schedule.NamesFilename = namesFile;
        auto game = std::make_unique<tGameRec>();
        game->EventText = "Opening day";
        // The entry's flags carry gfOnce together with the kind value as extra bits, so the
        // entry's stored flags follow whichever kind the caller passed.
        game->Flags = gfOnce | static_cast<std::uint32_t>(kind);
        game->DateTime = 45000;
        schedule.Games.push_back(std::move(game));
        WriteSchedule(schedule, 0, SchedulesFolder + fileName, NoProgress());
    }

    // A valid schedule payload whose version double is replaced.
    void ScheduleOfVersion(const std::string& fileName, const std::string& description,
                           double version) const {
        tSchedule schedule;
        schedule.Description = description;
        schedule.Kind = skNoName;
        TMemoryStream payload;
        BuildSchedulePayload(schedule, 0, tLocalTime{2024, 1, 1, 12, 0, 0}, payload, NoProgress());
        std::vector<std::uint8_t> bytes = payload.Bytes();
        // The version double is overwritten in place starting one byte past the end of the magic,
        // replacing sizeof(double) bytes, so everything else in the payload stays as the builder
        // wrote it.
        std::memcpy(bytes.data() + ScheduleMagic.size() + 1, &version, sizeof version);
        Compressed(fileName, bytes);
    }

    void Names(const std::string& fileName, const std::string& description) const {
        WriteNamesFile(SchedulesFolder + fileName, description, {}, 1);
    }

    // Writes the string's bytes unchanged in binary mode, so tests can create empty, uncompressed
    // or foreign files.
    void Raw(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(SchedulesFolder + fileName, std::ios::binary) << bytes;
    }

  private:
    void Compressed(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
        TMemoryStream source(bytes);
        TMemoryStream container;
        // The patched payload is compressed before it is written, so the file is stored in the
        // same compressed form that PayloadOf and the readers decompress.
        CompressStream(source, container, true);
        const auto& out = container.Bytes();
        Raw(fileName, std::string(out.begin(), out.end()));
    }

    std::string root_;
    std::string previousData_;
    std::string previousSchedules_;
};
