#pragma once
// The text of an INI profile with the classic private-profile behaviour: section and key names
// match without regard to case, keys may hold spaces and are written as they are, a missing key
// reads as the caller's default, and rewriting a section keeps every other section, comment and
// unknown line. Values are single-byte text (Windows-1252) kept as std::string bytes. Lines end
// CR LF when written; CR LF, LF or CR are accepted when read.
//
// Qt-free and without I/O: it parses a byte buffer and gives the bytes back, so that the reader
// of a file users edit by hand can be fuzzed and sanitized on its own. TIniFile (IniFile.h) reads
// and writes the file around it.
//
//     tIniProfile ini(bytes);
//     int n = ini.ReadInteger("General", "Names", 1);
//     ini.WriteInteger("General", "Names", 2);
//     std::string out = ini.Text();

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class tIniProfile {
  public:
    // Any bytes: lines that are neither sections nor keys are kept as they are.
    explicit tIniProfile(std::string_view bytes = {});

    // The value of the first line with that key in the first section of that name, without the
    // blanks around it and without one pair of enclosing quotes ("..." or '...'); def when missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // A signed 32-bit decimal value (or 0x hexadecimal); nothing when missing or not a whole
    // number.
    std::optional<std::int32_t> ReadIntegerValue(const std::string& section,
                                                 const std::string& key) const;
    // The same, def when missing or not a whole number.
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t def) const;
    // True when the value is a non-zero integer; def when missing or not a number.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replaces the key's line in place, or adds it after the section's last line, or adds the
    // section at the end of the file. A value that would not read back as it is (blanks at either
    // end, enclosing quotes) is written inside double quotes. Throws std::invalid_argument for
    // names or values that cannot be stored on one line (line breaks, "=" in a key, "]" in a
    // section name, empty names).
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);  // 1 or 0

    // Removes every section of that name with all its lines.
    void EraseSection(const std::string& section);
    // The keys of the first section of that name, in file order, as spelled in the file.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // The key/value pairs of the first section of that name, in file order.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(
        const std::string& section) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // True when a write changed the text since it was parsed or last marked saved.
    bool Modified() const { return modified_; }
    void MarkSaved() { modified_ = false; }
    // The whole profile, every line ended by CR LF.
    std::string Text() const;

  private:
    struct Line {
        std::string Text;      // as in the file, without the line ending
        std::string KeyUpper;  // the upper-cased key of a key line, else empty
    };
    struct Section {
        std::string Header;  // the header line as in the file
        std::string NameUpper;
        std::vector<Line> Lines;
        std::unordered_map<std::string, std::size_t> Keys;  // first line of each key

        void IndexKeys();
    };

    void Parse(std::string_view text);
    void IndexSections();
    const Section* FindSection(const std::string& section) const;
    const Line* FindLine(const std::string& section, const std::string& key) const;

    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // first section of each name
    bool modified_ = false;
};
