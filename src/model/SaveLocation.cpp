/*
 * Turns a name the user typed into the full path a schedule or names file is saved under. A folder
 * other than SchedulesFolder, or an extension other than the file type's own, is accepted only
 * after the user confirms it through ConfirmAction. SplitTypedName breaks the typed name into
 * folder, name and extension. SaveFolderOf normalizes folders so that both sides of the folder
 * check compare alike. ApplyRules holds the steps both file types share; the two public functions
 * differ only in their question numbers, their extension and the replace question for schedules.
 */
#include "model/SaveLocation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/Errors.h"
#include "model/Folders.h"

namespace {

// Extension comparisons ignore case (".VKS" is still a schedule file); only ASCII letters are
// folded.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The four-iterator std::equal returns false for texts of different length, so ".vk" never
    // matches ".vks".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

struct tRuleQuestions {
    int WrongFolder;
    int WrongExtension;
    const char* Extension;
};

bool ApplyRules(const std::string& typedName, const tRuleQuestions& rules, std::string& path) {
    const tTypedName parts = SplitTypedName(typedName);
    // An empty folder part skips the question; otherwise both sides go through SaveFolderOf, so a
    // relative "./" typed before the name resolves to SchedulesFolder and asks nothing.
    if (!parts.Folder.empty() && SaveFolderOf(parts.Folder) != SaveFolderOf(SchedulesFolder)) {
        if (!ConfirmAction(rules.WrongFolder, parts.Folder)) {
            return false;
        }
    }
    if (!parts.Extension.empty() && !SameIgnoringCase(parts.Extension, rules.Extension)) {
        if (!ConfirmAction(rules.WrongExtension, parts.Name)) {
            return false;
        }
    }
    // Example: "Soccer" becomes SchedulesFolder + "Soccer.vks"; "x/Soccer.VKS" passes the
    // extension check and keeps ".VKS" with nothing appended.
    path = (parts.Folder.empty() ? SchedulesFolder : SaveFolderOf(parts.Folder)) + parts.Name;
    if (parts.Extension.empty()) {
        path += rules.Extension;
    }
    return true;
}

}  // namespace

std::string SaveFolderOf(const std::string& folder) {
    std::filesystem::path path(folder);
    if (path.is_relative()) {
        path = std::filesystem::path(SchedulesFolder) / path;
    }
    std::string normal = path.lexically_normal().string();
    if (normal.empty() || normal.back() != '/') {
        normal += '/';
    }
    return normal;
}

tTypedName SplitTypedName(const std::string& typed) {
    tTypedName parts;
    const auto slash = typed.rfind('/');
    if (slash != std::string::npos) {
        parts.Folder = typed.substr(0, slash + 1);
        parts.Name = typed.substr(slash + 1);
    } else {
        parts.Name = typed;
    }
    const auto dot = parts.Name.rfind('.');
    if (dot != std::string::npos) {
        parts.Extension = parts.Name.substr(dot);
    }
    return parts;
}

bool ScheduleSavePath(const std::string& typedName, std::string& fullPath) {
    std::string path;
    if (!ApplyRules(typedName, {12, 13, ".vks"}, path)) {
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !ConfirmAction(14, path)) {
        return false;
    }
    fullPath = path;
    return true;
}

bool NamesSavePath(const std::string& typedName, std::string& fullPath) {
    std::string path;
    if (!ApplyRules(typedName, {2, 3, ".vkn"}, path)) {
        return false;
    }
    fullPath = path;
    return true;
}
