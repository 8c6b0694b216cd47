#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Upper case of Windows-1252 letters, so that names match the way the platform compares them.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            c = static_cast<char>(byte - 0x20);
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {
            c = static_cast<char>(byte - 0x10);
        } else if (byte == 0xFF) {
            c = static_cast<char>(0x9F);
        }
    }
    return result;
}

// The name of a section header line ("[name]", blanks allowed around), or false.
bool ParseHeader(std::string_view line, std::string_view& name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return false;
    }
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    name = Trim(line.substr(0, close));
    return true;
}

// The key and raw value of a "key=value" line; comments (";...") and lines without "=" are not
// key lines.
bool ParseKey(std::string_view line, std::string_view& key, std::string_view& value) {
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') {
        return false;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return !key.empty();
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string ValueText(const std::string& value) {
    const bool blankEnds = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool quoted =
        value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
    return blankEnds || quoted ? '"' + value + '"' : value;
}

bool ParseInteger(std::string_view text, std::int32_t& result) {
    text = Trim(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint32_t hex = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, error] = std::from_chars(text.data() + 2, end, hex, 16);
        if (error != std::errc() || ptr != end) {
            return false;
        }
        result = static_cast<std::int32_t>(hex);
        return true;
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, 10);
    if (error != std::errc() || ptr != end || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    result = static_cast<std::int32_t>(value);
    return true;
}

QString ToPath(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

void TIniFile::Section::IndexKeys() {
    Keys.clear();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (!Lines[i].KeyUpper.empty()) {
            Keys.emplace(Lines[i].KeyUpper, i);  // the first line of a key wins
        }
    }
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
    const QFileInfo info(ToPath(path_));
    if (!info.exists()) {
        return;
    }
    if (info.isDir()) {
        throw std::runtime_error("Cannot read " + path_ + ": it is a folder");
    }
    if (info.size() > MaxFileSize) {
        throw std::runtime_error("Cannot read " + path_ + ": the file is too large");
    }
    QFile file(ToPath(path_));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path_ + ": " + file.errorString().toStdString());
    }
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error("Cannot read " + path_ + ": " + file.errorString().toStdString());
    }
    if (bytes.size() > MaxFileSize) {
        throw std::runtime_error("Cannot read " + path_ + ": the file is too large");
    }
    Parse(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TIniFile::Parse(const std::string& text) {
    std::vector<Line>* target = &preamble_;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::size_t next = end + 1;
        if (end == std::string::npos) {
            end = text.size();
            next = end;
        } else if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
            ++next;
        }
        Line line{text.substr(start, end - start), {}};
        start = next;
        std::string_view name;
        std::string_view key;
        std::string_view value;
        if (ParseHeader(line.Text, name)) {
            sections_.push_back(Section{line.Text, Upper(name), {}, {}});
            target = &sections_.back().Lines;
            continue;
        }
        if (ParseKey(line.Text, key, value)) {
            line.KeyUpper = Upper(key);
        }
        target->push_back(std::move(line));
    }
    for (Section& section : sections_) {
        section.IndexKeys();
    }
    IndexSections();
}

void TIniFile::IndexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        sectionIndex_.emplace(sections_[i].NameUpper, i);  // the first section of a name wins
    }
}

const TIniFile::Section* TIniFile::FindSection(const std::string& section) const {
    const auto found = sectionIndex_.find(Upper(Trim(section)));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const TIniFile::Line* TIniFile::FindLine(const std::string& section, const std::string& key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const auto line = found->Keys.find(Upper(Trim(key)));
    return line == found->Keys.end() ? nullptr : &found->Lines[line->second];
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const Line* line = FindLine(section, key);
    if (line == nullptr) {
        return def;
    }
    std::string_view name;
    std::string_view value;
    ParseKey(line->Text, name, value);
    return std::string(Unquote(value));
}

std::int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                                   std::int32_t def) const {
    const Line* line = FindLine(section, key);
    if (line == nullptr) {
        return def;
    }
    std::int32_t value = 0;
    return ParseInteger(ReadString(section, key, ""), value) ? value : def;
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    const std::string_view sectionName = Trim(section);
    const std::string_view keyName = Trim(key);
    if (sectionName.empty() || sectionName.size() != section.size() || HasLineBreak(section) ||
        section.find(']') != std::string::npos) {
        throw std::invalid_argument("Invalid section name: " + section);
    }
    if (keyName.empty() || keyName.size() != key.size() || HasLineBreak(key) ||
        key.find('=') != std::string::npos || key.front() == ';' || key.front() == '[') {
        throw std::invalid_argument("Invalid key name: " + key);
    }
    if (HasLineBreak(value)) {
        throw std::invalid_argument("A value for " + key + " holds a line break");
    }
    const std::string text = key + "=" + ValueText(value);
    const std::string keyUpper = Upper(key);

    const auto found = sectionIndex_.find(Upper(section));
    if (found == sectionIndex_.end()) {
        // A new section goes at the end, after a blank line that keeps the sections apart.
        std::vector<Line>& last = sections_.empty() ? preamble_ : sections_.back().Lines;
        const bool fileEmpty = sections_.empty() && preamble_.empty();
        if (!fileEmpty && (last.empty() || !Trim(last.back().Text).empty())) {
            last.push_back(Line{});
        }
        sections_.push_back(Section{"[" + section + "]", Upper(section), {}, {}});
        sections_.back().Lines.push_back(Line{text, keyUpper});
        sections_.back().IndexKeys();
        IndexSections();
        modified_ = true;
        return;
    }

    Section& target = sections_[found->second];
    const auto line = target.Keys.find(keyUpper);
    if (line != target.Keys.end()) {
        if (target.Lines[line->second].Text != text) {
            target.Lines[line->second].Text = text;
            modified_ = true;
        }
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t position = target.Lines.size();
    while (position > 0 && Trim(target.Lines[position - 1].Text).empty()) {
        --position;
    }
    target.Lines.insert(target.Lines.begin() + static_cast<std::ptrdiff_t>(position),
                        Line{text, keyUpper});
    target.IndexKeys();
    modified_ = true;
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key,
                            std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::EraseSection(const std::string& section) {
    const std::string name = Upper(Trim(section));
    const auto before = sections_.size();
    std::erase_if(sections_, [&name](const Section& s) { return s.NameUpper == name; });
    if (sections_.size() != before) {
        IndexSections();
        modified_ = true;
    }
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    for (auto& [key, value] : ReadSectionValues(section)) {
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(
    const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> values;
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return values;
    }
    for (const Line& line : found->Lines) {
        std::string_view key;
        std::string_view value;
        if (!line.KeyUpper.empty() && ParseKey(line.Text, key, value)) {
            values.emplace_back(std::string(key), std::string(Unquote(value)));
        }
    }
    return values;
}

bool TIniFile::SectionExists(const std::string& section) const {
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    return FindLine(section, key) != nullptr;
}

void TIniFile::UpdateFile() {
    if (!modified_) {
        return;
    }
    std::string text;
    const auto append = [&text](const std::string& line) {
        text += line;
        text += "\r\n";
    };
    for (const Line& line : preamble_) {
        append(line.Text);
    }
    for (const Section& section : sections_) {
        append(section.Header);
        for (const Line& line : section.Lines) {
            append(line.Text);
        }
    }
    QSaveFile file(ToPath(path_));
    const auto fail = [this, &file]() {
        throw std::runtime_error("Cannot write " + path_ + ": " + file.errorString().toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) {
        fail();
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        fail();
    }
    if (!file.commit()) {
        fail();
    }
    modified_ = false;
}
