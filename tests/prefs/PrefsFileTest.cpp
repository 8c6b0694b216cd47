// The preferences file: defaults, damaged values, the locale's unit for print margins, the shown
// schedule list and the reported failures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/Folders.h"
#include "prefs/PrefsFile.h"
#include "support/RecordingPrompts.h"

namespace {

// Each test points the process-wide DataFolder at a fresh temporary folder and sets Qt's default
// locale; TearDown restores both, since the prefs functions read them. prompts_ collects the
// errors the prefs functions report, which the tests inspect.
class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        savedDataFolder_ = DataFolder;
        DataFolder = folder_.path().toStdString() + "/Velmar/Calendar/";
        // Metric, and "," as the decimal separator: margins must still be written with ".".
        UseLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        DataFolder = savedDataFolder_;
        // savedLocale_ was constructed from the default locale before SetUp changed it, so this
        // restores the locale in force before the test.
        QLocale::setDefault(savedLocale_);
    }

    static void UseLocale(const QLocale& locale) { QLocale::setDefault(locale); }

    void Put(const std::string& text) const {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(DataFolder)));
        QFile file(QString::fromStdString(PrefsFilePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    static std::string Get() {
        QFile file(QString::fromStdString(PrefsFilePath()));
        if (!file.open(QIODevice::ReadOnly)) {
            return "<missing>";
        }
        return file.readAll().toStdString();
    }
    // Holds needs the CRLF after the line, so "Width=200" does not match "Width=2000"; it can
    // still match the tail of a longer line.
    static bool Holds(const std::string& line) {
        return Get().find(line + "\r\n") != std::string::npos;
    }

    // The fixture's members are passed by reference, so a test can preset them and see which ones
    // ReadPrefs overwrites and which it keeps.
    bool Read() { return ReadPrefs(prefs_, layouts_, shown_); }

    QTemporaryDir folder_;
    std::string savedDataFolder_;
    QLocale savedLocale_;
    ScopedRecordingPrompts prompts_;
    tPrefsRec prefs_;
    tPrintLayouts layouts_;
    std::vector<std::string> shown_;
};

TEST_F(PrefsFileTest, NoFileGivesEveryDefaultAndTheFirstCloseWritesThem) {
    // Names and the list are preset away from their defaults to show that a missing file resets
    // them.
    prefs_.Names = 3;
    shown_ = {"old.vks"};
    ASSERT_TRUE(Read());
    EXPECT_EQ(prefs_, tPrefsRec{});
    EXPECT_EQ(layouts_, tPrintLayouts{});
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(prompts_.Errors.empty());

    // The defaults as the file holds them.
    EXPECT_EQ(prefs_.CalendarViewPrefs.BackgroundColor, -2147483643);
    EXPECT_EQ(prefs_.CalendarViewPrefs.HighlightColor, 65535);
    EXPECT_EQ(prefs_.CalendarViewPrefs.Width, 200);
    EXPECT_EQ(prefs_.ScheduleViewPrefs.LongDateWidths[0], 105);
    EXPECT_EQ(prefs_.WeekViewPrefs.ShortDateWidths[3], 50);
    EXPECT_EQ(layouts_.CalendarLayout.Orientation, poLandscape);
    EXPECT_EQ(layouts_.ScheduleLayouts[1].RightMargin, 19.05);

    // The first write creates the file with every setting; margins appear in millimetres and with
    // '.', even under the German locale.
    ASSERT_TRUE(WritePrefs(prefs_, layouts_));
    const std::string text = Get();
    for (const char* line : {"[General]",
                             "FlyBy=1",
                             "Names=1",
                             "[Calendar]",
                             "Background Color=-2147483643",
                             "Highlight Color=65535",
                             "Width=200",
                             "[Schedule]",
                             "SCol 0 Width=60",
                             "LCol 0 Width=105",
                             "Height=290",
                             "[ViewWeek]",
                             "SCol 0 Width=65",
                             "Width=435",
                             "[Print]",
                             "CalFontSize=14",
                             "CalOrientation=1",
                             "CalTMargin=25.4",
                             "Sched2ColBMargin=20.32",
                             "Sched2ColLMargin=12.7",
                             "Sched2ColRMargin=19.05",
                             "WeekGridLines=0"}) {
        EXPECT_TRUE(Holds(line)) << line;
    }
    // Without a schedule list, WritePrefs writes no list section, and the file must open with the
    // General keys in this order.
    EXPECT_EQ(text.find("Master Schedule"), std::string::npos);
    EXPECT_EQ(text.rfind("[General]\r\nFlyBy=1\r\nNames=1\r\nLong Dates=0\r\n", 0), 0u);
}

TEST_F(PrefsFileTest, EverySettingSurvivesAWriteAndARead) {
    tPrefsRec prefs;
    prefs.FlyBy = false;
    prefs.Names = 3;
    prefs.LongDates = true;
    prefs.ShowDayNames = true;
    // Every field is moved off its default, some to the clamp limits -16384 and 16384 seen below,
    // so a field lost in the round trip makes the comparison fail.
    prefs.CalendarViewPrefs = {"Liberation Serif",
                               11,
                               fsBold | fsItalic,
                               0x00112233,
                               false,
                               0x00445566,
                               0x00778899,
                               -4,
                               5,
                               640,
                               480,
                               wsMaximized,
                               false,
                               false};
    prefs.ScheduleViewPrefs = {"Courier \xE9",
                               9,
                               fsUnderline,
                               255,
                               false,
                               {51, 52, 53, 54, 55},
                               {8, 9, 10, 11, 2000},
                               20,
                               30,
                               800,
                               600,
                               wsMinimized,
                               false,
                               true};
    prefs.WeekViewPrefs = {"DejaVu Sans",
                           7,
                           fsStrikeOut,
                           65280,
                           true,
                           {11, 12, 13, 14, 15},
                           {16, 17, 18, 19, 20},
                           -16384,
                           16384,
                           100,
                           16384,
                           wsNormal,
                           true,
                           false};
    tPrintLayouts layouts;
    // CalendarLayout is set field by field in declaration order; its margins are in millimetres
    // because the German locale is active.
    layouts.CalendarLayout = {"Arial Black", 20,     fsBold, 7,    poPortrait, 10.5, 0,
                              12.7,          33.333, true,   false};
    layouts.WeekLayout.Orientation = poLandscape;
    layouts.WeekLayout.LeftMargin = 12.7;
    layouts.ScheduleLayouts[0].GridLines = true;
    layouts.ScheduleLayouts[1].FontName = "Times";

    ASSERT_TRUE(WritePrefs(prefs, layouts));
    ASSERT_TRUE(Read());
    // Read back, every view's size and column widths come from the file.
    prefs.CalendarViewPrefs.SizeFromFile = true;
    for (tListViewPrefs* view : {&prefs.ScheduleViewPrefs, &prefs.WeekViewPrefs}) {
        view->SizeFromFile = true;
        view->WidthsFromFile = true;
    }
    EXPECT_EQ(prefs_, prefs);
    EXPECT_EQ(layouts_, layouts);
    EXPECT_TRUE(prompts_.Errors.empty());
    // Written with "." although this locale writes "12,7".
    EXPECT_TRUE(Holds("WeekLMargin=12.7"));
    EXPECT_TRUE(Holds("CalTMargin=10.5"));
    // A zero margin is written as 0, not dropped or replaced by the default.
    EXPECT_TRUE(Holds("CalBMargin=0"));
}

TEST_F(PrefsFileTest, DamagedOddOrOutOfRangeValuesGiveDefaultsOrTheirRange) {
    struct Case {
        const char* File;
        std::function<bool(const tPrefsRec&, const tPrintLayouts&)> Expect;
    };
    // Each file holds only the keys under test, so every other setting must keep its default. A
    // margin must be a non-negative number with '.' and within range: a comma, empty value,
    // negative, nan, word or 9999 gives the default, while 0 is kept. Names of 7 or 0 fall back to
    // 1; State 9 gives normal and 2 maximized; Font Style 255 is cut to the known styles.
    const Case cases[] = {
        // Names of sections and keys match without regard to case.
        {"[GENERAL]\r\nflyby=0\r\n", [](auto& p, auto&) { return !p.FlyBy; }},
        {"[print]\r\nweeklmargin=abc\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 25.4; }},
        {"[Print]\r\nWeekLMargin=-3\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 25.4; }},
        {"[Print]\r\nWeekLMargin=\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 25.4; }},
        {"[Print]\r\nWeekLMargin=12,7\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 25.4; }},
        {"[Print]\r\nWeekLMargin=nan\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 25.4; }},
        {"[Print]\r\nWeekLMargin=0\r\n",
         [](auto&, auto& l) { return l.WeekLayout.LeftMargin == 0.0; }},
        {"[Print]\r\nSched2ColLMargin=oops\r\n",
         [](auto&, auto& l) { return l.ScheduleLayouts[1].LeftMargin == 12.7; }},
        {"[Print]\r\nCalOrientation=7\r\nWeekOrientation=x\r\n",
         [](auto&, auto& l) {
             // CalOrientation 7 is out of range and leaves the calendar landscape, WeekOrientation
             // x leaves the week portrait, so the two layouts start with different orientations.
             return l.CalendarLayout.Orientation == poLandscape &&
                    l.WeekLayout.Orientation == poPortrait;
         }},
        {"[Print]\r\nCalFont=\r\n",
         [](auto&, auto& l) { return l.CalendarLayout.FontName == "Arial"; }},
        {"[Schedule]\r\nFont Name=\r\n",
         [](auto& p, auto&) { return p.ScheduleViewPrefs.FontName == "Arial"; }},
        {"[Calendar]\r\nWidth=12x\r\nHeight=99999999999\r\n",
         [](auto& p, auto&) {
             // Width 12x is not a whole number and the Height overflows 32 bits, so both keep
             // their defaults 200 and 175.
             return p.CalendarViewPrefs.Width == 200 && p.CalendarViewPrefs.Height == 175;
         }},
        {"[General]\r\nNames=7\r\n", [](auto& p, auto&) { return p.Names == 1; }},
        {"[General]\r\nNames=0\r\n", [](auto& p, auto&) { return p.Names == 1; }},
        {"[Calendar]\r\nState=9\r\n",
         [](auto& p, auto&) { return p.CalendarViewPrefs.WindowState == wsNormal; }},
        {"[Calendar]\r\nState=2\r\n",
         [](auto& p, auto&) { return p.CalendarViewPrefs.WindowState == wsMaximized; }},
        {"[ViewWeek]\r\nFont Style=255\r\n",
         [](auto& p, auto&) { return p.WeekViewPrefs.FontStyle == fsAllStyles; }},
        {"[Schedule]\r\nGrid Lines=abc\r\nToolbar=5\r\n",
         [](auto& p, auto&) {
             // "abc" is not a number, so GridLines takes its default, which must be true here;
             // Toolbar=5 reads as true.
             return p.ScheduleViewPrefs.GridLines && p.ScheduleViewPrefs.Toolbar;
         }},
        // Sizes out of range are brought into it; sizes of zero or less take the default.
        {"[Calendar]\r\nFont Size=500\r\n",
         [](auto& p, auto&) { return p.CalendarViewPrefs.FontSize == 72; }},
        {"[Schedule]\r\nFont Size=0\r\n[ViewWeek]\r\nFont Size=3\r\n",
         [](auto& p, auto&) {
             // Font Size 0 takes the schedule default 8, while 3 is raised to the minimum 6; the
             // calendar's 500 above is lowered to 72.
             return p.ScheduleViewPrefs.FontSize == 8 && p.WeekViewPrefs.FontSize == 6;
         }},
        {"[Print]\r\nCalFontSize=-2\r\nWeekFontSize=1000\r\n",
         [](auto&, auto& l) {
             // A print font size of -2 takes the default 14, while 1000 is lowered to 72.
             return l.CalendarLayout.FontSize == 14 && l.WeekLayout.FontSize == 72;
         }},
        {"[Schedule]\r\nSCol 1 Width=-50\r\nSCol 2 Width=0\r\nLCol 0 Width=3\r\n"
         "LCol 4 Width=99999\r\n",
         [](auto& p, auto&) {
             const auto& v = p.ScheduleViewPrefs;
             // Column widths of zero or less take that column's default (140 and 45), 3 is raised
             // to the minimum 8 and 99999 lowered to 2000; columns not in the file keep their
             // defaults.
             return v.ShortDateWidths == std::array<std::int32_t, 5>{60, 140, 45, 90, 70} &&
                    v.LongDateWidths == std::array<std::int32_t, 5>{8, 140, 45, 90, 2000};
         }},
        {"[Calendar]\r\nLeft=99999\r\nTop=-99999\r\nWidth=5\r\nHeight=-1\r\n",
         [](auto& p, auto&) {
             const auto& v = p.CalendarViewPrefs;
             // Left and Top are held within -16384 to 16384, Width 5 is raised to the minimum 100,
             // and Height -1 takes the default 175.
             return v.Left == 16384 && v.Top == -16384 && v.Width == 100 && v.Height == 175;
         }},
        {"[Print]\r\nCalTMargin=9999\r\n",
         [](auto&, auto& l) { return l.CalendarLayout.TopMargin == 25.4; }},
    };
    // The members are reset before each read, so each check sees only what its own file produced.
    for (const Case& c : cases) {
        Put(c.File);
        prefs_ = {};
        layouts_ = {};
        ASSERT_TRUE(Read()) << c.File;
        EXPECT_TRUE(c.Expect(prefs_, layouts_)) << c.File;
    }
    EXPECT_TRUE(prompts_.Errors.empty());
}

TEST_F(PrefsFileTest, NoValueIsWrittenThatWouldNotReadBack) {
    // What the windows hand over is written only as it would be read back.
    tPrefsRec prefs;
    prefs.CalendarViewPrefs.Width = 0;
    prefs.CalendarViewPrefs.FontSize = 400;
    prefs.ScheduleViewPrefs.LongDateWidths[2] = -7;
    tPrintLayouts layouts;
    layouts.WeekLayout.LeftMargin = -1.0;
    // The writer applies the reader's rules: width 0 and column width -7 take their defaults 200
    // and 45, font size 400 is lowered to 72 and the negative margin becomes 25.4.
    ASSERT_TRUE(WritePrefs(prefs, layouts));
    EXPECT_TRUE(Holds("[Calendar]\r\nTop=10\r\nLeft=10\r\nHeight=175\r\nWidth=200"));
    EXPECT_TRUE(Holds("Font Size=72"));
    EXPECT_TRUE(Holds("LCol 2 Width=45"));
    EXPECT_TRUE(Holds("WeekLMargin=25.4"));
    EXPECT_TRUE(prompts_.Errors.empty());
}

TEST_F(PrefsFileTest, SizesAndWidthsFromTheFileAreMarkedAsSuch) {
    // {calendar size, schedule size, schedule widths, week widths} from the file.
    const std::string allWidths =
        "SCol 0 Width=1\r\nSCol 1 Width=2\r\nSCol 2 Width=3\r\nSCol 3 Width=4\r\n"
        "SCol 4 Width=5\r\nLCol 0 Width=1\r\nLCol 1 Width=2\r\nLCol 2 Width=3\r\n"
        "LCol 3 Width=4\r\nLCol 4 Width=5\r\n";
    // A size counts as from the file only when Width and Height are both present and readable,
    // even if clamped (99999 and 5 for Schedule). For widths, the -4 line comes before the full
    // list, and as the first of two equal keys it is the one read, so the bad value leaves
    // ViewWeek unmarked.
    const std::vector<std::pair<std::string, std::array<bool, 4>>> cases = {
        {"", {false, false, false, false}},
        {"[Calendar]\r\nWidth=300\r\nHeight=200\r\n", {true, false, false, false}},
        {"[Calendar]\r\nWidth=300\r\n", {false, false, false, false}},
        {"[Calendar]\r\nWidth=300\r\nHeight=abc\r\n", {false, false, false, false}},
        {"[Schedule]\r\nWidth=99999\r\nHeight=5\r\n" + allWidths, {false, true, true, false}},
        {"[ViewWeek]\r\nLCol 3 Width=-4\r\n" + allWidths, {false, false, false, false}},
        {"[ViewWeek]\r\n" + allWidths, {false, false, false, true}},
    };
    for (const auto& [file, expected] : cases) {
        Put(file);
        prefs_ = {};
        ASSERT_TRUE(Read()) << file;
        EXPECT_EQ(
            (std::array<bool, 4>{
                prefs_.CalendarViewPrefs.SizeFromFile, prefs_.ScheduleViewPrefs.SizeFromFile,
                prefs_.ScheduleViewPrefs.WidthsFromFile, prefs_.WeekViewPrefs.WidthsFromFile}),
            expected)
            << file;
    }
    // The flags never reach the file.
    ASSERT_TRUE(WritePrefs(prefs_, layouts_));
    EXPECT_EQ(Get().find("FromFile"), std::string::npos);
}

TEST_F(PrefsFileTest, AUsLocaleHoldsMarginsInInchesAndTheFileInMillimetres) {
    // LocaleUsesInches follows the default locale set here: margins are held in inches in memory
    // for this locale and in millimetres in the file, converting by 25.4, so the file's 30 reads
    // as 30 / 25.4.
    UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(LocaleUsesInches());
    Put("[Print]\r\nCalTMargin=30\r\n");
    ASSERT_TRUE(Read());
    EXPECT_TRUE(layouts_.CalendarLayout.MarginsInInches);
    EXPECT_DOUBLE_EQ(layouts_.CalendarLayout.TopMargin, 30 / 25.4);
    EXPECT_DOUBLE_EQ(layouts_.CalendarLayout.BottomMargin, 1.0);
    EXPECT_DOUBLE_EQ(layouts_.ScheduleLayouts[1].LeftMargin, 0.5);

    ASSERT_TRUE(WritePrefs(prefs_, layouts_));
    EXPECT_TRUE(Holds("CalTMargin=30"));
    EXPECT_TRUE(Holds("CalBMargin=25.4"));
    EXPECT_TRUE(Holds("Sched2ColLMargin=12.7"));
    // The default bottom margin of the second schedule layout is written as 20.32 millimetres,
    // which is 0.8 inch times 25.4.
    EXPECT_TRUE(Holds("Sched2ColBMargin=20.32"));

    // The British measure in millimetres too.
    UseLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Reading the same file under the UK locale keeps 30 millimetres, so the unit in memory
    // depends on the locale at read time, not on the file.
    ASSERT_TRUE(Read());
    EXPECT_FALSE(layouts_.CalendarLayout.MarginsInInches);
    EXPECT_DOUBLE_EQ(layouts_.CalendarLayout.TopMargin, 30);
}

TEST_F(PrefsFileTest, WritingKeepsCommentsUnknownKeysAndTheScheduleList) {
    Put("; my notes\r\n"
        "[general]\r\n"
        "flyby=1\r\n"
        "; why names are 2\r\n"
        "Names=2\r\n"
        "Extra Key=kept\r\n"
        "\r\n"
        "[Master Schedule]\r\n"
        "Count=1\r\n"
        "File1=Hoops.vks\r\n"
        "\r\n"
        "[Someone Else]\r\n"
        "x = y\r\n");
    ASSERT_TRUE(Read());
    prefs_.FlyBy = false;
    ASSERT_TRUE(WritePrefs(prefs_, layouts_));
    const std::string text = Get();
    // The rewrite keeps the comments, the lowercase section name, the unknown key and the other
    // sections in place, writes FlyBy in its own spelling, and adds the missing General keys after
    // the section's last key and before its blank line.
    EXPECT_EQ(text.rfind("; my notes\r\n"
                         "[general]\r\n"
                         "FlyBy=0\r\n"
                         "; why names are 2\r\n"
                         "Names=2\r\n"
                         "Extra Key=kept\r\n"
                         "Long Dates=0\r\n"
                         "Show Day Names=0\r\n"
                         "\r\n"
                         "[Master Schedule]\r\n"
                         "Count=1\r\n"
                         "File1=Hoops.vks\r\n"
                         "\r\n"
                         "[Someone Else]\r\n"
                         "x = y\r\n"
                         "\r\n"
                         "[Calendar]\r\n",
                         0),
              0u)
        << text;
    // A second read shows the schedule list survived the rewrite of the other settings.
    ASSERT_TRUE(Read());
    EXPECT_EQ(shown_, std::vector<std::string>{"Hoops.vks"});
}

TEST_F(PrefsFileTest, TheScheduleListKeepsItsGapsUntilItIsRewrittenWithout) {
    // Count is 3 but File2 is missing and file3 is lowercase; the read keeps an empty entry for
    // the gap so each entry stays at its key's number.
    Put("[Master Schedule]\r\nCount=3\r\nFile1=Hoops.vks\r\nfile3=Calls.vks\r\n[After]\r\nA=1\r\n");
    ASSERT_TRUE(Read());
    EXPECT_EQ(shown_, (std::vector<std::string>{"Hoops.vks", "", "Calls.vks"}));

    // WriteMasterList drops the empty entry, numbers the rest from 1 and writes the section at the
    // end of the file, after [After].
    ASSERT_TRUE(WriteMasterList(shown_));
    EXPECT_EQ(Get(),
              "[After]\r\nA=1\r\n\r\n"
              "[Master Schedule]\r\nCount=2\r\nFile1=Hoops.vks\r\nFile2=Calls.vks\r\n");

    // A count far beyond the section's lines is not trusted.
    Put("[Master Schedule]\r\nCount=2000000000\r\nFile1=Hoops.vks\r\n");
    ASSERT_TRUE(Read());
    // The list is bounded by the section's lines, here at most two entries, not by the count.
    EXPECT_LE(shown_.size(), 2u);
    EXPECT_EQ(shown_.front(), "Hoops.vks");
    // A negative count gives an empty list even though File1 is present.
    Put("[Master Schedule]\r\nCount=-4\r\nFile1=Hoops.vks\r\n");
    ASSERT_TRUE(Read());
    EXPECT_TRUE(shown_.empty());
}

TEST_F(PrefsFileTest, ScheduleFileNamesKeepEveryCharacter) {
    // UTF-8 in memory; Windows-1252 in the file where it can hold the name.
    const std::vector<std::string> names = {"\xC3\x89quipe.vks", "\xE6\x97\xA5\xE7\xA8\x8B.vks",
                                            "\xC3\x83\xC2\xA9.vks"};
    // Each name must read back unchanged, though in the file the first and third are stored one
    // byte per character and the second as its UTF-8 bytes.
    ASSERT_TRUE(WriteMasterList(names));
    EXPECT_TRUE(Holds("File1=\xC9quipe.vks"));
    EXPECT_TRUE(Holds("File2=\xE6\x97\xA5\xE7\xA8\x8B.vks"));
    EXPECT_TRUE(Holds("File3=\xC3\xA9.vks"));
    ASSERT_TRUE(Read());
    EXPECT_EQ(shown_, names);
}

TEST_F(PrefsFileTest, FailuresAreReportedWithTheirNumbers) {
    // A data folder that cannot be created: its parent is a file.
    const std::string blocker = folder_.path().toStdString() + "/blocker";
    {
        QFile file(QString::fromStdString(blocker));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // DataFolder lies beneath a regular file, so the folder cannot be created for either writer.
    DataFolder = blocker + "/Velmar/Calendar/";
    EXPECT_FALSE(WritePrefs(prefs_, layouts_));
    EXPECT_FALSE(WriteMasterList({"Hoops.vks"}));
    // Each writer reports its own error number, in call order, and the message names the path that
    // failed.
    ASSERT_EQ(prompts_.ErrorNumbers(), (std::vector<int>{-5, -14}));
    EXPECT_NE(prompts_.Errors[0].Message.find("Error saving preferences to Registry.: "),
              std::string::npos);
    EXPECT_NE(prompts_.Errors[1].Message.find("Error saving list of schedules to Registry.: "),
              std::string::npos);
    EXPECT_NE(prompts_.Errors[0].Message.find(blocker), std::string::npos);
}

TEST_F(PrefsFileTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    Put("[General]\r\nNames=2\r\n");
    const QString folder = QString::fromStdString(DataFolder);
    // With owner read and search only, nothing can be created in the folder while the file itself
    // stays writable; the test expects both writes to fail and the old contents to remain.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(WritePrefs(prefs_, layouts_));
    EXPECT_FALSE(WriteMasterList({"Hoops.vks"}));
    // Write permission is given back before the remaining checks so the temporary folder can be
    // removed afterwards.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(prompts_.ErrorNumbers(), (std::vector<int>{-5, -14}));
    EXPECT_EQ(Get(), "[General]\r\nNames=2\r\n");
}

TEST_F(PrefsFileTest, AFileThatCannotBeReadGivesTheFallbacks) {
    UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // A directory at the prefs path makes the read fail; the US locale lets the inch fallbacks be
    // checked.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(PrefsFilePath())));  // a folder, not a file
    prefs_.Names = 3;
    layouts_.WeekLayout.GridLines = true;
    layouts_.CalendarLayout.FontName = "Times";
    shown_ = {"Hoops.vks"};

    // On failure ReadPrefs returns false, reports one error and fills in fallbacks that differ
    // from the plain defaults in calendar width 195 and print font sizes 16 and 14; the font name
    // is reset, but the preset grid lines and schedule list are left as they were.
    EXPECT_FALSE(Read());
    ASSERT_EQ(prompts_.ErrorNumbers(), std::vector<int>{-6});
    EXPECT_NE(prompts_.Errors[0].Message.find("Error reading preferences from Registry.: "),
              std::string::npos);

    tPrefsRec expected;
    expected.CalendarViewPrefs.Width = 195;
    EXPECT_EQ(prefs_, expected);
    EXPECT_EQ(layouts_.CalendarLayout.FontSize, 16);
    EXPECT_EQ(layouts_.CalendarLayout.FontName, "Arial");
    EXPECT_EQ(layouts_.WeekLayout.FontSize, 14);
    EXPECT_EQ(layouts_.ScheduleLayouts[0].FontSize, 14);
    EXPECT_TRUE(layouts_.WeekLayout.GridLines);  // kept, as is the list
    EXPECT_EQ(shown_, std::vector<std::string>{"Hoops.vks"});
    // The fallback margins are in inches for this locale, so 0.5 rather than 12.7.
    EXPECT_TRUE(layouts_.ScheduleLayouts[1].MarginsInInches);
    EXPECT_DOUBLE_EQ(layouts_.ScheduleLayouts[1].LeftMargin, 0.5);
}

}  // namespace
