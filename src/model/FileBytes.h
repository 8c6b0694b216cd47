#pragma once
// Whole-file reading for the file readers (a payload is always handled in memory).

#include <cstdint>
#include <string>
#include <vector>

// Reads the file at path (UTF-8) into bytes. False with the system's description of the failure
// in failureText when the file cannot be opened or read (a folder counts as unreadable).
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                   std::string& failureText);

// The file name part of a path (everything after the last "/").
std::string FileNamePart(const std::string& path);
