#include "printing/TextBreak.h"

namespace {

bool IsBreak(QChar c) {
    return c.unicode() <= 32;
}

}  // namespace

QString FitPrefix(const QString& text, int width, const tMeasureText& measure) {
    if (text.isEmpty() || measure(text) <= width) {
        return text;
    }
    // Binary search for the longest fitting length: lo always fits (or is 0), hi never does.
    qsizetype lo = 0;
    qsizetype hi = text.size();
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (measure(text.left(mid)) <= width) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return text.left(lo);
}

QString BreakText(QString& text, int width, bool dropBreak, const tMeasureText& measure) {
    if (text.isEmpty()) {
        return {};
    }
    if (width < 1) {
        // No room at all: nothing can be written, and nothing is left to loop over.
        text.clear();
        return {};
    }
    QString piece = FitPrefix(text, width, measure);
    if (piece.isEmpty()) {
        piece = text.left(1);
    }
    qsizetype taken = piece.size();
    if (taken < text.size()) {
        if (!IsBreak(text[taken])) {
            for (qsizetype k = piece.size() - 1; k >= 0; k--) {
                if (IsBreak(piece[k])) {
                    piece.truncate(k + 1);
                    taken = k + 1;
                    break;
                }
            }
        } else if (dropBreak) {
            taken++;
        }
    }
    text.remove(0, taken);
    return piece;
}
