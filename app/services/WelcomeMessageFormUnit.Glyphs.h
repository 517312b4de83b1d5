#pragma once
// The 31 icons a welcome message's cards name by index, single-colour line drawings.

#include <QColor>
#include <QPixmap>
#include <QString>

constexpr int WelcomeCardGlyphCount = 31;

// The icon's name ("Property", "Chat Message", ... "New"); empty outside 0 .. 30.
QString WelcomeCardGlyphName(int index);
// The icon's SVG text, drawn in currentColor on a 32 x 32 grid; empty outside 0 .. 30.
QString WelcomeCardGlyphSvg(int index);
// The icon at 32 x 32 in the tint; a null pixmap outside 0 .. 30.
QPixmap WelcomeCardGlyph(int index, const QColor& tint);
