/*
 * Keeps a vector icon in its fixed colour by setting the fill again before every paint while
 * StyleColors is on.
 */
#include "ui/controls/OVT.FMX.Glyph.h"

TOVTCustomGlyph::TOVTCustomGlyph(TOVTPathSource source, QRgb color, QWidget* parent)
    : TOVTDefaultPath(parent), FGlyphSource(source), FGlyphColor(color) {
  SetFillColor(QColor::fromRgba(color));
  SetSource(source);
}

// Turning this off restores no earlier fill; the last one stays until another is set.
void TOVTCustomGlyph::SetStyleColors(bool value) {
  if (value != FStyleColors) {
    FStyleColors = value;
    update();
  }
}

void TOVTCustomGlyph::paintEvent(QPaintEvent* event) {
  if (FStyleColors) {
    SetFillColor(QColor::fromRgba(FGlyphColor));
  }
  TOVTDefaultPath::paintEvent(event);
}
