#pragma once
// The window edge: the only place where model text (Windows-1252 bytes) and file-system paths
// (UTF-8) become QString and back.

#include <QString>
#include <string>

// Windows-1252 bytes as a QString; every byte has a character.
QString ToQString(const std::string& cp1252);
// The Windows-1252 bytes of a text field. False, leaving cp1252 unchanged, when a character has
// no Windows-1252 byte or the text holds a carriage return (it ends every stored text).
bool FromQString(const QString& text, std::string& cp1252);

QString PathToQString(const std::string& utf8Path);
std::string QStringToPath(const QString& path);
