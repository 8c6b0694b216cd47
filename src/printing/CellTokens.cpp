/*
 * Rewrites cell and line texts before the engine measures them: token expansion, the one-style
 * prefix and tab expansion, each depending only on its arguments, with the QFont being the only
 * argument TakeStylePrefix edits.
 */
#include "printing/CellTokens.h"

#include <algorithm>

QString ExpandTokens(const QString& text, const tTokenValues& values) {
    const struct {
        const char* token;
        QString value;
    } tokens[] = {{"{$LINE}", QString::number(values.LineNumber)},
                  {"{$PAGE}", QString::number(values.PageNumber)},
                  {"{$DATE}", values.Date},
                  {"{$TIME}", values.Time},
                  {"{$TITLE}", values.Title}};
    QString result = text;
    // Tokens are replaced in this order, so text inserted for an earlier token is still searched
    // for later ones: a Date holding "{$TITLE}" would get the title.
    for (const auto& token : tokens) {
        // QString::replace scans left to right and never rescans what it inserted.
        result.replace(QLatin1String(token.token), token.value);
    }
    return result;
}

bool TreatTokenCell(QString& cell, const tTokenValues& values) {
    if (!cell.contains(QLatin1String("{$"))) {
        return false;
    }
    // "{$*}" anywhere wins over every other token: e.g. "{$*}|" (five characters) becomes "|",
    // while "{$*}" alone or a longer cell becomes empty.
    if (cell.contains(QLatin1String("{$*}"))) {
        cell = cell.size() == 5 ? QString("|") : QString();
    } else {
        cell = ExpandTokens(cell, values);
    }
    return true;
}

bool TakeStylePrefix(QString& text, QFont& font) {
    // Only the first four characters count, so "{$B}{$I}x" yields bold and leaves "{$I}x" for
    // another call.
    if (text.size() < 4 || !text.startsWith(QLatin1String("{$")) || text[3] != '}') {
        return false;
    }
    switch (text[2].unicode()) {
        case 'B':
            font.setBold(true);
            break;
        case 'I':
            font.setItalic(true);
            break;
        case 'U':
            font.setUnderline(true);
            break;
        case 'S':
            font.setStrikeOut(true);
            break;
        // An unknown letter, "{$*}" included, returns before the font or the text is touched.
        default:
            return false;
    }
    text.remove(0, 4);
    return true;
}

QString ExpandTabs(const QString& text, int tabSize) {
    if (!text.contains('\t')) {
        return text;
    }
    const int stop = std::max(tabSize, 1);
    QString result;
    result.reserve(text.size() + stop);
    for (const QChar c : text) {
        if (c != '\t') {
            result += c;
            continue;
        }
        // Stops count from the start of the result and a tab adds at least one space: "ab\tc" with
        // tabSize 4 gives "ab  c", while a tab at column 4 adds four.
        do {
            result += ' ';
        } while (result.size() % stop != 0);
    }
    return result;
}
