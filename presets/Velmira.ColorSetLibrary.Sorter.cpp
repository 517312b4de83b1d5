/*
 * Sorts a swatch list by one HSL component. The keys are computed first, the pairs are sorted in
 * descending order, and the colours are copied back; ascending order is made by reversing that
 * result.
 */
#include "presets/Velmira.ColorSetLibrary.Sorter.h"

#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>

TColorSetSorter::TColorSetSorter(std::vector<TColorRGB8>& swatches) : FSwatches(swatches) {}

float TColorSetSorter::Key(TColorSetSortOrder order, TColorRGB8 swatch) {
  const TColorHSL hsl = RGB8ToHSL(swatch);
  switch (order) {
  case TColorSetSortOrder::Hue: return hsl.H * 360.0f;
  case TColorSetSortOrder::Saturation: return hsl.S;
  case TColorSetSortOrder::Luminance: return hsl.L;
  }
  // An order outside the enum gives every swatch the same key, so the stable sort moves nothing.
  return 0.0f;
}

void TColorSetSorter::Sort(TColorSetSortOrder order, bool dsc) {
  if (FSwatches.size() < 2)
    return;
  // Each key is computed once; the stable sort keeps equal keys in their order.
  struct TKeyed {
    float Key;
    TColorRGB8 Swatch;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(FSwatches.size());
  for (const TColorRGB8 swatch : FSwatches)
    keyed.push_back({Key(order, swatch), swatch});
  // The comparison must stay strict, as the sort requires. For A 0.5, B 0.5, C 0.9 this gives C,
  // A, B, and the ascending result is B, A, C.
  std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) { return a.Key > b.Key; });
  for (size_t i = 0; i < keyed.size(); ++i)
    FSwatches[i] = keyed[i].Swatch;
  if (!dsc)
    ReverseSwatches();
}

void TColorSetSorter::ReverseSwatches() { std::reverse(FSwatches.begin(), FSwatches.end()); }
