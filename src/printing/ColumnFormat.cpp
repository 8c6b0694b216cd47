#include "printing/ColumnFormat.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

double tColumnSpec::AbsWidth() const {
    return std::isfinite(Width) ? std::fabs(Width) : 0.0;
}

QString FormatWidth(double width) {
    if (!std::isfinite(width)) {
        width = 0;
    }
    // Fifteen significant digits, as the general format writes them: 1/25.4 stays readable.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", width);
    QString text = QString::fromLatin1(buffer);
    if (text == "-0") {
        text = "0";
    }
    return text;
}

bool ReadWidth(const QString& text, double& width) {
    QString plain = text.trimmed();
    const QString mark = QLocale().decimalPoint();
    if (mark != ".") {
        plain.replace(mark, ".");
    }
    if (plain.isEmpty()) {
        return false;
    }
    const std::string bytes = plain.toStdString();
    // strtod reads the C locale's "." whatever the process locale says.
    const char* begin = bytes.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end != begin + bytes.size() || !std::isfinite(value)) {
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
    for (const QString& part : format.split(separator)) {
        tColumnSpec spec;
        QString width = part.trimmed();
        if (!width.isEmpty()) {
            const QChar first = width.front();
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
        spec.Width *= factor;
    }
    return JoinColumnFormat(specs, separator);
}
