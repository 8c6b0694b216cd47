/*
 * Keeps an INI text as lines, so it can be written back nearly as read. Lines before the first
 * header form a preamble, each section holds its header text and its lines, and key lines carry
 * their key in upper case. Parse splits the text on CR, LF or CRLF and builds two indexes: section
 * name to position, and key to line within a section. Both match without regard to case or
 * surrounding blanks. Writes edit or insert lines in place and set modified_, and Text joins every
 * line with CRLF.
 */
#include "platform/IniProfile.h"

#include <charconv>
#include <limits>
#include <stdexcept>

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
        // For example 0x61 becomes 0x41 and 0xE9 becomes 0xC9, while 0xF7 and 0xDF keep their
        // values and 0xFF becomes 0x9F.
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
    // Text after the first ']' is ignored, and with no ']' the rest of the line is the name, so
    // "[abc" names abc.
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
    // A line such as "=x" has an empty key and is not a key line.
    return !key.empty();
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view Unquote(std::string_view value) {
    // Only a matching quote at both ends is removed: "a" in double quotes gives a, while a double
    // quote paired with a single quote stays as written.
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
    // Values with blanks at the ends, or already wrapped in quotes, get one more pair of double
    // quotes, which Unquote strips on reading; so " a " survives Trim, and "x" with its quotes is
    // written as ""x"" and reads back as "x".
    return blankEnds || quoted ? '"' + value + '"' : value;
}

bool ParseInteger(std::string_view text, std::int32_t& result) {
    text = Trim(text);
    // Hex values are read as unsigned 32-bit and cast, so 0xFFFFFFFF gives -1; a sign before 0x
    // makes the text invalid.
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
    // from_chars rejects a leading '+', so one is stripped by hand; "+-5" is refused rather than
    // read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, 10);
    // Reading into 64 bits and then checking the range refuses anything outside int32, such as
    // 2147483648.
    if (error != std::errc() || ptr != end || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    result = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

tIniProfile::tIniProfile(std::string_view bytes) {
    Parse(bytes);
}

void tIniProfile::Section::IndexKeys() {
    Keys.clear();
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (!Lines[i].KeyUpper.empty()) {
            Keys.emplace(Lines[i].KeyUpper, i);  // the first line of a key wins
        }
    }
}

void tIniProfile::Parse(std::string_view text) {
    std::vector<Line>* target = &preamble_;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        // On a last line without a break, end is npos and next has wrapped to 0, so both are set
        // to the text's end.
        std::size_t next = end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
            next = end;
        } else if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
            ++next;
        }
        Line line{std::string(text.substr(start, end - start)), {}};
        start = next;
        std::string_view name;
        std::string_view key;
        std::string_view value;
        if (ParseHeader(line.Text, name)) {
            // The header is kept as written for Text, and the lines that follow go into this
            // section until the next header.
            sections_.push_back(Section{line.Text, Upper(name), {}, {}});
            target = &sections_.back().Lines;
            continue;
        }
        if (ParseKey(line.Text, key, value)) {
            line.KeyUpper = Upper(key);
        }
        // Comments, blank lines and other non-key lines are kept as well, with an empty KeyUpper,
        // so Text writes them back.
        target->push_back(std::move(line));
    }
    for (Section& section : sections_) {
        section.IndexKeys();
    }
    IndexSections();
}

void tIniProfile::IndexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        sectionIndex_.emplace(sections_[i].NameUpper, i);  // the first section of a name wins
    }
}

const tIniProfile::Section* tIniProfile::FindSection(const std::string& section) const {
    const auto found = sectionIndex_.find(Upper(Trim(section)));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const tIniProfile::Line* tIniProfile::FindLine(const std::string& section,
                                               const std::string& key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    const auto line = found->Keys.find(Upper(Trim(key)));
    return line == found->Keys.end() ? nullptr : &found->Lines[line->second];
}

std::string tIniProfile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& def) const {
    const Line* line = FindLine(section, key);
    if (line == nullptr) {
        return def;
    }
    std::string_view name;
    std::string_view value;
    // The stored line is parsed again for its value, which is unquoted before it is returned.
    ParseKey(line->Text, name, value);
    return std::string(Unquote(value));
}

std::optional<std::int32_t> tIniProfile::ReadIntegerValue(const std::string& section,
                                                          const std::string& key) const {
    std::int32_t value = 0;
    // An existing key with an empty or non-numeric value gives nullopt, the same as a missing key.
    if (FindLine(section, key) == nullptr || !ParseInteger(ReadString(section, key, ""), value)) {
        return std::nullopt;
    }
    return value;
}

std::int32_t tIniProfile::ReadInteger(const std::string& section, const std::string& key,
                                      std::int32_t def) const {
    return ReadIntegerValue(section, key).value_or(def);
}

bool tIniProfile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // Any nonzero integer is true; a value such as "yes" is not an integer and gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void tIniProfile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    const std::string_view sectionName = Trim(section);
    const std::string_view keyName = Trim(key);
    // Names must already be trimmed and hold nothing that would change how the line parses back: a
    // ']' would end the header early, and '=', or a leading ';' or '[', would break the key line.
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

    // The untrimmed name is used here; the checks above proved it equal to its trimmed form.
    const auto found = sectionIndex_.find(Upper(section));
    if (found == sectionIndex_.end()) {
        // A new section goes at the end, after a blank line that keeps the sections apart.
        std::vector<Line>& last = sections_.empty() ? preamble_ : sections_.back().Lines;
        const bool fileEmpty = sections_.empty() && preamble_.empty();
        // The blank line is added unless nothing is stored yet or the last stored line is already
        // blank; an empty last section gets one too.
        if (!fileEmpty && (last.empty() || !Trim(last.back().Text).empty())) {
            last.push_back(Line{});
        }
        // The header is built from the name as given, so the case of the first write is the case
        // on disk.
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
        // The whole line is rebuilt, so the key takes the case given here; an equal line leaves
        // modified_ unset, and UpdateFile then skips the write.
        if (target.Lines[line->second].Text != text) {
            target.Lines[line->second].Text = text;
            modified_ = true;
        }
        return;
    }
    // After the section's last non-blank line, so the blank line before the next section stays.
    std::size_t position = target.Lines.size();
    // With lines a=1, b=2 and two blank lines, position becomes 2, so the new key goes after b=2
    // and the blank lines stay at the end.
    while (position > 0 && Trim(target.Lines[position - 1].Text).empty()) {
        --position;
    }
    target.Lines.insert(target.Lines.begin() + static_cast<std::ptrdiff_t>(position),
                        Line{text, keyUpper});
    // Line positions after the insert shift by one, so the key index is rebuilt.
    target.IndexKeys();
    modified_ = true;
}

void tIniProfile::WriteInteger(const std::string& section, const std::string& key,
                               std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void tIniProfile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void tIniProfile::EraseSection(const std::string& section) {
    const std::string name = Upper(Trim(section));
    const auto before = sections_.size();
    // Removes every section of that name, not only the first, with all their lines.
    std::erase_if(sections_, [&name](const Section& s) { return s.NameUpper == name; });
    if (sections_.size() != before) {
        IndexSections();
        modified_ = true;
    }
}

std::vector<std::string> tIniProfile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    for (auto& [key, value] : ReadSectionValues(section)) {
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> tIniProfile::ReadSectionValues(
    const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> values;
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return values;
    }
    for (const Line& line : found->Lines) {
        std::string_view key;
        std::string_view value;
        // Duplicate keys are all listed in file order, with each key spelled as written and each
        // value unquoted.
        if (!line.KeyUpper.empty() && ParseKey(line.Text, key, value)) {
            values.emplace_back(std::string(key), std::string(Unquote(value)));
        }
    }
    return values;
}

bool tIniProfile::SectionExists(const std::string& section) const {
    return FindSection(section) != nullptr;
}

bool tIniProfile::ValueExists(const std::string& section, const std::string& key) const {
    return FindLine(section, key) != nullptr;
}

std::string tIniProfile::Text() const {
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
    return text;
}
