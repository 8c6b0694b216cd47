/*
 * Loads an INI profile from a UTF-8 path into the tIniProfile base and writes it back with
 * QSaveFile, throwing std::runtime_error with the path and reason on any failure.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <stdexcept>
#include <utility>

namespace {

QString ToPath(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The bytes of the file at path; none when there is no file.
std::string ReadProfileBytes(const std::string& path) {
    const QFileInfo info(ToPath(path));
    if (!info.exists()) {
        return {};
    }
    if (info.isDir()) {
        throw std::runtime_error("Cannot read " + path + ": it is a folder");
    }
    // The size is checked before opening, and the read below still asks for one byte over the
    // limit, so a file that grows in between is also refused.
    if (info.size() > TIniFile::MaxFileSize) {
        throw std::runtime_error("Cannot read " + path + ": the file is too large");
    }
    QFile file(ToPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path + ": " + file.errorString().toStdString());
    }
    const QByteArray bytes = file.read(TIniFile::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error("Cannot read " + path + ": " + file.errorString().toStdString());
    }
    if (bytes.size() > TIniFile::MaxFileSize) {
        throw std::runtime_error("Cannot read " + path + ": the file is too large");
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

TIniFile::TIniFile(std::string path)
    : tIniProfile(ReadProfileBytes(path)), path_(std::move(path)) {}

void TIniFile::UpdateFile() {
    // An unmodified profile never touches the disk, so a missing file is not created.
    if (!Modified()) {
        return;
    }
    const std::string text = Text();
    QSaveFile file(ToPath(path_));
    const auto fail = [this, &file]() {
        throw std::runtime_error("Cannot write " + path_ + ": " + file.errorString().toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) {
        fail();
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        // A short write discards the temporary file before throwing, so the old file stays as it
        // was.
        file.cancelWriting();
        fail();
    }
    if (!file.commit()) {
        fail();
    }
    // The profile is marked saved only after a successful commit; a throw leaves it modified.
    MarkSaved();
}
