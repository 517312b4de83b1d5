#pragma once
// The glyphs of one open face at one pixel height: outlines scaled to pixels with y growing
// downwards (baseline at 0), kept per UTF-16 code unit until the face or height changes.
// Metrics stay in font units; multiply advances, kerning and bounds by Scale.

#include "document/fonts/Core.FontEngine.Font.h"

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct TGlyphInfo {
  uint16_t Unicode = 0;
  TPathsD Contours;  // pixels
  TGlyphMetrics Metrics;
};
// A glyph stays valid for whoever holds it, also after the cache was cleared.
using pGlyphInfo = std::shared_ptr<const TGlyphInfo>;

class TFontEngineCache {
public:
  TFontEngineCache(std::shared_ptr<TFontEngineFont> font, double fontHeight);
  ~TFontEngineCache();
  TFontEngineCache(const TFontEngineCache&) = delete;
  TFontEngineCache& operator=(const TFontEngineCache&) = delete;

  // A face is set and valid.
  bool IsValid() const;
  // Pixels per font unit.
  double Scale() const;
  double FontHeight() const;
  // Another height empties the cache and rescales; the absolute value is kept.
  void SetFontHeight(double value);
  const std::shared_ptr<TFontEngineFont>& Font() const { return FFont; }
  // Replaces face and height; nothing happens when both are the current ones.
  void SetFont(std::shared_ptr<TFontEngineFont> font, double fontHeight);

  void Clear();
  // Loads every listed code of 32 or more not yet cached.
  void PreloadGlyphs(const std::vector<uint16_t>& ordinals);
  // The glyph, loaded when needed; null for an invalid face or a glyph that cannot be read.
  pGlyphInfo GetGlyph(uint16_t ordinal);
  // The glyph of each code in order, all under one hold of the lock; null for a code below 32
  // and for a code the font cannot give.
  std::vector<pGlyphInfo> GetGlyphs(std::span<const char16_t> codes);
  // The number of glyphs held.
  int32_t Count() const;

private:
  // Guards everything below: the face's reader reuses its state, and several threads may
  // draw with one cache.
  mutable std::mutex FLock;
  std::vector<pGlyphInfo> FGlyphInfo;
  // The glyphs of the codes below 256 found so far, by code: text is mostly of them, and a
  // walk over a line looks each up again.
  std::array<pGlyphInfo, 256> FLatin;
  bool FSorted = false;
  bool FFlipVert = true;
  double FScale = 1.0;
  std::shared_ptr<TFontEngineFont> FFont;
  double FFontHeight = 0;

  void ClearLocked();
  void UpdateScale();
  bool IsValidLocked() const;
  // The position of the code in the sorted list, or where it would go.
  std::vector<pGlyphInfo>::iterator Find(uint16_t ordinal);
  pGlyphInfo AddGlyph(uint16_t ordinal);
  // The glyph of a code of 32 or more, loaded when needed.
  pGlyphInfo LookupLocked(uint16_t ordinal);
};
