#pragma once
// What the text layer renderer takes from a text layer, and the colouring of its coverage
// mask into the layer's pixels.

#include "document/Core.Layer.h"
#include "document/vector/Core.Vector.TextRenderer.h"

#include <QString>

class TZTKBitmap;
class TZTKBuffer;

// The font settings of a text layer as the renderer uses them; Height is the font size in
// pixels per em. Names compare exactly, case included.
struct TTextRendererFont {
  QString Name;
  float Height = 0;
  bool Bold = false;
  bool Italic = false;
  bool AntiAlias = false;
  bool StrikeOut = false;
  bool Underline = false;
  bool Kerning = false;
  int32_t Tracking = 0;
  TAggTextAlignmentHorizontal Alignment = TAggTextAlignmentHorizontal::tahLeft;
  bool UpperCase = false;
  friend bool operator==(const TTextRendererFont&, const TTextRendererFont&) = default;
};

TTextRendererFont TextRendererFontOf(const TTextLayer& layer);

// The text in the user locale's upper case when upperCase is set, else as it is.
QString TextRendererCase(const QString& text, bool upperCase);

// Colours every pixel of bitmap (RGBA8 or RGBA16) from the mask value at the same place: the
// colour with alpha m where m is not 0, all zero where it is. The mask is Gray8 for RGBA8
// and Gray16 for RGBA16, of the bitmap's size. Runs block-parallel on the engine's pool.
// Raises ETextRendererFormat for any other bitmap format.
void ApplyTextMask(TZTKBitmap& bitmap, const TZTKBuffer& mask, TColorRGB8 color);

// "Unsupported text renderer format %s" with the format's name.
class ETextRendererFormat : public EVelmiraError {
public:
  explicit ETextRendererFormat(TZTKColorFormat format);
};
