#pragma once
// The texts of table cells and plain lines before they are measured: tokens in the engine's own
// table rows ("{$PAGE}" and the rest), the one-style prefix ("{$B}", "{$I}", "{$U}", "{$S}") and
// tab expansion.

#include <QFont>
#include <QString>

struct tTokenValues {
    int LineNumber = 0;
    int PageNumber = 0;
    QString Date;  // short date
    QString Time;  // long time
    QString Title;
};

// Replaces "{$LINE}", "{$PAGE}", "{$DATE}", "{$TIME}" and "{$TITLE}", each scan left to right
// without rescanning what was inserted.
QString ExpandTokens(const QString& text, const tTokenValues& values);
// A cell holding "{$" is a token cell: "{$*}" makes it "|" (exactly five characters) or empty,
// else its tokens are expanded. Returns whether it was a token cell.
bool TreatTokenCell(QString& cell, const tTokenValues& values);

// The style a leading "{$B}", "{$I}", "{$U}" or "{$S}" adds, with the four characters removed
// from text; false (text unchanged) when there is no such prefix.
bool TakeStylePrefix(QString& text, QFont& font);

// Tabs expanded to stops every tabSize characters (tabSize below 1 counts as 1).
QString ExpandTabs(const QString& text, int tabSize);
