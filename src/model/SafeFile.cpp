#include "model/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::optional<std::size_t> gFailAfter;
std::atomic<unsigned> gTempCounter{0};

std::string SystemText(int error) {
    return std::generic_category().message(error);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// A renamed entry is durable only once its folder is synced.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A name beside path that no other save uses at the same time.
std::string UniqueSibling(const std::string& path, const char* suffix) {
    return FolderOf(path) + "." + NameOf(path) + "." + std::to_string(::getpid()) + "-" +
           std::to_string(gTempCounter++) + suffix;
}

}  // namespace

tSafeFile::tSafeFile(std::string path, std::string backupPath, bool backupRequired)
    : path_(std::move(path)), backupPath_(std::move(backupPath)), backupRequired_(backupRequired) {
    if (backupPath_ == path_) {
        backupPath_.clear();  // a file cannot be its own backup
    }
}

void tSafeFile::FailWritesAfter(std::optional<std::size_t> bytes) {
    gFailAfter = bytes;
}

bool tSafeFile::Fail(tSaveStep step, const std::string& text) {
    failedStep_ = step;
    failureText_ = text;
    return false;
}

bool tSafeFile::Save(const std::vector<std::uint8_t>& bytes) {
    failedStep_ = tSaveStep::None;
    failureText_.clear();

    // Only a file is ever replaced (or moved to a backup): a folder at the path stays.
    struct stat existing {};
    if (::lstat(path_.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        return Fail(tSaveStep::Replace, SystemText(EISDIR));
    }

    // The schedules folder is created when something is first written into it.
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(path_), ec);

    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = UniqueSibling(path_, ".tmp");
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return Fail(tSaveStep::Write, SystemText(errno));
        }
    }
    if (fd < 0) {
        return Fail(tSaveStep::Write, SystemText(EEXIST));
    }
    ::close(fd);

    if (!WriteTemporary(tempPath, bytes)) {
        ::unlink(tempPath.c_str());
        return false;
    }

    bool oldMoved = false;
    if (!backupPath_.empty() && Exists(path_)) {
        if (!KeepBackup(oldMoved) && backupRequired_) {
            ::unlink(tempPath.c_str());
            return false;
        }
        failedStep_ = tSaveStep::None;
        failureText_.clear();
    }

    // rename() replaces the old file atomically: the path holds either the old or the new file.
    if (::rename(tempPath.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        if (oldMoved) {
            ::rename(backupPath_.c_str(), path_.c_str());
        }
        ::unlink(tempPath.c_str());
        return Fail(tSaveStep::Replace, SystemText(error));
    }
    SyncFolder(FolderOf(path_));
    return true;
}

bool tSafeFile::WriteTemporary(const std::string& tempPath,
                               const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return Fail(tSaveStep::Write, SystemText(errno));
    }
    // Files get the usual permissions; an existing file keeps its own.
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 65536);
        bool injected = false;
        if (gFailAfter) {
            if (done >= *gFailAfter) {
                injected = true;
                chunk = 0;
            } else {
                chunk = std::min(chunk, *gFailAfter - done);
            }
        }
        const ssize_t n = injected ? -1 : ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            const int error = injected ? ENOSPC : errno;
            if (error == EINTR) {
                continue;
            }
            ::close(fd);
            return Fail(tSaveStep::Write, SystemText(error));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(tSaveStep::Write, SystemText(error));
    }
    if (::close(fd) != 0) {
        return Fail(tSaveStep::Write, SystemText(errno));
    }
    return true;
}

// Gives the old file its backup name while keeping it in place: a hard link under a temporary
// name renamed over the old backup, so that both the old file and the old backup survive any
// failure. Where links are not possible, the old file itself is renamed to the backup name.
bool tSafeFile::KeepBackup(bool& oldMoved) {
    oldMoved = false;
    const std::string linkPath = UniqueSibling(backupPath_, ".bak");
    if (::link(path_.c_str(), linkPath.c_str()) == 0) {
        if (::rename(linkPath.c_str(), backupPath_.c_str()) != 0) {
            const int error = errno;
            ::unlink(linkPath.c_str());
            return Fail(tSaveStep::Backup, SystemText(error));
        }
        return true;
    }
    const int linkError = errno;
    if (linkError != EPERM && linkError != EXDEV && linkError != ENOTSUP && linkError != EMLINK &&
        linkError != ENOSYS) {
        return Fail(tSaveStep::Backup, SystemText(linkError));
    }
    if (::rename(path_.c_str(), backupPath_.c_str()) != 0) {
        return Fail(tSaveStep::Backup, SystemText(errno));
    }
    oldMoved = true;
    return true;
}
