/*
 * Reads and writes the column formats of tables, headers and footers. ParseColumnFormat splits a
 * format on the separator, peels one alignment character off each entry and reads its width
 * through ReadWidth. JoinColumnFormat writes the entries back through FormatWidth. NormalizeFormat
 * and ScaleFormatWidths are that parse-then-join round trip, with an optional change of unit in
 * between, and both keep an empty format empty.
 */
#include "printing/ColumnFormat.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

double tColumnSpec::AbsWidth() const {
    // A NaN or infinite width counts as 0, so a garbled entry never stretches a table; the sign
    // only carries the grid flag.
    return std::isfinite(Width) ? std::fabs(Width) : 0.0;
}

QString FormatWidth(double width) {
    if (!std::isfinite(width)) {
        width = 0;
    }
    // Fifteen significant digits, as the general format writes them: 1/25.4 stays readable.
    // to_chars writes "." whatever the C library's numeric locale is.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, width, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // Negative zero is still gridded (-0 >= 0 holds), so writing "0" reads back with the same
    // meaning.
    if (text == "-0") {
        text = "0";
    }
    return text;
}

bool ReadWidth(const QString& text, double& width) {
    QString plain = text.trimmed();
    // Only the locale's mark is swapped, so "." reads under every locale: with "," as the mark
    // both "2,5" and "2.5" give 2.5.
    const QString mark = QLocale().decimalPoint();
    if (mark != ".") {
        plain.replace(mark, ".");
    }
    if (plain.isEmpty()) {
        return false;
    }
    const std::string bytes = plain.toStdString();
    // from_chars reads "." whatever the C library's numeric locale is (QGuiApplication sets it
    // from the environment, where strtod would then want a ",").
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    // from_chars takes no leading "+", so one is skipped here; a lone "+" then fails as empty.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be a number, so "2.5cm" fails, and width is left untouched on any
    // failure.
    if (begin == end || error != std::errc() || stop != end || !std::isfinite(value)) {
        return false;
    }
    width = value;
    return true;
}

QStringList SplitRow(const QString& row, QChar separator) {
    return row.split(separator);
}

std::vector<tColumnSpec> ParseColumnFormat(const QString& format, QChar separator,
                                           double defaultWidth) {
    if (!std::isfinite(defaultWidth)) {
        defaultWidth = 0;
    }
    std::vector<tColumnSpec> specs;
    // Every separator opens another entry, so a trailing separator adds a last column of
    // defaultWidth: "1|2|" parses to three columns.
    for (const QString& part : format.split(separator)) {
        tColumnSpec spec;
        QString width = part.trimmed();
        if (!width.isEmpty()) {
            const QChar first = width.front();
            // Alignment defaults to left and only one leading character is taken; "^" alone is a
            // centred column of the default width.
            if (first == '<' || first == '>' || first == '^') {
                spec.Align = first == '<' ? caLeft : first == '>' ? caRight : caCenter;
                width.remove(0, 1);
            }
        }
        double value = defaultWidth;
        if (!ReadWidth(width, value)) {
            value = defaultWidth;
        }
        spec.Width = value;
        // A negative width, whether read or taken from the default, turns the grid off for that
        // column.
        spec.Gridded = value >= 0;
        specs.push_back(spec);
    }
    return specs;
}

QString JoinColumnFormat(const std::vector<tColumnSpec>& specs, QChar separator) {
    QString format;
    for (std::size_t i = 0; i < specs.size(); i++) {
        if (i > 0) {
            format += separator;
        }
        // The alignment is always written, left included, so "2.5" comes back as "<2.5".
        format += specs[i].Align == caLeft ? '<' : specs[i].Align == caRight ? '>' : '^';
        format += FormatWidth(specs[i].Width);
    }
    return format;
}

QString NormalizeFormat(const QString& format, QChar separator, double defaultWidth) {
    // An empty format means "no table", not one column of the default width.
    if (format.isEmpty()) {
        return format;
    }
    return JoinColumnFormat(ParseColumnFormat(format, separator, defaultWidth), separator);
}

QString ScaleFormatWidths(const QString& format, QChar separator, double defaultWidth,
                          double factor) {
    if (format.isEmpty()) {
        return format;
    }
    std::vector<tColumnSpec> specs = ParseColumnFormat(format, separator, defaultWidth);
    for (tColumnSpec& spec : specs) {
        // A positive factor keeps every sign, so ungridded columns stay ungridded; e.g. "<1|>-2"
        // with factor 25.4 gives "<25.4|>-50.8".
        spec.Width *= factor;
    }
    return JoinColumnFormat(specs, separator);
}
