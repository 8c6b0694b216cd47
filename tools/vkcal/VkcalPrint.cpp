// vkcal print: the calendar, week and schedule reports of the shown schedules, laid out by the
// same report functions as the window's print preview and written to a PDF file or sent to a
// printer. Runs on the offscreen platform with an application made for this command alone.

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VkcalCommand.h"
#include "VkcalViews.h"
#include "model/Errors.h"
#include "model/ScheduleListRows.h"
#include "model/WeekRows.h"
#include "platform/TextCodec.h"
#include "printing/CalendarReport.h"
#include "printing/PrintReport.h"
#include "printing/PrintTarget.h"
#include "printing/TableReport.h"

namespace {

// A one-cell selection, laid out like the --rows selection built in RunPrint (column 0, row 1 to
// column 0, row 1). It is used when --rows is not given.
constexpr tGridRect kSingleCell{0, 1, 0, 1};

// The parsed command line. Each optional is set only when its option was given, so the
// preferences' print layout keeps its own value for everything left out.
struct tPrintOptions {
    tReportSource Source;
    int Year = 0;
    std::int32_t Day = 0;
    tScheduleFilter Filter;
    std::string Output;
    std::optional<std::string> Printer;
    std::optional<std::string> Font;
    std::optional<int> Size;
    std::optional<std::string> Margins;
    bool Grid = false;
    std::optional<tPrintOrientation> Orientation;
    std::optional<std::pair<int, int>> Rows;
    // Without --copies, one copy is printed.
    int Copies = 1;
    bool Collate = false;
    std::optional<std::pair<int, int>> Pages;
};

// This never returns: it throws, adding the "print:" prefix and the pointer to the help text.
[[noreturn]] void Refuse(const std::string& text) {
    throw VkcalFailure("print: " + text + " (see vkcal print --help)");
}

// The whole text must be the number. from_chars accepts a leading '-' but no '+' or spaces, and a
// value outside int's range sets an error, so it is refused too.
int Number(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Refuse(what + " needs a whole number, not \"" + text + "\"");
    }
    return value;
}

// "A-B" of whole numbers.
std::pair<int, int> Span(const std::string& text, const std::string& what) {
    // The search starts at index 1 so that a leading minus is read as the first number's sign:
    // "-3-5" gives -3 and 5, and "3--5" gives 3 and -5.
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        Refuse(what + " needs FIRST-LAST, not \"" + text + "\"");
    }
    return {Number(text.substr(0, dash), what), Number(text.substr(dash + 1), what)};
}

// "T,B,L,R", each a number in the layout's unit, or all in "in" or "mm" with that suffix.
void ApplyMargins(tPrintLayoutRec& layout, std::string text) {
    // scale turns the suffix's unit into the layout's unit. For example, with a layout in
    // millimetres, "1,1,0.5,0.5in" gives a scale of 25.4 and margins of 25.4, 25.4, 12.7 and 12.7.
    double scale = 1.0;
    const auto suffix = [&text](std::string_view s) {
        // The text must be longer than the suffix, so a bare "in" or "mm" is not stripped and then
        // fails as a number.
        return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
    };
    if (suffix("in")) {
        scale = layout.MarginsInInches ? 1.0 : 25.4;
        text.resize(text.size() - 2);
    } else if (suffix("mm")) {
        scale = layout.MarginsInInches ? 1.0 / 25.4 : 1.0;
        text.resize(text.size() - 2);
    }
    double values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; i++) {
        // The first three values end at a comma and the fourth runs to the end of the text, so
        // "1,2,3,4,5" fails because "4,5" does not parse to its end.
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) {
            Refuse("--margins needs four numbers T,B,L,R");
        }
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        const auto [end, error] = std::from_chars(first, last, values[i]);
        // Empty fields, text after the number and negative margins are all refused; zero is
        // allowed.
        if (first == last || error != std::errc() || end != last || values[i] < 0) {
            Refuse("--margins needs four numbers T,B,L,R");
        }
        start = comma + 1;
    }
    layout.TopMargin = values[0] * scale;
    layout.BottomMargin = values[1] * scale;
    layout.LeftMargin = values[2] * scale;
    layout.RightMargin = values[3] * scale;
}

tPrintOptions ParseArguments(const std::vector<std::string>& arguments) {
    tPrintOptions options;
    if (arguments.empty()) {
        Refuse("needs a report: calendar YEAR, week YYYY-MM-DD or schedule");
    }
    // Options start after the report word, and after the year or day for calendar and week.
    std::size_t i = 1;
    const std::string& report = arguments[0];
    if (report == "calendar") {
        options.Source.Kind = tReportKind::Calendar;
        if (arguments.size() < 2) {
            Refuse("calendar needs a year, 1 to 9999");
        }
        options.Year = Number(arguments[1], "calendar");
        if (options.Year < 1 || options.Year > 9999) {
            Refuse("calendar needs a year, 1 to 9999");
        }
        i = 2;
    } else if (report == "week") {
        options.Source.Kind = tReportKind::Week;
        if (arguments.size() < 2 || !ParseDay(arguments[1], options.Day)) {
            Refuse("week needs one day as YYYY-MM-DD, 0001-01-01 to 9999-12-31");
        }
        i = 2;
    } else if (report == "schedule") {
        options.Source.Kind = tReportKind::Schedule;
    } else {
        Refuse("unknown report " + report);
    }
    // This advances the caller's index past the value it returns, and refuses an option given last
    // with nothing after it.
    const auto value = [&](std::size_t& at) -> const std::string& {
        if (at + 1 >= arguments.size()) {
            Refuse(arguments[at] + " needs a value");
        }
        return arguments[++at];
    };
    // Options that only fit some reports test these flags. For a report they do not fit, such as
    // --grid with calendar, the option falls through to "unexpected argument".
    const bool table = options.Source.Kind != tReportKind::Calendar;
    const bool schedule = options.Source.Kind == tReportKind::Schedule;
    for (; i < arguments.size(); i++) {
        const std::string& a = arguments[i];
        if (a == "-o") {
            options.Output = value(i);
        } else if (a == "--printer") {
            options.Printer = value(i);
        } else if (a == "--schedule" && schedule) {
            options.Filter.SelectedSchedule = Number(value(i), a);
        } else if (a == "--name" && schedule) {
            options.Filter.SelectedTeam = Number(value(i), a);
        } else if (a == "--columns" && schedule) {
            options.Source.Columns = Number(value(i), a);
            if (options.Source.Columns != 1 && options.Source.Columns != 2) {
                Refuse("--columns is 1 or 2");
            }
        } else if (a == "--font") {
            options.Font = value(i);
        } else if (a == "--size") {
            options.Size = Number(value(i), a);
            if (*options.Size < 1 || *options.Size > 144) {
                Refuse("--size is 1 to 144 points");
            }
        } else if (a == "--margins") {
            options.Margins = value(i);
        } else if (a == "--grid" && table) {
            options.Grid = true;
        } else if (a == "--landscape" || a == "--portrait") {
            // When both --landscape and --portrait are given, the last one wins.
            options.Orientation = a == "--landscape" ? poLandscape : poPortrait;
        } else if (a == "--rows" && table) {
            options.Rows = Span(value(i), a);
            if (options.Rows->first < 1 || options.Rows->second < options.Rows->first) {
                Refuse("--rows needs FIRST-LAST with 1 <= FIRST <= LAST");
            }
        } else if (a == "--copies") {
            options.Copies = Number(value(i), a);
            if (options.Copies < 1 || options.Copies > 99) {
                Refuse("--copies is 1 to 99");
            }
        } else if (a == "--collate") {
            options.Collate = true;
        } else if (a == "--pages") {
            // Only the form is checked here. The range is checked against the page count once the
            // report has been laid out.
            options.Pages = Span(value(i), a);
        } else {
            Refuse("unexpected argument " + a);
        }
    }
    // Exactly one target is needed: both -o and --printer, or neither, is refused. An empty -o
    // value counts as not given.
    if (options.Output.empty() == !options.Printer.has_value()) {
        Refuse("give either -o OUT.pdf or --printer NAME");
    }
    return options;
}

int RunPrint(const std::vector<std::string>& arguments) {
    tPrintOptions options = ParseArguments(arguments);
    // This must be set before the QGuiApplication below is made, so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder Qt makes one itself but warns on stderr first, where
    // vkcal keeps to one line per error.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // The folder is one per user id under the temp folder, limited to its owner, and it is
        // exported only when it could be made.
        const QString runtime = QDir::tempPath() + "/runtime-vkcal-" + QString::number(getuid());
        if (QDir().mkpath(runtime)) {
            QFile::setPermissions(
                runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        }
    }
    // Qt's own warnings (a painter that cannot begin on an unwritable file) would add lines to
    // the one line vkcal gives an error; the failure itself is reported as a numbered error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug, info and warning messages are dropped. Critical and fatal ones are printed on one
        // line each, with simplified() folding their whitespace.
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::cerr << text.simplified().toStdString() << "\n";
        }
    });
    // These are static because the application refers to argc and argv while it exists, and argv
    // ends with a null entry.
    static int argc = 1;
    static char name[] = "vkcal";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    if (options.Printer) {
        const QString printer = QString::fromStdString(*options.Printer);
        // An unknown printer is refused before any schedule is loaded or laid out.
        if (QPrinterInfo::printerInfo(printer).isNull()) {
            throw VkcalFailure("print: there is no printer " + *options.Printer);
        }
        ApplicationPrinter().setPrinterName(printer);
    }
    tShownViews views;
    tReportSource& source = options.Source;
    std::optional<tWeekRows> week;
    std::optional<tScheduleListRows> list;
    if (source.Kind == tReportKind::Calendar) {
        source.CalendarText = BuildCalendarText(options.Year, views.Locale);
        source.Title = source.CalendarText.value(0);
    } else if (source.Kind == tReportKind::Week) {
        week =
            RefreshWeekView(views.Master, views.Tables, options.Day, views.Locale, views.Options);
        // source.Rows points into week (or list below). Both live until the end of this function,
        // which is past the printing that reads them.
        source.Rows = &*week;
    } else {
        CheckFilter(views.Master, options.Filter, "print");
        list = BuildScheduleList(views.Master, options.Filter, views.Locale, views.Options);
        source.Rows = &*list;
        source.Title = ScheduleReportTitle(views.Master, options.Filter, views.Options.NamesOption);
    }
    // With --rows, every column from row FIRST to row LAST is selected. For example, "--rows 2-5"
    // gives {0, 2, GridColumnCount - 1, 5}.
    source.Selection =
        options.Rows ? tGridRect{0, options.Rows->first, GridColumnCount - 1, options.Rows->second}
                     : kSingleCell;

    // This is a reference into views.Layouts, so the overrides below change the same layout that
    // GenerateReport later reads from views.Layouts.
    tPrintLayoutRec& layout = ReportLayout(views.Layouts, source.Kind, source.Columns);
    if (options.Font) {
        std::string cp1252;
        // The font name must fit Windows-1252, as the layout stores it in that form.
        if (!FromQString(QString::fromStdString(*options.Font), cp1252)) {
            throw VkcalFailure("print: --font " + *options.Font + " is not a usable font name");
        }
        layout.FontName = cp1252;
    }
    if (options.Size) {
        layout.FontSize = *options.Size;
    }
    if (options.Margins) {
        ApplyMargins(layout, *options.Margins);
    }
    if (options.Orientation) {
        layout.Orientation = *options.Orientation;
    }

    // A PDF gets the paper of no printer; a printer its own.
    tPagePrinterEngine engine(options.Printer ? tGeometrySource() : FallbackGeometry);
    engine.SetShowProgress(false);
    SetUpReport(engine, source);
    engine.SetTableGrid(options.Grid);
    if (!GenerateReport(engine, source, views.Layouts, false)) {
        return 1;
    }
    const int pages = engine.PageCount();
    // For example, when a report has 10 pages, "--pages 3-12" shows error -38 with "3-12" and
    // nothing is printed.
    if (options.Pages && (options.Pages->first < 1 || options.Pages->second > pages ||
                          options.Pages->second < options.Pages->first)) {
        SayError(-38, std::to_string(options.Pages->first) + "-" +
                          std::to_string(options.Pages->second));
        return 1;
    }
    engine.SetCopies(options.Copies);
    engine.SetCollate(options.Collate);
    // Without --pages, every page from 1 to the report's page count is printed.
    engine.SetFromPage(options.Pages ? options.Pages->first : 1);
    engine.SetToPage(options.Pages ? options.Pages->second : pages);
    tPrintResult result = tPrintResult::Failed;
    if (options.Printer) {
        result = engine.Print();
    } else {
        // The PDF uses the engine's paper with the engine's resolution, so pages laid out for the
        // engine come out the same on the PDF.
        tPrinterGeometry paper = engine.Geometry();
        paper.Dpi = engine.Dpi();
        tPdfTarget target(PathToQString(options.Output), engine.Title(), paper,
                          engine.MeasureUnit());
        result = engine.Print(target);
    }
    if (result != tPrintResult::Printed) {
        return 1;
    }
    // The count is every page the report laid out, even when --pages printed only some of them.
    std::cout << "pages: " << pages << "\n";
    return 0;
}

const VkcalRegistration print{
    {"print", "REPORT [OPTIONS] -o OUT.pdf",
     "print a report to a PDF file or a printer; prints \"pages: N\"\n"
     "print calendar YEAR | week YYYY-MM-DD | schedule, then -o OUT.pdf or --printer NAME,\n"
     "lays out the calendar (twelve months of YEAR, a page each), the week from a day, or\n"
     "the schedule list exactly as the window's Print command does, in the print layouts of the\n"
     "preferences, and writes it to OUT.pdf (Letter in inch locales, else A4) or sends it to\n"
     "the CUPS printer NAME. Options:\n"
     "  schedule --schedule N --name ID   the list's filters, as for list\n"
     "  schedule --columns 1|2            table columns a page (default 1)\n"
     "  --font NAME --size POINTS         the report's font\n"
     "  --margins T,B,L,R[in|mm]          margins, in the preferences' unit without a suffix\n"
     "  --landscape | --portrait          the paper's orientation\n"
     "  --grid                            grid lines around the cells (week, schedule)\n"
     "  --rows A-B                        only grid rows A to B, as a selection prints them\n"
     "  --copies N --collate --pages F-T  copies, whole sets, a page range\n",
     RunPrint}};

}  // namespace
