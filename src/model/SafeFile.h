#pragma once
// Replacing a file without ever leaving a partial one in its place: the new contents go to a
// temporary file beside it, which is flushed and synced; only then is the old file given its
// backup name and the new one renamed into place. Both file writers save through this.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The step of a save that failed.
enum class tSaveStep { None, Write, Backup, Replace };

class tSafeFile {
  public:
    // path: the file to write (UTF-8). backupPath: the name the old file is kept under, or empty
    // for none. backupRequired: a failing backup ends the save (schedules); otherwise it is
    // ignored and the save goes on (names).
    tSafeFile(std::string path, std::string backupPath, bool backupRequired);

    // Writes bytes to the path. On failure the old file is as it was (and its old backup too,
    // except when the final rename fails after a backup fallback), no temporary file remains,
    // and FailedStep/FailureText tell what went wrong.
    bool Save(const std::vector<std::uint8_t>& bytes);

    tSaveStep FailedStep() const { return failedStep_; }
    // The system's description of the failure (UTF-8).
    const std::string& FailureText() const { return failureText_; }

    // Test seam: the temporary file's write fails (no space left) after this many bytes of every
    // later save; std::nullopt restores normal writing.
    static void FailWritesAfter(std::optional<std::size_t> bytes);

  private:
    bool Fail(tSaveStep step, const std::string& text);
    bool WriteTemporary(const std::string& tempPath, const std::vector<std::uint8_t>& bytes);
    bool KeepBackup(bool& oldMoved);

    std::string path_;
    std::string backupPath_;
    bool backupRequired_;
    tSaveStep failedStep_ = tSaveStep::None;
    std::string failureText_;
};
