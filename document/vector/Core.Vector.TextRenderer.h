#pragma once
// Measures and draws one line of text with a glyph cache of the font engine on the base
// renderer. Text is taken as UTF-16 code units, each a code of its own for the cache; codes
// below 32 have no glyph. Advances, kerning and bounds are font units times the cache's Scale.

#include "document/fonts/Core.FontEngine.Cache.h"
#include "document/vector/Core.Vector.BaseRenderer.h"

#include <QString>

#include <memory>
#include <vector>

enum class TAggTextAlignmentHorizontal : uint8_t { tahLeft, tahRight, tahCenter };
enum class TAggTextAlignmentVertical : uint8_t { tavTop, tavBottom, tavCenter };

struct TTextCharacterWidths {
  float Prefix = 0;  // up to and including the code unit
  float Alone = 0;   // the code unit by itself
  friend bool operator==(const TTextCharacterWidths&, const TTextCharacterWidths&) = default;
};

class TVectorTextRenderer : public TVectorBaseRenderer {
public:
  TVectorTextRenderer() = default;
  explicit TVectorTextRenderer(std::shared_ptr<TFontEngineCache> font) : FFont(std::move(font)) {}

  // The pen's travel over the text: 0 without a valid font.
  float TextWidth(const QString& text);
  // Entry k holds TextWidth of the first k + 1 code units and of code unit k alone, all from
  // one walk over the text.
  std::vector<TTextCharacterWidths> CharacterWidths(const QString& text);
  // From the lowest to the highest point of the glyphs' bounds: 0 without a valid font.
  float TextHeight(const QString& text);
  // Draws at pos (with tavBottom pos.y is the baseline) in FontColor, with strike-out and
  // underline. Nothing without a valid font or while detached.
  void RenderText(const TFloatPoint& pos, const QString& text);

  const std::shared_ptr<TFontEngineCache>& Font() const { return FFont; }
  void SetFont(std::shared_ptr<TFontEngineCache> value) { FFont = std::move(value); }
  TAggTextAlignmentHorizontal TextAlignmentHorizontal() const { return FTextAlignX; }
  void SetTextAlignmentHorizontal(TAggTextAlignmentHorizontal value) { FTextAlignX = value; }
  TAggTextAlignmentVertical TextAlignmentVertical() const { return FTextAlignY; }
  void SetTextAlignmentVertical(TAggTextAlignmentVertical value) { FTextAlignY = value; }
  TColorRGBA8 FontColor() const { return FFontColor; }
  void SetFontColor(TColorRGBA8 value) { FFontColor = value; }
  bool FontAntiAlias() const { return FAntiAlias; }
  void SetFontAntiAlias(bool value) { FAntiAlias = value; }
  bool FontStrikeOut() const { return FFontStrikeOut; }
  void SetFontStrikeOut(bool value) { FFontStrikeOut = value; }
  bool FontUnderline() const { return FFontUnderline; }
  void SetFontUnderline(bool value) { FFontUnderline = value; }
  bool FontKerning() const { return FFontKerning; }
  void SetFontKerning(bool value) { FFontKerning = value; }
  int32_t FontTracking() const { return FFontTracking; }
  void SetFontTracking(int32_t value) { FFontTracking = value; }

private:
  bool HasFont() const { return FFont && FFont->IsValid(); }
  // The glyph of a code, or null for a control code or a code the font cannot give.
  pGlyphInfo Glyph(uint16_t code) const;
  // The glyph of each code unit of text, null where there is none.
  std::vector<pGlyphInfo> Glyphs(const QString& text) const;
  // Walks the glyphs with kerning and tracking; visit(glyph, pen x) for each; answers the
  // pen's position after the last advance, without tracking after the last code. step(i, pen,
  // glyph) follows each code i (glyph null for a code without one) with the pen as a walk over
  // codes 0 .. i would end.
  template <class Visit, class Step>
  double Walk(const QString& text, double start, Visit visit, Step step) const;
  template <class Visit>
  double Walk(const QString& text, double start, Visit visit) const {
    return Walk(text, start, visit, [](qsizetype, double, const TGlyphInfo*) {});
  }
  void FillBar(double x1, double y1, double x2, double y2);

  std::shared_ptr<TFontEngineCache> FFont;
  TAggTextAlignmentHorizontal FTextAlignX = TAggTextAlignmentHorizontal::tahLeft;
  TAggTextAlignmentVertical FTextAlignY = TAggTextAlignmentVertical::tavBottom;
  TColorRGBA8 FFontColor{0, 0, 0, 255};
  bool FFontStrikeOut = false;
  bool FFontUnderline = false;
  bool FFontKerning = false;
  int32_t FFontTracking = 0;
};
