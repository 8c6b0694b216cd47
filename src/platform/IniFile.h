#pragma once
// An INI profile file with the classic private-profile behaviour: section and key names match
// without regard to case, keys may hold spaces and are written as they are, a missing key reads
// as the caller's default, and rewriting a section keeps every other section, comment and unknown
// line of the file. Values are single-byte text (the file is Windows-1252) kept as std::string
// bytes. Lines end CR LF when written; CR LF, LF or CR are accepted when read.
//
// The whole file is read once by the constructor; writes change the copy in memory and reach the
// disk only through UpdateFile, which replaces the file through a temporary file and a rename.
//
//     TIniFile ini(path);                       // throws when an existing file cannot be read
//     int n = ini.ReadInteger("General", "Names", 1);
//     ini.WriteInteger("General", "Names", 2);
//     ini.UpdateFile();                         // throws when the file cannot be written

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFile {
  public:
    // path is UTF-8. A missing file gives an empty profile. An existing file that cannot be read
    // (a folder, no permission, larger than MaxFileSize) throws std::runtime_error.
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The value of the first line with that key in the first section of that name, without the
    // blanks around it and without one pair of enclosing quotes ("..." or '...'); def when missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // A signed 32-bit decimal value (or 0x hexadecimal); def when missing or not a whole number.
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

    // True when a write changed the text since it was read or last saved.
    bool Modified() const { return modified_; }
    // Writes the profile to its file when it was modified: into a temporary file beside it, synced,
    // then renamed over the old one, so a failure leaves the old file whole. The folder must exist.
    // Throws std::runtime_error with the reason.
    void UpdateFile();

    static constexpr std::int64_t MaxFileSize = 16 * 1024 * 1024;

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

    void Parse(const std::string& text);
    void IndexSections();
    const Section* FindSection(const std::string& section) const;
    const Line* FindLine(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // first section of each name
    bool modified_ = false;
};
