#pragma once
// File names as the platform the files come from matches them: without regard to letter case.
// A preferences file or a schedule written there may name "Soccer.VKS" for the file soccer.vks.

#include <string>

// True when two UTF-8 file names are equal ignoring the case of Windows-1252 letters (names
// that Windows-1252 cannot hold compare ignoring ASCII case only).
bool SameFileNameIgnoringCase(const std::string& a, const std::string& b);

// The name of the file in folder (UTF-8, ending with "/") that name refers to: name itself when
// that file exists, else the first entry of the folder, in byte order, that matches it ignoring
// case, else name unchanged (so the caller's "missing file" report names what it was asked for).
std::string MatchFileNameIgnoringCase(const std::string& folder, const std::string& name);
