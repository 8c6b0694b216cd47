// The INI profile file: lookups that match the way the platform's profile functions read, and
// rewrites that keep everything else in the file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/IniFile.h"
#include "platform/IniProfile.h"

namespace {

// Each test gets its own temporary folder; Put writes raw bytes with no line-end translation, and
// Get returns the stored bytes or "<missing>" when the file cannot be opened.
class IniFileTest : public ::testing::Test {
  protected:
    std::string Path(const std::string& name = "test.ini") const {
        return folder_.path().toStdString() + "/" + name;
    }
    void Put(const std::string& bytes, const std::string& name = "test.ini") const {
        QFile file(QString::fromStdString(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Get(const std::string& name = "test.ini") const {
        QFile file(QString::fromStdString(Path(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            return "<missing>";
        }
        return file.readAll().toStdString();
    }

    QTemporaryDir folder_;
};

TEST_F(IniFileTest, ReadsValuesAsTheProfileFunctionsDo) {
    // The file mixes CRLF, LF and lone CR line ends, pads names and values with spaces, comments
    // out a key, repeats a key in another case, puts a high byte in a key and spells the section
    // name a second time.
    Put("; comment line, Names=3 here is no key\r\n"
        "[general]\r\n"
        "  FLYBY = 0  \r\n"
        ";Names=3\r\n"
        "Names=2\r\n"
        "names=3\r\n"
        "Font Name=  Times New Roman \n"
        "Quoted=\"  padded \"\r"
        "Caf\xE9=latin\r\n"
        "[ General ]\r\n"
        "Long Dates=1\r\n");
    const TIniFile ini(Path());

    struct Case {
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    // A miss returns the supplied default, so "<default>" marks keys the lookup must not find,
    // such as the text on the leading comment line.
    const Case cases[] = {
        {"General", "Flyby", "0"},                    // names match without regard to case
        {"GENERAL", "flyby", "0"},                    //
        {"General", "Names", "2"},                    // the first of two lines wins
        {"General", "Font Name", "Times New Roman"},  // spaces in keys; LF line ending
        {"General", "Quoted", "  padded "},           // enclosing quotes removed; CR line ending
        {"General", "CAF\xC9", "latin"},              // Windows-1252 letters match their upper case
        {"General", "Long Dates", "<default>"},       // a second section of a name is not read
        {"General", "; comment line, Names", "<default>"},
        {"Missing", "Names", "<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, "<default>"), c.Expected)
            << c.Section << "/" << c.Key;
    }
    // ReadSection lists keys in file order as spelled in the file, both Names and names included,
    // although ReadString reads only the first of them.
    EXPECT_EQ(
        ini.ReadSection("general"),
        (std::vector<std::string>{"FLYBY", "Names", "names", "Font Name", "Quoted", "Caf\xE9"}));
    EXPECT_TRUE(ini.SectionExists("GENERAL"));
    // Section names must match whole, not by prefix.
    EXPECT_FALSE(ini.SectionExists("Gen"));
}

TEST_F(IniFileTest, IntegersAndBooleansFallBackToTheDefaultUnlessWhole) {
    // Only whole decimal or 0x hexadecimal numbers count: 0xFFFFFFFF becomes -1 as a 32-bit
    // pattern, while decimal 2147483648 overflows and, like trailing letters, a fraction, a bare
    // 0x, two signs or an empty value, gives the default 99.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12},         {"-5", -5},         {"+7", 7},
        {"0x10", 16},       {"0xFFFFFFFF", -1}, {"-2147483648", -2147483647 - 1},
        {"12abc", 99},      {"", 99},           {"abc", 99},
        {"2147483648", 99}, {"1.5", 99},        {"0x", 99},
        {"+-1", 99},
    };
    std::string text = "[S]\r\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        text += "K" + std::to_string(i) + "=" + cases[i].first + "\r\n";
    }
    Put(text);
    const TIniFile ini(Path());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ini.ReadInteger("S", "K" + std::to_string(i), 99), cases[i].second)
            << "'" << cases[i].first << "'";
    }
    // K0 holds 12 and reads as true; K7 holds the empty value, so each ReadBool call returns
    // whichever default it was given.
    EXPECT_TRUE(ini.ReadBool("S", "K0", false));
    EXPECT_TRUE(ini.ReadBool("S", "K7", true));  // "12abc": the default
    EXPECT_FALSE(ini.ReadBool("S", "K7", false));
}

TEST_F(IniFileTest, RewritingKeepsEveryOtherLineAndSection) {
    // A line without '=' and comment lines must pass through a rewrite unchanged.
    Put("; preamble\n"
        "[General]\n"
        "; keep this comment\n"
        "FlyBy=1\n"
        "unknown line without equals\n"
        "Other=x\n"
        "\n"
        "[Master Schedule]\n"
        "Count=1\n"
        "File1=a.vks\n");
    TIniFile ini(Path());
    ini.WriteInteger("GENERAL", "flyby", 0);            // replaced in place, as spelled now
    ini.WriteString("general", "Long Dates", "1");      // added after the section's last line
    ini.WriteString("Calendar", "Font Name", "Arial");  // a new section at the end
    ini.WriteBool("Calendar", "Menu", true);
    ini.UpdateFile();

    // Every line is written back with CRLF though the input used LF; the added key goes after
    // Other=x but before the blank line that ends the section, and the new section is preceded by
    // a blank line.
    EXPECT_EQ(Get(),
              "; preamble\r\n"
              "[General]\r\n"
              "; keep this comment\r\n"
              "flyby=0\r\n"
              "unknown line without equals\r\n"
              "Other=x\r\n"
              "Long Dates=1\r\n"
              "\r\n"
              "[Master Schedule]\r\n"
              "Count=1\r\n"
              "File1=a.vks\r\n"
              "\r\n"
              "[Calendar]\r\n"
              "Font Name=Arial\r\n"
              "Menu=1\r\n");
}

TEST_F(IniFileTest, EraseSectionRemovesEveryCopyWithItsLines) {
    Put("[A]\r\nx=1\r\n[master schedule]\r\nCount=9\r\n; note\r\n[B]\r\ny=2\r\n"
        "[Master Schedule]\r\nFile1=z\r\n");
    TIniFile ini(Path());
    // Both spellings of the section go, each with all its lines including the comment inside one;
    // writing the name again then starts a fresh section at the end of the file.
    ini.EraseSection("Master Schedule");
    EXPECT_FALSE(ini.SectionExists("master schedule"));
    ini.WriteInteger("Master Schedule", "Count", 0);
    ini.UpdateFile();
    EXPECT_EQ(Get(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n\r\n[Master Schedule]\r\nCount=0\r\n");
}

TEST_F(IniFileTest, ValuesReadBackExactlyAsWritten) {
    // These values would otherwise be trimmed, unquoted or split on reading: leading and trailing
    // whitespace, enclosing quotes, a lone quote, an embedded '=', an empty value and high bytes.
    const std::string values[] = {"  leading", "trailing\t", "\"quoted\"", "'single'",
                                  "a=b",       "",           "\"",         "x\x80\xFF"};
    {
        TIniFile ini(Path());
        for (std::size_t i = 0; i < std::size(values); ++i) {
            ini.WriteString("S", "Key " + std::to_string(i), values[i]);
        }
        ini.UpdateFile();
    }
    const TIniFile ini(Path());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(ini.ReadString("S", "Key " + std::to_string(i), "<default>"), values[i]);
    }
}

TEST_F(IniFileTest, RefusesWhatCannotBeStoredOnOneLine) {
    TIniFile ini(Path());
    // Each write would break the one-line format: a line break in a value, '=', a leading space or
    // ';' in a key, an empty key, ']' in a section name or an empty section name.
    const std::function<void()> writes[] = {
        [&] { ini.WriteString("S", "K", "two\r\nlines"); },
        [&] { ini.WriteString("S", "K", "line\nfeed"); },
        [&] { ini.WriteString("S", "a=b", "v"); },
        [&] { ini.WriteString("S", "", "v"); },
        [&] { ini.WriteString("S", " padded", "v"); },
        [&] { ini.WriteString("S", ";comment", "v"); },
        [&] { ini.WriteString("S]", "K", "v"); },
        [&] { ini.WriteString("", "K", "v"); },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        EXPECT_THROW(writes[i](), std::invalid_argument) << "write " << i;
    }
    // A refused write must throw before it changes anything, so the object still reports no
    // modification.
    EXPECT_FALSE(ini.Modified());
}

TEST_F(IniFileTest, SavesOnlyChangesAndReportsFailures) {
    {
        TIniFile ini(Path());
        ini.UpdateFile();  // nothing written: no file appears
        EXPECT_EQ(Get(), "<missing>");
    }
    Put("[S]\nK=1\n");
    {
        TIniFile ini(Path());
        ini.WriteString("s", "K", "1");  // the same line: the file is left as it is
        EXPECT_FALSE(ini.Modified());
        ini.UpdateFile();
        EXPECT_EQ(Get(), "[S]\nK=1\n");
    }
    // The write succeeds in memory; only UpdateFile, which has to create the file in a missing
    // folder, reports the failure by throwing.
    TIniFile ini(Path("no such folder/test.ini"));
    ini.WriteString("S", "K", "1");
    EXPECT_THROW(ini.UpdateFile(), std::runtime_error);
}

TEST_F(IniFileTest, AFileThatCannotBeReadThrows) {
    // A directory at the file's path must make the constructor throw rather than read as an empty
    // file.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.ini"));
    EXPECT_THROW(TIniFile(Path("folder.ini")), std::runtime_error);

    QFile huge(QString::fromStdString(Path("huge.ini")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One byte over MaxFileSize is enough for the constructor to refuse the file.
    ASSERT_TRUE(huge.resize(TIniFile::MaxFileSize + 1));  // sparse: no real bytes written
    huge.close();
    EXPECT_THROW(TIniFile(Path("huge.ini")), std::runtime_error);
}

TEST(IniProfileTest, AnyBytesParseAndTheirTextParsesTheSame) {
    // Hand-edited files: NUL bytes, lone CRs, an unclosed header, no line end at the end.
    using namespace std::string_literals;
    const std::string odd = "x\0y=1\r[A\rk = \"v\"\r\n\xFF\xFE=\xE9\n[b]\nK=2\r\n=3\n[a]\nk=4"s;
    // tIniProfile parses text held in memory; per the reads below, the unclosed [A header still
    // names section A, spaces around the key are dropped and the value's quotes removed, and the
    // later [a] section is ignored.
    const tIniProfile first(odd);
    EXPECT_EQ(first.ReadString("a", "K", "-"), "v");  // the first section of a name wins
    EXPECT_EQ(first.ReadInteger("B", "k", 0), 2);
    EXPECT_EQ(first.ReadString("A", "\x9F\xDE", "-"), "\xE9");  // upper-cased Windows-1252 names
    // The line "=3" does not make an empty key readable in section b.
    EXPECT_FALSE(first.ValueExists("b", ""));
    // Text() must give text that parses back to the same text and section contents, and a freshly
    // parsed profile reports no modification.
    const tIniProfile second(first.Text());
    EXPECT_EQ(second.Text(), first.Text());
    EXPECT_EQ(second.ReadSectionValues("A"), first.ReadSectionValues("A"));
    EXPECT_FALSE(second.Modified());
}

}  // namespace
