/*
 * Replaces the global SchedulesFolder with a folder of the object's own, named from the process id
 * and an atomic counter, and puts the previous value back when the object is destroyed. Copying is
 * disabled, since two copies would delete the same folder and restore the global twice. The free
 * functions write and read whole files as raw bytes.
 */
#pragma once
// A fresh folder under /tmp that stands in for SchedulesFolder while a test runs.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/Folders.h"

class TempSchedulesFolder {
  public:
    // remove_all clears any folder left under the same name, for example by an earlier process
    // that had the same id. The path ends with "/".
    TempSchedulesFolder() : previous_(SchedulesFolder) {
        static std::atomic<int> counter{0};
        path_ = "/tmp/velmar-files-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + "/";
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        SchedulesFolder = path_;
    }
    ~TempSchedulesFolder() {
        SchedulesFolder = previous_;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempSchedulesFolder(const TempSchedulesFolder&) = delete;
    TempSchedulesFolder& operator=(const TempSchedulesFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Plain concatenation with no separator, which is correct only because path_ ends with "/".
    std::string operator/(const std::string& name) const { return path_ + name; }

    // The names of the folder's entries, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::string path_;
    std::string previous_;
};

// The stream is a temporary that closes at the end of the statement. A write failure is not
// reported.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Yields an empty string if the file cannot be opened.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
