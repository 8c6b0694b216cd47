/*
 * Works out the program, data and schedules folders, each ending with a slash, and stores them in
 * the shared folder globals through SetAppFolders.
 */
#include "platform/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "model/Folders.h"

namespace {

std::string WithSlash(std::string folder) {
    // An empty folder becomes "/".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace

std::string ExecutableFolder() {
    if (QCoreApplication::instance() != nullptr) {
        return WithSlash(QCoreApplication::applicationDirPath().toStdString());
    }
    // Without an application object (the command-line companion may run without one).
    std::error_code error;
    // The /proc link names the running executable on Linux; when it cannot be read, the current
    // folder is used instead.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return WithSlash(std::filesystem::current_path(error).string());
    }
    return WithSlash(self.parent_path().string());
}

std::string DefaultDataFolder() {
    const char* fromEnvironment = std::getenv("VELMAR_CALENDAR_DATA");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return WithSlash(fromEnvironment);
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty writable location falls back to the home folder's .local/share.
    if (base.isEmpty()) {
        base = QDir::homePath() + "/.local/share";
    }
    // Without HOME the home folder is "/", and "//.local/share" would reach every path shown.
    return WithSlash(QDir::cleanPath(base).toStdString()) + "Velmar/Calendar/";
}

void SetAppFolders() {
    ProgramFolder = ExecutableFolder();
    DataFolder = DefaultDataFolder();
    SchedulesFolder = DataFolder + "Schedules/";
}
