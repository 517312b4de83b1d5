#pragma once
// The document areas a stroke changed since the last repaint, one list per mirror copy of the
// stroke (axes 1 to 4).

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"

#include <array>
#include <vector>

class TPaintingToolRepainterRects {
public:
  static constexpr int32_t AxisCount = 4;
  static constexpr std::size_t Capacity = 1000;

  // Every list starts with room for Capacity areas, so a stroke rarely grows them.
  TPaintingToolRepainterRects();
  TPaintingToolRepainterRects(const TPaintingToolRepainterRects& src) = default;
  TPaintingToolRepainterRects& operator=(const TPaintingToolRepainterRects& src) = default;

  void Clear();
  // axis 1..4; any other value is filed under 1 (255 belongs to no single copy).
  void Add(TPaintCorePaintSettingsRepaintAxis axis, const TRect& area);
  const std::vector<TRect>& GetRects(TPaintCorePaintSettingsRepaintAxis axis) const;
  // The bounding box of the axis' areas, (0, 0, 0, 0) when it has none.
  TRect GetMerged(TPaintCorePaintSettingsRepaintAxis axis) const;

  const std::array<std::vector<TRect>, AxisCount>& Rects() const { return FRects; }

private:
  static std::size_t IndexOf(TPaintCorePaintSettingsRepaintAxis axis);

  std::array<std::vector<TRect>, AxisCount> FRects;
};

// The smallest rectangle holding both; the inputs are taken as they are.
TRect UnionRect(const TRect& a, const TRect& b);
