#pragma once
// The INI profile file on disk: tIniProfile (IniProfile.h) read from a file, and written back to
// it. The whole file is read once by the constructor; writes change the copy in memory and reach
// the disk only through UpdateFile, which replaces the file through a temporary file and a rename.
//
//     TIniFile ini(path);                       // throws when an existing file cannot be read
//     int n = ini.ReadInteger("General", "Names", 1);
//     ini.WriteInteger("General", "Names", 2);
//     ini.UpdateFile();                         // throws when the file cannot be written

#include <cstdint>
#include <string>

#include "platform/IniProfile.h"

class TIniFile : public tIniProfile {
  public:
    // path is UTF-8. A missing file gives an empty profile. An existing file that cannot be read
    // (a folder, no permission, larger than MaxFileSize) throws std::runtime_error.
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // Writes the profile to its file when it was modified: into a temporary file beside it, synced,
    // then renamed over the old one, so a failure leaves the old file whole. The folder must exist.
    // Throws std::runtime_error with the reason.
    void UpdateFile();

    static constexpr std::int64_t MaxFileSize = 16 * 1024 * 1024;

  private:
    std::string path_;
};
