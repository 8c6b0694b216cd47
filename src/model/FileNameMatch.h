#pragma once
// File names as the platform the files come from matches them: without regard to letter case.
// A preferences file or a schedule written there may name "Soccer.VKS" for the file soccer.vks.

#include <string>

// The name of the file in folder (UTF-8, ending with "/") that name refers to: name itself when
// that file exists, else the first entry of the folder, in byte order, that equals it ignoring the
// case of Windows-1252 letters (ASCII letters only in names Windows-1252 cannot hold), else name
// unchanged (so the caller's "missing file" report names what it was asked for).
std::string MatchFileNameIgnoringCase(const std::string& folder, const std::string& name);
