#pragma once
// The column-format language of tables, headers and footers: column entries joined by the
// token separator, each an optional alignment character ("<" left, ">" right, "^" centre) and a
// width in the current unit. Widths are always written with "." and read with either "." or the
// locale's decimal mark, so layouts saved under one locale read back under another.

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

enum tColumnAlign { caLeft, caRight, caCenter };

struct tColumnSpec {
    tColumnAlign Align = caLeft;
    double Width = 0;     // as written: negative switches the grid off for this column
    bool Gridded = true;  // false for a negative width
    // The width used for layout: the absolute value, 0 when not finite.
    double AbsWidth() const;
};

// A width in the shortest general decimal form ("0.9", "2.5", "25.4"), always with ".".
QString FormatWidth(double width);
// A width read with "." or the locale's decimal mark; false when it is not a finite number.
bool ReadWidth(const QString& text, double& width);

// The cells of a row: n separators make n + 1 cells; an empty row is one empty cell.
QStringList SplitRow(const QString& row, QChar separator);
// The column entries of a format; an empty or garbled width takes defaultWidth.
std::vector<tColumnSpec> ParseColumnFormat(const QString& format, QChar separator,
                                           double defaultWidth);
// The format in canonical form: every column as its alignment character and its width.
QString NormalizeFormat(const QString& format, QChar separator, double defaultWidth);
// The format with every width multiplied by factor (a change of unit), in canonical form.
QString ScaleFormatWidths(const QString& format, QChar separator, double defaultWidth,
                          double factor);
// The column entries written back as a format.
QString JoinColumnFormat(const std::vector<tColumnSpec>& specs, QChar separator);
