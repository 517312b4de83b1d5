/*
 * Computes positions and sizes for the property bar from plain numbers, without touching a widget
 * or keeping state.
 */
#include "ui/controls/OVT.FMX.PropertyBarLayout.h"

#include "engine/base/ZTK.Rounding.h"

#include <cmath>

TOVTPropertyBarPanelGeometry PropertyBarPanelGeometry(double frameMinWidth, double frameHeight) {
  TOVTPropertyBarPanelGeometry geometry;
  geometry.Grip = QRectF(0, 2, 3, frameHeight - 4);
  geometry.Frame = QRectF(PropertyBarFrameLeft, 0, frameMinWidth, frameHeight);
  geometry.Panel = QSizeF(frameMinWidth + PropertyBarFrameLeft, frameHeight);
  return geometry;
}

// Widths 50.7, 30 and 20 with the second closed give 4, nothing and 58 (4 + 50 + 4). The sum runs
// in 64 bits and is clamped, so long rows can't overflow an int.
std::vector<std::optional<int>> PropertyBarPanelPositions(const std::vector<double>& widths,
                                                          const std::vector<bool>& closed) {
  std::vector<std::optional<int>> positions(widths.size());
  int64_t x = PropertyBarPanelLeft;
  for (size_t i = 0; i < widths.size(); ++i) {
    if (i < closed.size() && closed[i]) {
      continue;
    }
    positions[i] = static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
    x += FloorToInt32(widths[i]) + PropertyBarPanelGap;
  }
  return positions;
}

// Panels 100.5 and 50 wide give 16 + 104.5 + 54 + 4 = 178.5, rounded to 178.
QSize PropertyBarWindowSize(const std::vector<double>& openWidths) {
  double width = PropertyBarTitleBarWidth;
  for (const double panel : openWidths) {
    width += panel + PropertyBarPanelGap;
  }
  return {RoundToInt32(width + PropertyBarPanelGap), RoundToInt32(PropertyBarDockHeight)};
}

bool PropertyBarQuickAccessVisible(bool autoHide, double dockWidth, double lastPanelRight, double frameWidth) {
  // The space must exceed the frame: 100 left for a frame of 100 hides it.
  return !autoHide || dockWidth - lastPanelRight > frameWidth;
}

// The last pixel is inside: 100 by 36 at scale 1.5 draws at x 149 and y 53.
std::array<QLine, 3> PropertyBarAreaBorder(QSizeF size, double scale) {
  const int right = RoundToInt32(size.width() * scale);
  const int bottom = RoundToInt32(size.height() * scale);
  return {QLine(0, 0, 0, bottom - 1), QLine(right - 1, 0, right - 1, bottom - 1),
          QLine(0, bottom - 1, right - 1, bottom - 1)};
}
