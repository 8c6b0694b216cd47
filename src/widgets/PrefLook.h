#pragma once
// Stored look settings (colours as 0x00BBGGRR or system colours, font name/size/style bits) as
// Qt colours and fonts, and back.

#include <QColor>
#include <QFont>
#include <string>

#include "prefs/PrefsRec.h"

QColor ColorFromPref(tColor color);
// An explicit colour as the file stores it (never a system colour).
tColor PrefFromColor(const QColor& color);
// fontName is Windows-1252 bytes; an empty name means Arial.
QFont FontFromPrefs(const std::string& fontName, std::int32_t pointSize, std::int32_t style);
std::int32_t StyleFromFont(const QFont& font);
