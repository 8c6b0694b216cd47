#include "model/FileNameMatch.h"

#include <filesystem>
#include <system_error>

#include "model/Cp1252.h"
#include "model/Cp1252Upper.h"

namespace {

std::string FoldedName(const std::string& utf8) {
    std::string cp1252;
    if (Utf8ToCp1252(utf8, cp1252)) {
        return Cp1252Upper(cp1252);
    }
    // Keep the bytes of characters outside Windows-1252; they cannot collide with the
    // single-byte letters above, because the two forms are never compared with each other here.
    std::string folded = utf8;
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return "\x01" + folded;  // marks the other form
}

}  // namespace

bool SameFileNameIgnoringCase(const std::string& a, const std::string& b) {
    return a == b || FoldedName(a) == FoldedName(b);
}

std::string MatchFileNameIgnoringCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (name.empty() || fs::exists(folder + name, ec)) {
        return name;
    }
    const std::string wanted = FoldedName(name);
    std::string match;
    fs::directory_iterator it(folder, ec);  // paths are UTF-8 bytes here
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (FoldedName(candidate) == wanted && (match.empty() || candidate < match)) {
            match = std::move(candidate);
        }
    }
    return match.empty() ? name : match;
}
