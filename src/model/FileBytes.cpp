/*
 * Reads a whole file into memory with POSIX open, fstat and read, turning errno into the system's
 * description on failure. Also splits the file name off a path.
 */
#include "model/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::string& failureText) {
    // Cleared first so that every failure leaves bytes empty.
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failureText = std::generic_category().message(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // For a folder fstat succeeded, so errno does not describe anything; EISDIR supplies the
        // description instead.
        failureText = std::generic_category().message(S_ISDIR(info.st_mode) ? EISDIR : errno);
        ::close(fd);
        return false;
    }
    // Only regular files give a size worth reserving; the loop grows the vector either way.
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // An interrupted read is retried rather than treated as a failure.
            if (errno == EINTR) {
                continue;
            }
            failureText = std::generic_category().message(errno);
            ::close(fd);
            // Partial data is dropped so a failed read never looks like a short file.
            bytes.clear();
            return false;
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

std::string FileNamePart(const std::string& path) {
    const auto slash = path.rfind('/');
    // A path without "/" is returned whole; a path ending in "/" gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
