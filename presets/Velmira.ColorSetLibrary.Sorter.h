#pragma once
// Sorts swatches by a key of their HSL form. Descending keeps swatches of equal keys in their
// previous order; ascending is the reverse of that order, so equal keys come out reversed.

#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <vector>

class TColorSetSorter {
public:
  // Works on the list in place; it is not owned.
  explicit TColorSetSorter(std::vector<TColorRGB8>& swatches);

  void Sort(TColorSetSortOrder order, bool dsc);

  // The key a swatch sorts by: hue in degrees, saturation or lightness in 0..1.
  static float Key(TColorSetSortOrder order, TColorRGB8 swatch);

private:
  void ReverseSwatches();

  std::vector<TColorRGB8>& FSwatches;
};
