#pragma once
// A scratch schedules folder for one benchmark run: made under the temporary folder, named after
// the benchmark and the process, SchedulesFolder pointing into it, removed when the run ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "model/Folders.h"

class tBenchFolder {
  public:
    explicit tBenchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("velmar-bench-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
        SchedulesFolder = path_.string() + "/";
    }
    ~tBenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    tBenchFolder(const tBenchFolder&) = delete;
    tBenchFolder& operator=(const tBenchFolder&) = delete;

  private:
    std::filesystem::path path_;
};
