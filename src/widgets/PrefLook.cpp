/*
 * Converts stored preference colours and fonts to and from QColor and QFont. A stored colour is
 * either a packed RGB value with red in the low byte, or, when its top bit is set, a system colour
 * index. That index is looked up in the application palette each time it is converted.
 */
#include "widgets/PrefLook.h"

#include <QApplication>
#include <QPalette>

#include "platform/TextCodec.h"

namespace {

// The platform colour behind a system colour index (the low byte of a colour with the top bit).
QColor SystemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 4:   // menu
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 7:  // menu text
        case 8:  // window text
            return palette.color(QPalette::WindowText);
        case 13:  // highlight
            return palette.color(QPalette::Highlight);
        case 14:  // highlight text
            return palette.color(QPalette::HighlightedText);
        case 16:  // button shadow
            return palette.color(QPalette::Mid);
        case 17:  // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        case 5:  // window background
        // Any index without its own case, as well as 5, gives the palette's Base colour.
        default:
            return palette.color(QPalette::Base);
    }
}

}  // namespace

QColor ColorFromPref(tColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    // For example, 0x8000000D has the top bit set and low byte 13, so it gives the palette's
    // Highlight colour.
    if ((bits & 0x80000000u) != 0) {
        return SystemColor(static_cast<int>(bits & 0xFFu));
    }
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

tColor PrefFromColor(const QColor& color) {
    // The colour is converted to RGB first, so the components are valid whatever spec it was in.
    // The result never has the top bit set, so a colour saved this way is always plain RGB, never
    // a system colour.
    const QColor rgb = color.toRgb();
    return static_cast<tColor>(static_cast<std::uint32_t>(rgb.red()) |
                               (static_cast<std::uint32_t>(rgb.green()) << 8) |
                               (static_cast<std::uint32_t>(rgb.blue()) << 16));
}

QFont FontFromPrefs(const std::string& fontName, std::int32_t pointSize, std::int32_t style) {
    // An empty name falls back to Arial, and a point size of zero or less keeps QFont's default
    // size.
    QFont font(fontName.empty() ? QString("Arial") : ToQString(fontName));
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    font.setBold((style & fsBold) != 0);
    font.setItalic((style & fsItalic) != 0);
    font.setUnderline((style & fsUnderline) != 0);
    font.setStrikeOut((style & fsStrikeOut) != 0);
    return font;
}

// This is the inverse of the style flags in FontFromPrefs, so passing StyleFromFont(f) back to
// FontFromPrefs keeps bold, italic, underline and strike-out.
std::int32_t StyleFromFont(const QFont& font) {
    return (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
           (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
}
