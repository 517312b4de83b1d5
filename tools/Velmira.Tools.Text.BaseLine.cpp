/*
 * Turns the renderer's fractional metrics into whole document pixels. Horizontal starts and widths
 * round up, baselines round down, and sums run in 64 bits before being saturated to 32. The
 * baseline rectangle and the caret both build on the same base point, so they stay aligned with
 * each other.
 */
#include "tools/Velmira.Tools.Text.BaseLine.h"

#include "core/base/Core.Exception.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/Velmira.Tools.Text.Caret.h"

#include <algorithm>
#include <cmath>

namespace {

bool LineExists(const TTextLayer& layer, int32_t line) { return line >= 0 && line < layer.TextData().size(); }

}  // namespace

int32_t AlignmentOffsetOf(TLayerTextRenderer& renderer, float width) {
  return CeilToInt32(renderer.AlignmentOffset(width));
}

int32_t LineAlignmentOffset(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line) {
  // A missing line counts as empty, so the caret can stand on a line not yet typed.
  return AlignmentOffsetOf(renderer, LineExists(layer, line) ? renderer.TextWidth(layer.TextData().at(line)) : 0.0f);
}

int32_t LineBasePitch(TLayerTextRenderer& renderer) {
  // The sum is floored as a whole: a height of 14.6 and a spacing of 3 give 17.
  return FloorToInt32(renderer.TextHeight(QString()) + float(renderer.LineSpacing()));
}

int32_t LineBaseY(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line) {
  const int64_t first = FloorToInt32(layer.Location().Top + renderer.Offset() + renderer.FontHeight());
  return Saturated(first + int64_t(line) * LineBasePitch(renderer));
}

TPoint LineBasePoint(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line, bool aligned) {
  int64_t x = CeilToInt32(layer.Location().Left - float(layer.Displacement()) + renderer.Offset() * 0.5f);
  if (aligned)
    x += LineAlignmentOffset(renderer, layer, line);
  return {Saturated(x), LineBaseY(renderer, layer, line)};
}

TRect LineBaseRect(TLayerTextRenderer& renderer, const TTextLayer& layer, int32_t line) {
  // Checked first, because the base point accepts a missing line while the width below needs a
  // real one.
  if (!LineExists(layer, line))
    throw EVelmiraError(QStringLiteral("List index out of bounds (%1)").arg(line));
  const TPoint start = LineBasePoint(renderer, layer, line, true);
  const int64_t right = int64_t(start.X) + CeilToInt32(renderer.TextWidth(layer.TextData().at(line)));
  return {start.X, start.Y, Saturated(right), start.Y};
}

TRect TextToolCaretLine(TLayerTextRenderer& renderer, const TTextLayer& layer, const TTextToolCaret& caret) {
  const TPoint base = LineBasePoint(renderer, layer, caret.Line(), true);
  const int32_t left = Saturated(int64_t(base.X) + caret.Left());
  // With the baseline at 40 and both heights 14.4, top is 25.6 rounded to 26 and bottom is 40.4
  // rounded to 40.
  const int32_t top = RoundToInt32(double(base.Y) - double(renderer.TextHeight(QString())));
  const int32_t bottom = RoundToInt32(double(top) + double(renderer.TextHeight(QStringLiteral("Hy"))));
  return {left, top, left, bottom};
}
