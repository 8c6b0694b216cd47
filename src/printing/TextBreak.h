#pragma once
// Cutting text to a width: the longest prefix that fits, and line breaks at spaces.

#include <QString>
#include <functional>

// The width of a text in pixels.
using tMeasureText = std::function<int(const QString&)>;

// The longest prefix of text no wider than width (the whole text when it fits). A single
// character wider than width gives an empty result.
QString FitPrefix(const QString& text, int width, const tMeasureText& measure);

// Takes the next line off the front of text: the longest prefix that fits, shortened to end just
// after its last space or control character when the cut would fall inside a word (a single word
// wider than width is cut inside it). dropBreak also removes the space or control character the
// cut falls on. What remains stays in text. Never returns an empty piece for a non-empty text
// when width is at least 1: one character is taken even when it does not fit, so wrapping always
// ends.
QString BreakText(QString& text, int width, bool dropBreak, const tMeasureText& measure);
