/*
 * Loads glyph outlines from a face on demand, scales and flips them to pixels, and keeps them for
 * later lookups. A lookup tries the direct table for low codes, then a binary search in the list,
 * and only then asks the font. The public methods defined here take FLock and the private helpers
 * expect it held; the mutex is not recursive, so a helper must not call back into a locking
 * method.
 */
#include "document/fonts/Core.FontEngine.Cache.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double MinPointDistance = 0.25;  // pixels
}

TFontEngineCache::TFontEngineCache(std::shared_ptr<TFontEngineFont> font, double fontHeight) {
  SetFont(std::move(font), fontHeight);
}

TFontEngineCache::~TFontEngineCache() = default;

bool TFontEngineCache::IsValidLocked() const { return FFont && FFont->IsValid(); }

bool TFontEngineCache::IsValid() const {
  std::lock_guard lock(FLock);
  return IsValidLocked();
}

double TFontEngineCache::Scale() const {
  std::lock_guard lock(FLock);
  return FScale;
}

double TFontEngineCache::FontHeight() const {
  std::lock_guard lock(FLock);
  return FFontHeight;
}

int32_t TFontEngineCache::Count() const {
  std::lock_guard lock(FLock);
  return int32_t(FGlyphInfo.size());
}

void TFontEngineCache::UpdateScale() {
  const int32_t unitsPerEm = IsValidLocked() ? FFont->FontInfo().UnitsPerEm : 0;
  // A height of 24 with 2048 units per em gives 0.01171875, so an advance of 1024 units is 12
  // pixels. Without a valid face or a positive height the scale is 1, which also avoids dividing
  // by zero.
  FScale = unitsPerEm > 0 && FFontHeight > 0 ? FFontHeight / unitsPerEm : 1.0;
}

void TFontEngineCache::SetFont(std::shared_ptr<TFontEngineFont> font, double fontHeight) {
  std::lock_guard lock(FLock);
  if (font == FFont && fontHeight == FFontHeight)
    return;
  if (FFont)
    ClearLocked();
  FFont = std::move(font);
  FFontHeight = fontHeight;
  UpdateScale();
}

void TFontEngineCache::SetFontHeight(double value) {
  std::lock_guard lock(FLock);
  if (value == FFontHeight)
    return;
  FFontHeight = std::fabs(value);
  ClearLocked();
  UpdateScale();
}

void TFontEngineCache::Clear() {
  std::lock_guard lock(FLock);
  ClearLocked();
}

void TFontEngineCache::ClearLocked() {
  FGlyphInfo.clear();
  // The table shares its glyphs with the list, so both must be emptied together or old outlines
  // would still be found.
  FLatin.fill(nullptr);
  FSorted = false;
}

std::vector<pGlyphInfo>::iterator TFontEngineCache::Find(uint16_t ordinal) {
  // Sorting waits until a search needs it. Any later AddGlyph invalidates the iterator returned
  // here.
  if (!FSorted) {
    std::sort(FGlyphInfo.begin(), FGlyphInfo.end(),
              [](const pGlyphInfo& a, const pGlyphInfo& b) { return a->Unicode < b->Unicode; });
    FSorted = true;
  }
  return std::lower_bound(FGlyphInfo.begin(), FGlyphInfo.end(), ordinal,
                          [](const pGlyphInfo& g, uint16_t code) { return g->Unicode < code; });
}

// Call only with a valid face and after Find has missed, since nothing here checks for a
// duplicate.
pGlyphInfo TFontEngineCache::AddGlyph(uint16_t ordinal) {
  auto glyph = std::make_shared<TGlyphInfo>();
  glyph->Unicode = ordinal;
  // A failure is not remembered, so the next request for this code asks the font again.
  if (!FFont->GetGlyphInfo(ordinal, glyph->Contours, glyph->Metrics))
    return nullptr;
  // Scaling comes first because the minimum distance is in pixels, not font units.
  if (FFontHeight > 0)
    glyph->Contours = StripNearDuplicates(ScalePaths(glyph->Contours, FScale, FScale), MinPointDistance, true);
  if (FFlipVert)
    for (TPathD& path : glyph->Contours)
      for (TPointD& pt : path)
        pt.Y = -pt.Y;
  FGlyphInfo.push_back(glyph);
  FSorted = false;
  return glyph;
}

void TFontEngineCache::PreloadGlyphs(const std::vector<uint16_t>& ordinals) {
  std::lock_guard lock(FLock);
  if (!IsValidLocked())
    return;
  for (uint16_t ordinal : ordinals) {
    if (ordinal < 32)
      continue;
    const auto it = Find(ordinal);
    if (it == FGlyphInfo.end() || (*it)->Unicode != ordinal)
      AddGlyph(ordinal);
  }
}

std::vector<pGlyphInfo> TFontEngineCache::GetGlyphs(std::span<const char16_t> codes) {
  std::vector<pGlyphInfo> glyphs(codes.size());
  std::lock_guard lock(FLock);
  if (!IsValidLocked())
    return glyphs;
  // Skipped and failed codes keep their null entry, so glyphs[i] belongs to codes[i].
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] >= 32)
      glyphs[i] = LookupLocked(codes[i]);
  }
  return glyphs;
}

pGlyphInfo TFontEngineCache::LookupLocked(uint16_t ordinal) {
  if (ordinal < FLatin.size() && FLatin[ordinal])
    return FLatin[ordinal];
  const auto it = Find(ordinal);
  pGlyphInfo glyph = it != FGlyphInfo.end() && (*it)->Unicode == ordinal ? *it : AddGlyph(ordinal);
  if (ordinal < FLatin.size())
    FLatin[ordinal] = glyph;
  return glyph;
}

pGlyphInfo TFontEngineCache::GetGlyph(uint16_t ordinal) {
  std::lock_guard lock(FLock);
  if (!IsValidLocked())
    return nullptr;
  return LookupLocked(ordinal);
}
