#pragma once
// File time stamps for noticing that an editor rewrote a file.

#include <cstdint>
#include <string>

// A 32-bit stamp of a file's last change (modification time and size folded together), or -1
// when the file does not exist. Two stamps are only ever compared for equality.
std::int32_t FileAge(const std::string& path);
