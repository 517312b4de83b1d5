/*
 * Files changed areas into four lists by mirror axis and computes a bounding box per axis on
 * request. Adding and reading go through the same index mapping, so both agree on where an unusual
 * axis lands.
 */
#include "tools/Velmira.Tools.Painting.Repainter.Rects.h"

#include <algorithm>

TPaintingToolRepainterRects::TPaintingToolRepainterRects() {
  for (std::vector<TRect>& list : FRects) list.reserve(Capacity);
}

void TPaintingToolRepainterRects::Clear() {
  for (std::vector<TRect>& list : FRects) list.clear();
}

std::size_t TPaintingToolRepainterRects::IndexOf(TPaintCorePaintSettingsRepaintAxis axis) {
  // Axis 1 maps to index 0 and 4 to 3; 0, 5 or 255 also give 0, keeping the array access in range.
  return axis >= 1 && axis <= AxisCount ? std::size_t(axis - 1) : 0;
}

void TPaintingToolRepainterRects::Add(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area) {
  FRects[IndexOf(axis)].push_back(area);
}

const std::vector<TRect>& TPaintingToolRepainterRects::GetRects(TPaintCorePaintSettingsRepaintAxis axis) const {
  return FRects[IndexOf(axis)];
}

TRect TPaintingToolRepainterRects::GetMerged(TPaintCorePaintSettingsRepaintAxis axis) const {
  const std::vector<TRect>& list = GetRects(axis);
  if (list.empty()) return {};
  // Starting from an empty rectangle would drag the origin into the box.
  TRect merged = list.front();
  for (std::size_t i = 1; i < list.size(); ++i) merged = UnionRect(merged, list[i]);
  return merged;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}
