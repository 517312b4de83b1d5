/*
 * Answers selection questions from the document's data, turns nudge keys into offsets through one
 * table and does the tools' rectangle arithmetic. HasSelection guards the functions that read the
 * selection, so null data counts as no selection. The hit test and the outline's repaint both
 * round the selection's place with RoundRect and so work on the same whole-pixel area.
 */
#include "tools/Velmira.Tools.Helpers.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A key code and the direction of one step, with X growing to the right and Y downwards;
// NudgeOffset scales it to the step's length.
struct TNudgeStep {
  uint16_t Key;
  int32_t X, Y;
};

// Searched in this order: the arrows, then the keypad's 2, 4, 6 and 8.
constexpr std::array<TNudgeStep, 8> NudgeSteps{{
    {37, -1, 0}, {38, 0, -1}, {39, 1, 0}, {40, 0, 1}, {98, 0, 1}, {100, -1, 0}, {102, 1, 0}, {104, 0, -1},
}};

// The result points into the constant table, so it stays valid; null for a key that is not in it.
const TNudgeStep* NudgeStepOf(uint16_t key) {
  const auto found = std::find_if(NudgeSteps.begin(), NudgeSteps.end(), [key](const TNudgeStep& s) { return s.Key == key; });
  return found != NudgeSteps.end() ? &*found : nullptr;
}

}  // namespace

int32_t SelectionThreshold(TZTKColorMode mode) {
  switch (mode) {
    case TZTKColorMode::RGB8:
      return 128;
    case TZTKColorMode::RGB16:
      return 16448;
    default:
      // The largest 16-bit value: no mask pixel can exceed it, so nothing counts as selected.
      return 65535;
  }
}

bool HasSelection(const TDocumentData* data) { return data && data->Selection().IsPresent(); }

bool IsPointInSelection(const TDocumentData* data, TPoint point) {
  if (!HasSelection(data))
    return false;
  const TRect area = RoundRect(data->Selection().Location());
  // Left and top belong to the area, right and bottom do not: with Left 10 and Right 20, x from 10
  // to 19 passes.
  if (point.X < area.Left || point.X >= area.Right || point.Y < area.Top || point.Y >= area.Bottom)
    return false;
  TZTKBitmap& mask = data->Selection().Mask();
  uint16_t value = 0;
  uint8_t narrow = 0;
  // The variable handed to GetPixel must match the pixel's size: two-byte masks write to value,
  // others to narrow.
  const bool wide = mask.Bpp() == 2;
  const TZTKBitmapHelper helper(mask);
  // Mask coordinates count from the area's corner: x 15 with Left 10 reads column 5. The 64-bit
  // difference cannot overflow.
  const int64_t x = int64_t(point.X) - area.Left, y = int64_t(point.Y) - area.Top;
  // A pixel that cannot be read counts as not selected.
  if (!helper.GetPixel(int32_t(x), int32_t(y), wide ? static_cast<void*>(&value) : &narrow))
    return false;
  return int32_t(wide ? value : narrow) > SelectionThreshold(mask.ColorMode());
}

void SetSelectionMarchingAnts(IDocument* document, bool visible, TZTKSelectionAddMode mode) {
  if (!document || !document->Data() || mode != TZTKSelectionAddMode::Normal)
    return;
  document->Select(visible ? TDocumentSelectOption::Show : TDocumentSelectOption::Hide);
  const TDocumentData* data = document->Data();
  if (visible || !HasSelection(data))
    return;
  const TRect area = RoundRect(data->Selection().Location());
  // Added in 64 bits and clamped, so an edge at the 32-bit limit stays there instead of wrapping.
  // An area from 10 to 20 is repainted from 9 to 21.
  const auto grown = [](int32_t v, int32_t by) {
    return int32_t(std::clamp<int64_t>(int64_t(v) + by, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
  };
  document->Update({grown(area.Left, -1), grown(area.Top, -1), grown(area.Right, 1), grown(area.Bottom, 1)},
                   TDocumentUpdateOption::Repaint);
}

bool IsNudgeKey(const TToolKeyboardEventData& data) {
  // Compared as a whole set, so Shift together with another modifier is no nudge.
  const bool plain = data.Shift.IsEmpty() || data.Shift == TShiftState{TShiftStateFlag::Shift};
  return plain && NudgeStepOf(data.Key) != nullptr;
}

// Changes offset in place and returns a copy of it. Only Shift is looked at here, so other
// modifiers must be ruled out with IsNudgeKey first. With Shift and key 37, (3, 4) becomes (-7,
// 4).
TPoint NudgeOffset(TPoint& offset, const TToolKeyboardEventData& data) {
  if (const TNudgeStep* step = NudgeStepOf(data.Key)) {
    const int32_t length = data.Shift.Contains(TShiftStateFlag::Shift) ? 10 : 1;
    offset.X += step->X * length;
    offset.Y += step->Y * length;
  }
  return offset;
}

void ClipRectToDocument(IDocument& document, TRect& rect) {
  const TDocumentData* data = document.Data();
  if (!data)
    return;
  // The sides are put in order before clipping: in a 40 by 30 document, left 50, top 20, right
  // -10, bottom 5 becomes -10, 5, 50, 20 and is then clipped to 0, 5, 40, 20.
  TRect r{std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
          std::max(rect.Top, rect.Bottom)};
  r = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, data->Width()), std::min(r.Bottom, data->Height())};
  // Only crossed sides mean nothing is left: at width 40, a rectangle from 50 to 60 gives left 50
  // and right 40. One that starts exactly at 40 keeps its place with zero width.
  rect = r.Right < r.Left || r.Bottom < r.Top ? TRect{} : r;
}

TRect PointsBoundingRect(const std::vector<TPoint>& points) {
  if (points.size() < 2)
    return {};
  // Starts inside out, so that the first point replaces the starting values.
  TRect r{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), -std::numeric_limits<int32_t>::max(),
          -std::numeric_limits<int32_t>::max()};
  for (const TPoint& p : points) {
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  // Right and bottom are the largest coordinates themselves, not one past them: (2, 3) and (7, 5)
  // give 2, 3, 7, 5.
  return r;
}
