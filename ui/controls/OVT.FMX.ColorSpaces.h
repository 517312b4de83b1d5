#pragma once
// Conversions between ARGB colours and the HSL and HSV models of the colour pickers, in single
// precision. Every component is in 0..1 except where a hue in degrees is named.

#include <QRgb>

struct TOVTHSL {
  float H = 0, S = 0, L = 0;
};

struct TOVTHSV {
  float H = 0, S = 0, V = 0;
};

// Channels are rounded (halves to even); alpha is opaque.
QRgb HSLToColor(float h, float s, float l);
// Alpha is ignored.
TOVTHSL ColorToHSL(QRgb color);
// hue in degrees, any value (brought into 0..360); channels are truncated; alpha is opaque.
QRgb HSVToColor(float hueDegrees, float s, float v);
QRgb HSVToColorNormalized(float h, float s, float v);
// Alpha is ignored; H in 0..1.
TOVTHSV ColorToHSV(QRgb color);
