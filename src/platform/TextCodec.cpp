/*
 * Converts between model text and QString one character at a time through the Windows-1252 tables,
 * and between file-system paths and QString through Qt's UTF-8 codec.
 */
#include "platform/TextCodec.h"

#include <QByteArray>
#include <utility>

#include "model/Cp1252.h"

QString ToQString(const std::string& cp1252) {
    QString text;
    // Each byte becomes exactly one UTF-16 unit, so this reservation is the final size.
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252) {
        // Every Windows-1252 character fits in one UTF-16 unit.
        text += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c))));
    }
    return text;
}

bool FromQString(const QString& text, std::string& cp1252) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        unsigned char byte;
        // Surrogates (characters beyond U+FFFF) never have a byte, so units can be taken alone.
        if (ch == QChar::CarriageReturn || ch.isSurrogate() ||
            !UnicodeToCp1252(ch.unicode(), byte)) {
            return false;
        }
        result += static_cast<char>(byte);
    }
    // The caller's string is replaced only after every unit has converted, so a false return
    // leaves it as it was.
    cp1252 = std::move(result);
    return true;
}

QString PathToQString(const std::string& utf8Path) {
    // The size is passed explicitly, so a path holding a zero byte is not cut short.
    return QString::fromUtf8(utf8Path.data(), static_cast<qsizetype>(utf8Path.size()));
}

std::string QStringToPath(const QString& path) {
    const QByteArray bytes = path.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
