#include "platform/FileAge.h"

#include <sys/stat.h>

std::int32_t FileAge(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    // Nanoseconds and the size go in too: a save within the same second must still count as a
    // change, and 64-bit seconds do not fit the 32-bit stamp the schedule records keep.
    std::uint64_t mix = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000007ULL;
    mix ^= static_cast<std::uint64_t>(info.st_mtim.tv_nsec) * 0x9E3779B97F4A7C15ULL;
    mix ^= static_cast<std::uint64_t>(info.st_size) * 0xC2B2AE3D27D4EB4FULL;
    mix ^= mix >> 29;
    auto stamp = static_cast<std::int32_t>(static_cast<std::uint32_t>(mix ^ (mix >> 32)));
    return stamp == -1 ? 0 : stamp;  // -1 is reserved for a missing file
}
