/*
 * Reads and writes the preferences file: general and per-view settings, the four print layouts and
 * the list of shown schedules, each in its own INI section. Reads fill fresh records whose members
 * hold the key defaults, then run the same Sanitize rules that writing applies, so a value that
 * was written always reads back the same. ReadPrefs assigns its outputs only once every step has
 * succeeded; any exception gives fallback values and an error report instead. Margins are
 * millimetres in the file and are divided into inches in memory when the locale measures in US
 * units. Save touches the disk only when a write changed the text.
 */
#include "prefs/PrefsFile.h"

#include <QByteArrayView>
#include <QDir>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/Folders.h"
#include "platform/IniFile.h"

namespace {

// A record with MarginsInInches holds its margins divided by this; the file always holds
// millimetres.
constexpr double kMillimetresPerInch = 25.4;

const std::string kGeneral = "General";
const std::string kCalendar = "Calendar";
const std::string kSchedule = "Schedule";
const std::string kViewWeek = "ViewWeek";
const std::string kPrint = "Print";
const std::string kMasterSchedule = "Master Schedule";

// The fallbacks after a failed read differ from the key defaults in these three values.
constexpr std::int32_t kFallbackCalendarWidth = 195;
constexpr std::int32_t kFallbackCalendarPrintFontSize = 16;
constexpr std::int32_t kFallbackWeekPrintFontSize = 14;

// An empty font name, from the file or from the record, becomes Arial, so a view is never left
// without a font name.
std::string FontNameOrArial(std::string name) {
    return name.empty() ? "Arial" : name;
}

// Ranges the windows can use. A value outside its range is brought into it; a size of zero or
// less cannot be used at all and takes the key's default. Hand-edited files hold anything.
struct tRange {
    std::int32_t Low;
    std::int32_t High;
};
// Both ends are inclusive: std::clamp keeps 6 and 72 as they are.
constexpr tRange kFontSizes{6, 72};          // points
constexpr tRange kColumnWidths{8, 2000};     // pixels
constexpr tRange kWindowSizes{100, 16384};   // pixels
constexpr tRange kPositions{-16384, 16384};  // pixels; a second screen may lie left or above
constexpr double kMaxMargin = 500.0;         // millimetres, more than half of any paper

// Example with kWindowSizes: 0 or -5 takes def, 90 becomes 100, 50000 becomes 16384, and 640 stays
// 640.
std::int32_t SaneSize(std::int32_t value, std::int32_t def, tRange range) {
    return value <= 0 ? def : std::clamp(value, range.Low, range.High);
}

// A position may be zero or negative, so it is only clamped and never replaced by a default.
std::int32_t SanePosition(std::int32_t value) {
    return std::clamp(value, kPositions.Low, kPositions.High);
}

// Serves any view record with FontSize, Left, Top, Width and Height, so the calendar and both list
// views share it.
template <typename View>
void SanitizeView(View& view, const View& defaults) {
    view.FontSize = SaneSize(view.FontSize, defaults.FontSize, kFontSizes);
    view.Left = SanePosition(view.Left);
    view.Top = SanePosition(view.Top);
    view.Width = SaneSize(view.Width, defaults.Width, kWindowSizes);
    view.Height = SaneSize(view.Height, defaults.Height, kWindowSizes);
}

void SanitizeListView(tListViewPrefs& view, const tListViewPrefs& defaults) {
    SanitizeView(view, defaults);
    // One index walks both width arrays and takes its bound from ShortDateWidths, so
    // LongDateWidths must be at least as long.
    for (std::size_t i = 0; i < view.ShortDateWidths.size(); ++i) {
        view.ShortDateWidths[i] =
            SaneSize(view.ShortDateWidths[i], defaults.ShortDateWidths[i], kColumnWidths);
        view.LongDateWidths[i] =
            SaneSize(view.LongDateWidths[i], defaults.LongDateWidths[i], kColumnWidths);
    }
}

// Every size and position brought into what the windows can use; the same rule for reading and
// writing, so the file never receives a value that would not be read back as it is.
void Sanitize(tPrefsRec& prefs) {
    // A default-built record supplies each replacement value.
    const tPrefsRec defaults;
    if (prefs.Names < 1 || prefs.Names > 3) {
        prefs.Names = defaults.Names;  // the views index the name lists with it
    }
    SanitizeView(prefs.CalendarViewPrefs, defaults.CalendarViewPrefs);
    SanitizeListView(prefs.ScheduleViewPrefs, defaults.ScheduleViewPrefs);
    SanitizeListView(prefs.WeekViewPrefs, defaults.WeekViewPrefs);
}

void Sanitize(tPrintLayouts& layouts) {
    const tPrintLayouts defaults;
    const auto layout = [](tPrintLayoutRec& rec, const tPrintLayoutRec& def) {
        rec.FontSize = SaneSize(rec.FontSize, def.FontSize, kFontSizes);
        // Margins are in the record's unit, the defaults in millimetres.
        const double scale = rec.MarginsInInches ? kMillimetresPerInch : 1.0;
        const auto margin = [scale](double& value, double def) {
            // The test is written negated so that NaN, which fails every comparison, also takes
            // the default. Example: 30 inches is 762 mm, beyond 500, so the margin becomes def /
            // 25.4 inches.
            if (!(value >= 0.0 && value * scale <= kMaxMargin)) {
                value = def / scale;
            }
        };
        margin(rec.TopMargin, def.TopMargin);
        margin(rec.BottomMargin, def.BottomMargin);
        margin(rec.LeftMargin, def.LeftMargin);
        margin(rec.RightMargin, def.RightMargin);
    };
    layout(layouts.CalendarLayout, defaults.CalendarLayout);
    layout(layouts.WeekLayout, defaults.WeekLayout);
    layout(layouts.ScheduleLayouts[0], defaults.ScheduleLayouts[0]);
    layout(layouts.ScheduleLayouts[1], defaults.ScheduleLayouts[1]);
}

// True when the key holds a size that can be used (a whole number above zero).
bool UsableSize(const TIniFile& ini, const std::string& section, const std::string& key) {
    // Unlike ReadInteger, this tells a number stored in the file apart from a default that stood
    // in for a missing or unreadable key.
    const std::optional<std::int32_t> value = ini.ReadIntegerValue(section, key);
    return value.has_value() && *value > 0;
}

tWindowState ToWindowState(std::int32_t value, tWindowState def) {
    // Only the numbers from wsNormal to wsMaximized are cast; any other number keeps def.
    return value >= wsNormal && value <= wsMaximized ? static_cast<tWindowState>(value) : def;
}

// A margin in millimetres: a whole decimal number with "." (never the locale's separator), not
// negative and not beyond any paper; anything else gives def.
double ParseMargin(const std::string& text, double def) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts no leading '+', so one is skipped here: "+12.5" reads 12.5, while
    // "+" alone is left empty and gives def.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0.0;
    // chars_format::general takes fixed or exponent form ("1e1" is 10) and parses with "."
    // whatever the locale; it stops at the first byte it cannot use, so ptr != end rejects text
    // such as "12mm".
    const auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (begin == end || error != std::errc() || ptr != end || !std::isfinite(value) ||
        value < 0.0 || value > kMaxMargin) {
        return def;
    }
    return value == 0.0 ? 0.0 : value;  // no "-0"
}

// The shortest text of at most 15 significant digits, "." as the decimal point ("25.4", "30").
std::string FormatMargin(double millimetres) {
    // -0.0 compares equal to 0.0, and storing a plain 0.0 drops the sign, so "-0" is never
    // written.
    if (millimetres == 0.0) {
        millimetres = 0.0;
    }
    char buffer[64];
    // Precision 15 in general form drops trailing zeros: 30 gives "30", and 25.4 gives "25.4" even
    // though its double is not exact. 64 bytes is ample for 15 digits, a sign and an exponent.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, millimetres, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

bool IsValidUtf8(const std::string& bytes) {
    // The decoded text is thrown away; only the decoder's error flag is wanted.
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text =
        decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

// Schedule file names are UTF-8 in memory and Windows-1252 in the file. A name with a character
// Windows-1252 cannot hold is written as its UTF-8 bytes instead of being damaged; on reading,
// only text that is valid UTF-8 and holds such a character is taken as UTF-8, so every name reads
// back as it was written and names written elsewhere in Windows-1252 read right.
std::string FileNameToFile(const std::string& utf8) {
    std::string cp1252;
    // Example: "Café" fits Windows-1252 and is stored with é as one byte; a name holding a
    // character outside Windows-1252 keeps its UTF-8 bytes.
    return Utf8ToCp1252(utf8, cp1252) ? cp1252 : utf8;
}

std::string FileNameFromFile(const std::string& bytes) {
    std::string cp1252;
    // Bytes that are valid UTF-8 but whose characters all fit Windows-1252 cannot have been
    // written as UTF-8 by FileNameToFile, so like every other name they are read as Windows-1252.
    if (IsValidUtf8(bytes) && !Utf8ToCp1252(bytes, cp1252)) {
        return bytes;
    }
    return Cp1252ToUtf8(bytes);
}

void ConvertMargins(tPrintLayoutRec& layout, bool inches) {
    // Expects millimetres in the record: when inches is false only the flag is set, and a second
    // call with true would divide the margins again.
    layout.MarginsInInches = inches;
    if (inches) {
        layout.TopMargin /= kMillimetresPerInch;
        layout.BottomMargin /= kMillimetresPerInch;
        layout.LeftMargin /= kMillimetresPerInch;
        layout.RightMargin /= kMillimetresPerInch;
    }
}

template <typename View>
void ReadFont(const TIniFile& ini, const std::string& section, View& view) {
    // Each read falls back on the value already in the view, so the caller must pass a record
    // holding the key defaults.
    view.GridLines = ini.ReadBool(section, "Grid Lines", view.GridLines);
    view.FontName = FontNameOrArial(ini.ReadString(section, "Font Name", view.FontName));
    view.FontSize = ini.ReadInteger(section, "Font Size", view.FontSize);
    view.FontColor = ini.ReadInteger(section, "Font Color", view.FontColor);
    // Masking with fsAllStyles drops any style bits the file holds that no style uses.
    view.FontStyle = ini.ReadInteger(section, "Font Style", view.FontStyle) & fsAllStyles;
}

template <typename View>
void ReadGeometry(const TIniFile& ini, const std::string& section, View& view) {
    view.Top = ini.ReadInteger(section, "Top", view.Top);
    view.Left = ini.ReadInteger(section, "Left", view.Left);
    view.Height = ini.ReadInteger(section, "Height", view.Height);
    view.Width = ini.ReadInteger(section, "Width", view.Width);
    // Set only when both Width and Height hold a whole number above zero; when either is missing
    // or zero it stays false, even though Sanitize later supplies a default size.
    view.SizeFromFile = UsableSize(ini, section, "Width") && UsableSize(ini, section, "Height");
    view.WindowState =
        ToWindowState(ini.ReadInteger(section, "State", view.WindowState), view.WindowState);
    view.Toolbar = ini.ReadBool(section, "Toolbar", view.Toolbar);
    view.Menu = ini.ReadBool(section, "Menu", view.Menu);
}

void ReadListView(const TIniFile& ini, const std::string& section, tListViewPrefs& view) {
    ReadFont(ini, section, view);
    // Starts true and stays true only while every short and long column key holds a usable size; a
    // single missing width clears it for the whole view.
    view.WidthsFromFile = true;
    for (std::size_t i = 0; i < view.ShortDateWidths.size(); ++i) {
        const std::string shortKey = "SCol " + std::to_string(i) + " Width";
        const std::string longKey = "LCol " + std::to_string(i) + " Width";
        view.ShortDateWidths[i] = ini.ReadInteger(section, shortKey, view.ShortDateWidths[i]);
        view.LongDateWidths[i] = ini.ReadInteger(section, longKey, view.LongDateWidths[i]);
        view.WidthsFromFile = view.WidthsFromFile && UsableSize(ini, section, shortKey) &&
                              UsableSize(ini, section, longKey);
    }
    ReadGeometry(ini, section, view);
}

// Reads into a record that holds the key defaults (margins in millimetres).
void ReadLayout(const TIniFile& ini, const std::string& prefix, tPrintLayoutRec& layout,
                bool inches) {
    // Keys are the prefix plus a suffix, so the "Cal" layout reads "CalFont", "CalFontSize",
    // "CalTMargin" and so on.
    layout.FontName = FontNameOrArial(ini.ReadString(kPrint, prefix + "Font", layout.FontName));
    layout.FontSize = ini.ReadInteger(kPrint, prefix + "FontSize", layout.FontSize);
    layout.FontColor = ini.ReadInteger(kPrint, prefix + "FontColor", layout.FontColor);
    layout.FontStyle =
        ini.ReadInteger(kPrint, prefix + "FontStyle", layout.FontStyle) & fsAllStyles;
    // Any non-zero number means landscape, so a stored 2 reads as landscape and is written back as
    // 1.
    layout.Orientation = ini.ReadInteger(kPrint, prefix + "Orientation", layout.Orientation) != 0
                             ? poLandscape
                             : poPortrait;
    // Margins are read as text because they may hold decimals; a missing key reads as "" and so
    // keeps the default.
    const auto margin = [&](const char* suffix, double& value) {
        value = ParseMargin(ini.ReadString(kPrint, prefix + suffix, ""), value);
    };
    margin("TMargin", layout.TopMargin);
    margin("BMargin", layout.BottomMargin);
    margin("LMargin", layout.LeftMargin);
    margin("RMargin", layout.RightMargin);
    layout.GridLines = ini.ReadInteger(kPrint, prefix + "GridLines", layout.GridLines) != 0;
    // Runs last, once every margin holds millimetres, whether it came from the file or from the
    // default.
    ConvertMargins(layout, inches);
}

std::vector<std::string> ReadMasterList(const TIniFile& ini) {
    // Each entry needs a line of its own, so a count beyond the section's lines is a damaged file,
    // not a reason to build a list of millions of empty entries.
    const auto lines = static_cast<std::int64_t>(ini.ReadSection(kMasterSchedule).size());
    // Example: Count=5 in a section of three lines reads File1 to File3, and a negative Count
    // reads none. The Count line is one of those lines, so the bound sits one above the number of
    // File keys.
    const std::int64_t count =
        std::clamp<std::int64_t>(ini.ReadInteger(kMasterSchedule, "Count", 0), 0, lines);
    std::vector<std::string> list;
    for (std::int64_t i = 1; i <= count; ++i) {
        // A missing File key reads as an empty name and keeps its place in the list.
        list.push_back(
            FileNameFromFile(ini.ReadString(kMasterSchedule, "File" + std::to_string(i), "")));
    }
    return list;
}

void SetFallbacks(tPrefsRec& prefs, tPrintLayouts& layouts, bool inches) {
    // Starts from default records, keeps the caller's grid-line choice for each print layout, and
    // converts margins the way a read would.
    prefs = tPrefsRec{};
    prefs.CalendarViewPrefs.Width = kFallbackCalendarWidth;

    tPrintLayouts fallback;
    fallback.CalendarLayout.FontSize = kFallbackCalendarPrintFontSize;
    fallback.WeekLayout.FontSize = kFallbackWeekPrintFontSize;
    fallback.CalendarLayout.GridLines = layouts.CalendarLayout.GridLines;
    fallback.WeekLayout.GridLines = layouts.WeekLayout.GridLines;
    for (std::size_t i = 0; i < fallback.ScheduleLayouts.size(); ++i) {
        fallback.ScheduleLayouts[i].GridLines = layouts.ScheduleLayouts[i].GridLines;
    }
    for (tPrintLayoutRec* layout : {&fallback.CalendarLayout, &fallback.WeekLayout,
                                    &fallback.ScheduleLayouts[0], &fallback.ScheduleLayouts[1]}) {
        ConvertMargins(*layout, inches);
    }
    // Assigned whole only at the end, because the grid lines above are read from layouts before it
    // is replaced.
    layouts = fallback;
}

template <typename View>
void WriteFont(TIniFile& ini, const std::string& section, const View& view) {
    // Uses the same key names as ReadFont, so every value written here reads back under its own
    // key.
    ini.WriteBool(section, "Grid Lines", view.GridLines);
    ini.WriteString(section, "Font Name", view.FontName);
    ini.WriteInteger(section, "Font Size", view.FontSize);
    ini.WriteInteger(section, "Font Color", view.FontColor);
    ini.WriteInteger(section, "Font Style", view.FontStyle);
}

template <typename View>
void WriteGeometry(TIniFile& ini, const std::string& section, const View& view) {
    ini.WriteInteger(section, "Top", view.Top);
    ini.WriteInteger(section, "Left", view.Left);
    ini.WriteInteger(section, "Height", view.Height);
    ini.WriteInteger(section, "Width", view.Width);
    ini.WriteInteger(section, "State", view.WindowState);
}

void WriteCalendarView(TIniFile& ini, const tCalendarViewPrefs& view) {
    WriteGeometry(ini, kCalendar, view);
    ini.WriteInteger(kCalendar, "Background Color", view.BackgroundColor);
    ini.WriteInteger(kCalendar, "Highlight Color", view.HighlightColor);
    WriteFont(ini, kCalendar, view);
    // Toolbar and Menu are written here because WriteGeometry, unlike ReadGeometry, leaves them
    // out; SizeFromFile and WidthsFromFile are never stored.
    ini.WriteBool(kCalendar, "Toolbar", view.Toolbar);
    ini.WriteBool(kCalendar, "Menu", view.Menu);
}

void WriteListView(TIniFile& ini, const std::string& section, const tListViewPrefs& view) {
    WriteFont(ini, section, view);
    // Each array is written with its own size as the bound.
    for (std::size_t i = 0; i < view.ShortDateWidths.size(); ++i) {
        ini.WriteInteger(section, "SCol " + std::to_string(i) + " Width", view.ShortDateWidths[i]);
    }
    for (std::size_t i = 0; i < view.LongDateWidths.size(); ++i) {
        ini.WriteInteger(section, "LCol " + std::to_string(i) + " Width", view.LongDateWidths[i]);
    }
    WriteGeometry(ini, section, view);
    ini.WriteBool(section, "Toolbar", view.Toolbar);
    ini.WriteBool(section, "Menu", view.Menu);
}

void WriteLayout(TIniFile& ini, const std::string& prefix, const tPrintLayoutRec& layout) {
    ini.WriteString(kPrint, prefix + "Font", layout.FontName);
    ini.WriteInteger(kPrint, prefix + "FontSize", layout.FontSize);
    ini.WriteInteger(kPrint, prefix + "FontColor", layout.FontColor);
    ini.WriteInteger(kPrint, prefix + "FontStyle", layout.FontStyle);
    ini.WriteInteger(kPrint, prefix + "Orientation", layout.Orientation == poPortrait ? 0 : 1);
    // Inch margins are multiplied back, so the file holds millimetres in any locale: 1 inch is
    // written as "25.4".
    const double scale = layout.MarginsInInches ? kMillimetresPerInch : 1.0;
    ini.WriteString(kPrint, prefix + "TMargin", FormatMargin(layout.TopMargin * scale));
    ini.WriteString(kPrint, prefix + "BMargin", FormatMargin(layout.BottomMargin * scale));
    ini.WriteString(kPrint, prefix + "LMargin", FormatMargin(layout.LeftMargin * scale));
    ini.WriteString(kPrint, prefix + "RMargin", FormatMargin(layout.RightMargin * scale));
    ini.WriteInteger(kPrint, prefix + "GridLines", layout.GridLines ? 1 : 0);
}

// Saves a changed file, creating the data folder on its first use.
void Save(TIniFile& ini) {
    // An unchanged profile is not written, and the data folder is not created either.
    if (!ini.Modified()) {
        return;
    }
    // mkpath also returns true when the folder already exists, so only a failed creation throws.
    if (!QDir().mkpath(
            QString::fromUtf8(DataFolder.data(), static_cast<qsizetype>(DataFolder.size())))) {
        throw std::runtime_error("Cannot create the folder " + DataFolder);
    }
    ini.UpdateFile();
}

}  // namespace

std::string PrefsFilePath() {
    // DataFolder is joined with no separator, so it must already end in one.
    return DataFolder + "VelmrCal.cfg";
}

bool LocaleUsesInches() {
    // Reads the default QLocale, so its measurement system sets the in-memory unit of every print
    // margin.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem;
}

bool ReadPrefs(tPrefsRec& prefs, tPrintLayouts& layouts,
               std::vector<std::string>& shownScheduleList) {
    // Taken before the try, so the fallback path converts margins in the same unit as a successful
    // read.
    const bool inches = LocaleUsesInches();
    try {
        const TIniFile ini(PrefsFilePath());
        // Everything is read into locals, so a throw at any step leaves prefs, layouts and the
        // list as they were until the catch sets the fallbacks.
        tPrefsRec read;
        read.FlyBy = ini.ReadBool(kGeneral, "Flyby", read.FlyBy);
        read.Names = ini.ReadInteger(kGeneral, "Names", read.Names);
        read.LongDates = ini.ReadBool(kGeneral, "Long Dates", read.LongDates);
        read.ShowDayNames = ini.ReadBool(kGeneral, "Show Day Names", read.ShowDayNames);

        tCalendarViewPrefs& calendar = read.CalendarViewPrefs;
        ReadGeometry(ini, kCalendar, calendar);
        calendar.BackgroundColor =
            ini.ReadInteger(kCalendar, "Background Color", calendar.BackgroundColor);
        calendar.HighlightColor =
            ini.ReadInteger(kCalendar, "Highlight Color", calendar.HighlightColor);
        ReadFont(ini, kCalendar, calendar);
        ReadListView(ini, kSchedule, read.ScheduleViewPrefs);
        ReadListView(ini, kViewWeek, read.WeekViewPrefs);
        Sanitize(read);

        tPrintLayouts readLayouts;
        ReadLayout(ini, "Sched1Col", readLayouts.ScheduleLayouts[0], inches);
        ReadLayout(ini, "Sched2Col", readLayouts.ScheduleLayouts[1], inches);
        ReadLayout(ini, "Cal", readLayouts.CalendarLayout, inches);
        ReadLayout(ini, "Week", readLayouts.WeekLayout, inches);
        Sanitize(readLayouts);

        // Read only after both Sanitize calls, so any failure here also discards the view and
        // layout values already read.
        std::vector<std::string> list = ReadMasterList(ini);

        prefs = std::move(read);
        layouts = std::move(readLayouts);
        shownScheduleList = std::move(list);
        return true;
    } catch (const std::exception& failure) {
        // shownScheduleList is not changed on failure and keeps whatever the caller passed in.
        SetFallbacks(prefs, layouts, inches);
        SayError(-6, failure.what());
        return false;
    }
}

bool WritePrefs(const tPrefsRec& unchecked, const tPrintLayouts& uncheckedLayouts) {
    // Sanitizing copies leaves the caller's records unchanged while the file receives only values
    // that read back the same.
    tPrefsRec prefs = unchecked;
    Sanitize(prefs);
    tPrintLayouts layouts = uncheckedLayouts;
    Sanitize(layouts);
    try {
        // Each write replaces or adds a single key line, so the Master Schedule section and any
        // unknown lines stay as they were read.
        TIniFile ini(PrefsFilePath());
        ini.WriteBool(kGeneral, "FlyBy", prefs.FlyBy);
        ini.WriteInteger(kGeneral, "Names", prefs.Names);
        ini.WriteBool(kGeneral, "Long Dates", prefs.LongDates);
        ini.WriteBool(kGeneral, "Show Day Names", prefs.ShowDayNames);
        WriteCalendarView(ini, prefs.CalendarViewPrefs);
        WriteListView(ini, kSchedule, prefs.ScheduleViewPrefs);
        WriteListView(ini, kViewWeek, prefs.WeekViewPrefs);
        WriteLayout(ini, "Cal", layouts.CalendarLayout);
        WriteLayout(ini, "Week", layouts.WeekLayout);
        WriteLayout(ini, "Sched1Col", layouts.ScheduleLayouts[0]);
        WriteLayout(ini, "Sched2Col", layouts.ScheduleLayouts[1]);
        Save(ini);
        return true;
    } catch (const std::exception& failure) {
        SayError(-5, failure.what());
        return false;
    }
}

bool WriteMasterList(const std::vector<std::string>& shownScheduleList) {
    try {
        TIniFile ini(PrefsFilePath());
        // Erased first, so File keys left over from a longer old list do not survive past the new
        // count.
        ini.EraseSection(kMasterSchedule);
        // Written as 0 first, so Count becomes the section's first line and the final write below
        // replaces it in place.
        ini.WriteInteger(kMasterSchedule, "Count", 0);
        std::int32_t written = 0;
        for (const std::string& name : shownScheduleList) {
            // Empty names are skipped and the numbering closes up: the list "a", "", "b" is
            // written as File1=a, File2=b and Count=2.
            if (!name.empty()) {
                ++written;
                ini.WriteString(kMasterSchedule, "File" + std::to_string(written),
                                FileNameToFile(name));
            }
        }
        ini.WriteInteger(kMasterSchedule, "Count", written);
        Save(ini);
        return true;
    } catch (const std::exception& failure) {
        SayError(-14, failure.what());
        return false;
    }
}
