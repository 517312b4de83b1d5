#include "tools/Velmira.Tools.Text.Caret.h"

#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"

#include <algorithm>
#include <vector>

TTextToolCaret::TTextToolCaret(TLayerTextRenderer* renderer, TTextLayer* layer) : FRenderer(renderer), FLayer(layer) {
  Reset();
}

void TTextToolCaret::Reset() { MoveTo(0, 0); }

void TTextToolCaret::MoveTo(int32_t line, int32_t character) {
  FLine = line;
  FCharacter = character;
}

void TTextToolCaret::MoveTo(TPoint point) {
  Reset();
  if (!FRenderer || !FLayer || (point.X == 0 && point.Y == 0))
    return;
  const TRect bounds = FLayer->Bounds();
  if (point.X < bounds.Left || point.X >= bounds.Right || point.Y < bounds.Top || point.Y >= bounds.Bottom)
    return;
  if (FLayer->TextData().isEmpty())
    return;
  const int32_t line = LineAt(point.Y);
  MoveTo(line, CharacterAt(line, point.X, bounds.Left));
}

int32_t TTextToolCaret::LineAt(int32_t y) const {
  const int32_t count = int32_t(std::min<qsizetype>(FLayer->TextData().size(), INT32_MAX));
  const int32_t halfSpacing = FRenderer->LineSpacing() / 2;
  // The baselines are evenly spaced: measured once, not once per line.
  const int64_t first = LineBaseY(*FRenderer, *FLayer, 0), pitch = LineBasePitch(*FRenderer);
  // The last row of line i's band; the band starts where the previous one ended (at 0 for
  // the first line).
  const auto upper = [&](int32_t i) {
    return std::clamp<int64_t>(first + i * pitch, INT32_MIN, INT32_MAX) + halfSpacing;
  };
  if (y >= 0 && pitch >= 0) {
    // Rising bands: the first whose last row is at or below y, found by halving.
    int32_t low = 0, high = count;
    while (low < high) {
      const int32_t mid = low + (high - low) / 2;
      if (upper(mid) >= y)
        high = mid;
      else
        low = mid + 1;
    }
    return low < count ? low : std::max(count - 1, 0);
  }
  int64_t lower = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (lower <= y && y <= upper(i))
      return i;
    lower = upper(i);
  }
  return std::max(count - 1, 0);
}

int32_t TTextToolCaret::CharacterAt(int32_t line, int32_t x, int32_t boundsLeft) const {
  const QString& text = FLayer->TextData().at(line);
  const int32_t n = int32_t(std::min<qsizetype>(text.size(), INT32_MAX));
  if (n == 0)
    return 0;
  // Boundary i lies halfway into character i from the line's aligned start; the margin left
  // of the text belongs to the first character.
  const std::vector<TTextCharacterWidths> widths = FRenderer->CharacterWidths(text);
  const int64_t start = int64_t(LineBasePoint(*FRenderer, *FLayer, line, false).X) +
                        AlignmentOffsetOf(*FRenderer, widths.back().Prefix);
  int64_t from = boundsLeft;
  for (int32_t i = 0; i < n; ++i) {
    const TTextCharacterWidths& w = widths[std::size_t(i)];
    const int64_t boundary = start + CeilToInt32(w.Prefix - 0.5f * w.Alone);
    if (from <= x && x <= boundary)
      return i;
    from = start;
  }
  return n;
}

int32_t TTextToolCaret::Left() const {
  if (!FRenderer || !FLayer || FLine < 0 || FLine >= FLayer->TextData().size())
    return 0;
  const QString& text = FLayer->TextData().at(FLine);
  return RoundToInt32(FRenderer->TextWidth(text.left(std::max(FCharacter, 0))));
}
