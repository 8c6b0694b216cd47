#pragma once
// The friendly header and footer notation: "&" codes for sections (left, centre, right), the page
// number, the title, dates, times and the file name, turned into a row and its column format.

#include <QChar>
#include <QString>

// What the date and time codes insert, computed once by the caller.
struct tFriendlyValues {
    QString ShortDate;  // "&d"
    QString LongDate;   // "&D"
    QString ShortTime;  // "&t"
    QString LongTime;   // "&T"
    QString FileName;   // "&F"; "&f" takes the part after the last "\" or ":" (or "/")
};

struct tFriendlyResult {
    QString Row;     // becomes Header (resp. Footer)
    QString Format;  // becomes HeaderFormat (resp. FooterFormat)
};

// printableWidth: the width of the text area in the current unit, shared equally by the sections.
tFriendlyResult ParseFriendlyFormat(const QString& friendly, QChar separator, double printableWidth,
                                    const tFriendlyValues& values);
