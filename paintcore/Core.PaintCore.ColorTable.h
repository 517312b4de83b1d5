#pragma once
// The colours a brush with colour variation draws from at random: a ramp from the colour
// lowered by the variation through the colour to the colour raised by it, or the colours of a
// colour set or gradient.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>
#include <span>
#include <vector>

struct TPaintCoreBrushSettings;

class TPaintCoreColorTable {
public:
  void Clear() { FItems.clear(); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  // Raises EArgumentOutOfRange ("Invalid TPaintCoreColorTable index %d") outside the table.
  TColorRGB16 GetItem(int32_t index) const;
  // Variations A, B, C act on R, G, B; the table holds round(largest x 5.12) entries. Nothing
  // changes when every variation is below 1.
  void BuildRGB(const TColorRGB16& color, const TPaintCoreBrushSettings& settings);
  // The same on hue (0..360), saturation and lightness (0..1).
  void BuildHSL(const TColorHSL& color, const TPaintCoreBrushSettings& settings);
  // A copy of colors; nothing changes for an empty list.
  void BuildColors(std::span<const TColorRGB16> colors);

private:
  // Fills n entries from anchors low, mid and high: the first half from low to mid, the rest
  // from mid to high, the middle entry written by both with mid.
  template <class T, class Make>
  void BuildRamp(int32_t n, const T& low, const T& mid, const T& high, Make make);

  std::vector<TColorRGB16> FItems;
};
