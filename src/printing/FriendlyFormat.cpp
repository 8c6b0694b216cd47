/*
 * Walks the friendly notation once, copying ordinary characters into the row and expanding each
 * "&" code. Section codes add a separator and a column letter. The page and title codes leave
 * placeholders for later substitution, and the date, time and file-name codes insert the caller's
 * values. The printable width is then split equally between the sections and written with two
 * decimals after each column letter to form the format.
 */
#include "printing/FriendlyFormat.h"

#include <cmath>
#include <vector>

#include "printing/ColumnFormat.h"

tFriendlyResult ParseFriendlyFormat(const QString& friendly, QChar separator, double printableWidth,
                                    const tFriendlyValues& values) {
    QString text;
    std::vector<QChar> sections;
    for (qsizetype i = 0; i < friendly.size(); i++) {
        const QChar c = friendly[i];
        // A lone "&" at the very end has no code after it, so it is kept as a literal character.
        if (c != '&' || i + 1 >= friendly.size()) {
            text += c;
            continue;
        }
        const QChar code = friendly[++i];
        if (code == 'l' || code == 'c' || code == 'r') {
            // A section code that follows text separates it from that text; when no section has
            // been declared yet, the earlier text gets an implicit left column, so "ab&rcd" gives
            // the columns "<" and ">".
            if (!text.isEmpty()) {
                text += separator;
                if (sections.empty()) {
                    sections.push_back('<');
                }
            }
            sections.push_back(code == 'l' ? '<' : code == 'c' ? '^' : '>');
        } else if (code == 'p') {
            text += "{$PAGE}";
        } else if (code == 'i') {
            text += "{$TITLE}";
        } else if (code == 'd') {
            text += values.ShortDate;
        } else if (code == 'D') {
            text += values.LongDate;
        } else if (code == 't') {
            text += values.ShortTime;
        } else if (code == 'T') {
            text += values.LongTime;
        } else if (code == 'f') {
            // Takes the last path delimiter of any kind; with none present all three searches give
            // -1 and mid(0) keeps the whole name.
            const qsizetype cut =
                std::max({values.FileName.lastIndexOf('\\'), values.FileName.lastIndexOf(':'),
                          values.FileName.lastIndexOf('/')});
            text += values.FileName.mid(cut + 1);
        } else if (code == 'F') {
            text += values.FileName;
        } else if (code == '&') {
            text += '&';
        } else {
            // An unknown code becomes a single space.
            text += ' ';
        }
    }
    // Text with no section code still makes one left-aligned column.
    if (sections.empty()) {
        sections.push_back('<');
    }
    // Example: a width of 190 shared by three sections gives 63.33 each, so with "|" as the
    // separator the format reads "<63.33|^63.33|>63.33".
    double width = printableWidth / static_cast<double>(sections.size());
    // A negative or non-finite printable width is written as 0.00 rather than as an unusable
    // number.
    if (!std::isfinite(width) || width < 0) {
        width = 0;
    }
    // QString::number writes "." whatever the C library's numeric locale is.
    const QString written = QString::number(width, 'f', 2);
    tFriendlyResult result;
    result.Row = text;
    for (std::size_t s = 0; s < sections.size(); s++) {
        if (s > 0) {
            result.Format += separator;
        }
        result.Format += sections[s];
        result.Format += written;
    }
    return result;
}
