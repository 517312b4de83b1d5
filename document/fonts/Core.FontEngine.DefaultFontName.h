#pragma once
// The font new text layers start with: "Arial" until the fonts service chooses the default
// among the installed families at start. Safe on any thread.

#include <QString>

QString DefaultFontName();
void SetDefaultFontName(const QString& name);
