/*
 * Holds the arithmetic behind the save dialogs, free of widgets. Names are trimmed and font
 * measurements become layout units. For image stamps, one rounded-up cell size serves both the
 * warning and the overlay, so the drawn grid agrees with the warning.
 */
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>

// Control characters go along with spaces, inner ones stay, and a text of nothing else becomes
// empty.
QString TrimPresetName(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first).unicode() <= 32)
    ++first;
  while (last > first && text.at(last - 1).unicode() <= 32)
    --last;
  return text.mid(first, last - first);
}

TSaveDialogUnits TSaveDialogUnits::FromLetters(double lettersWidth, double lettersHeight) {
  // The width is averaged over the 52 letters of SaveDialogMeasureText: 364 pixels give 7.
  return {RoundToInt32(double(RoundToInt32(lettersWidth)) / 52.0), RoundToInt32(lettersHeight)};
}

QString SaveDialogMeasureText() {
  return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

int32_t TImagestampSplit::SegmentWidth(int32_t width) const {
  // Rounding up lets the cells cover the whole width: 100 pixels in 3 columns give 34, leaving a
  // last cell of 32. Fewer than one column counts as one.
  return CeilToInt32(float(width) / float(std::max(1, Columns)));
}

int32_t TImagestampSplit::SegmentHeight(int32_t height) const {
  return CeilToInt32(float(height) / float(std::max(1, Rows)));
}

bool TImagestampSplit::ShowsWarning(int32_t width, int32_t height) const {
  const int32_t sw = SegmentWidth(width), sh = SegmentHeight(height);
  // A zero size gives a zero segment, which must not reach the remainder.
  return (sw > 0 && width % sw != 0) || (sh > 0 && height % sh != 0);
}

void DrawImagestampOverlay(std::span<uint8_t> bgra, int32_t width, int32_t height, const TImagestampSplit& split,
                           uint32_t gridColor) {
  if (width <= 0 || height <= 0 || bgra.size() < size_t(width) * size_t(height) * 4)
    return;
  const int32_t columns = std::max(1, split.Columns), rows = std::max(1, split.Rows);
  const int32_t cx = std::max(1, split.SegmentWidth(width)), cy = std::max(1, split.SegmentHeight(height));
  auto pixel = [&](int32_t x, int32_t y) { return bgra.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; };
  for (int32_t row = 0; row < rows; ++row)
    for (int32_t column = 0; column < columns; ++column) {
      // Cells count row by row: with 4 columns, 2 rows and 5 elements, the last three cells are
      // shaded.
      if (int64_t(row) * columns + column < split.Elements)
        continue;
      const int32_t x0 = column * cx, y0 = row * cy;
      const int32_t x1 = std::min(width, x0 + cx), y1 = std::min(height, y0 + cy);
      for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
          uint8_t* p = pixel(x, y);
          if (p[3] > 0) {
            for (int32_t c = 0; c < 3; ++c)
              p[c] = uint8_t(std::max(0, p[c] - 64));
          } else {
            // Fully transparent pixels have no colour to darken, so they become faint black.
            p[0] = p[1] = p[2] = 0;
            p[3] = 0x40;
          }
        }
    }
  // Lowest byte first, matching the BGRA order of the pixels. The grid comes after the shading so
  // that its lines keep their colour.
  const uint8_t grid[4] = {uint8_t(gridColor), uint8_t(gridColor >> 8), uint8_t(gridColor >> 16),
                           uint8_t(gridColor >> 24)};
  auto put = [&](int32_t x, int32_t y) {
    // Rounded-up cells can put a line past the edge: 5 pixels in 4 columns place the third line at
    // 6, which is skipped.
    if (x >= 0 && y >= 0 && x < width && y < height)
      std::copy(grid, grid + 4, pixel(x, y));
  };
  for (int32_t x = 0; x < width; ++x) {
    put(x, 0);
    put(x, height - 1);
  }
  for (int32_t y = 0; y < height; ++y) {
    put(0, y);
    put(width - 1, y);
  }
  for (int32_t k = 1; k < columns; ++k)
    for (int32_t y = 0; y < height; ++y)
      put(k * cx, y);
  for (int32_t k = 1; k < rows; ++k)
    for (int32_t x = 0; x < width; ++x)
      put(x, k * cy);
}
