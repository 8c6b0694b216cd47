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
    // A name with characters outside Windows-1252 folds ASCII letters only; the leading mark keeps
    // it from ever equalling a Windows-1252 form.
    std::string folded = utf8;
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return "\x01" + folded;
}

}  // namespace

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
