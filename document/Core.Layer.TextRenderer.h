#pragma once
// Lays out all lines of a text layer, sizes and places the layer's pixel bitmap around the
// text block, draws the text as a coverage mask and colours the layer's pixels from it. The
// text layer renders through one for each update; the text tool keeps one to measure text.

#include "document/Core.Layer.TextRenderer.Helper.h"
#include "document/fonts/Core.FontEngine.h"
#include "document/vector/Core.Vector.TextRenderer.h"
#include "engine/composite/ZTK.Buffer.h"

#include <optional>
#include <vector>

class TZTKBitmapLayer;

// A text block the renderer will not make: its sides or area are beyond the limits.
class ETextBlockTooLarge : public EVelmiraError {
public:
  ETextBlockTooLarge(int64_t width, int64_t height);
};

class TLayerTextRenderer {
public:
  // The mask of a text block is one flat buffer: larger blocks are refused.
  static constexpr int64_t MaxBlockSide = 32768;  // the longest side a bitmap takes
  static constexpr int64_t MaxBlockPixels = int64_t(1) << 28;

  // The layer must be a text layer object: every operation raises EInvalidCastError
  // "Self is not TTextLayer" otherwise.
  TLayerTextRenderer(TFontEngine& fontEngine, TZTKBitmapLayer* layer);
  ~TLayerTextRenderer();
  TLayerTextRenderer(const TLayerTextRenderer&) = delete;
  TLayerTextRenderer& operator=(const TLayerTextRenderer&) = delete;

  // Renders all lines into the layer's pixels and places the layer so that the text anchor
  // stays where it was. Raises ETextBlockTooLarge, before anything changed, for a block
  // beyond the limits, and ETextRendererFormat for pixels other than RGBA8 or RGBA16; the
  // layer's update is ended in every case.
  void RenderText();
  // One line in the layer's font, after the all-capitals conversion.
  float TextWidth(const QString& text);
  // Entry k holds TextWidth of the first k + 1 code units of text and of code unit k alone.
  std::vector<TTextCharacterWidths> CharacterWidths(const QString& text);
  // Without case conversion; for an empty text the height of "H".
  float TextHeight(const QString& text);
  // A line's offset from the text anchor for the alignment (outside RenderText).
  float AlignmentOffset(float textWidth);

  // Ceil(0.75 × font size).
  float Offset();
  int32_t LineSpacing();
  float FontHeight();
  const TRect& RenderRect() const { return FRenderRect; }
  int32_t Displacement() const { return FDisplacement; }

private:
  TTextLayer& Layer() const;
  // The margin around the text: Ceil(0.75 × font size).
  float BlockOffset() const;
  void RefreshFont();
  QString Cased(const QString& text) const;
  void Layout(float x, float y);
  void PrepareTarget();
  void DrawLines();

  TFontEngine& FFontEngine;
  TZTKBitmapLayer* FLayer;
  TVectorTextRenderer FRenderer;
  TRect FRenderRect{};
  int32_t FLineSpacing = 0;
  TZTKBuffer FMask;
  std::optional<TTextRendererFont> FFont;
  int32_t FDisplacement = 0;
  float FActualFontHeight = 0;
};
