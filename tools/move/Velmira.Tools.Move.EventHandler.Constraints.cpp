/*
 * Holds a drag to one axis through three states: off, waiting for a direction, and locked. From a
 * start at (10, 10), the pointer at (12, 11) still gives (10, 10); at (14, 11) it has gone 4
 * across and 1 down, which locks horizontally and gives (14, 10).
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Constraints.h"

#include <cstdlib>

namespace {

// How far the pointer goes before the axis is chosen.
constexpr int64_t DecisionDistance = 3;

}  // namespace

TPoint TMoveToolEventHandlerConstraints::Apply(TPoint pos, bool adjust) {
  if (!adjust) {
    FEnabled = false;
    return pos;
  }
  if (!FEnabled) {
    FEnabled = true;
    FDirection = TDirection::Unknown;
    FStartPos = pos;
    return pos;
  }
  if (FDirection == TDirection::Unknown) {
    // Widened before subtracting, so that positions far apart do not overflow.
    const int64_t dx = std::llabs(int64_t(FStartPos.X) - pos.X), dy = std::llabs(int64_t(FStartPos.Y) - pos.Y);
    if (dx < DecisionDistance && dy < DecisionDistance)
      return FStartPos;
    FDirection = dy < dx ? TDirection::Horizontal : TDirection::Vertical;
  }
  return FDirection == TDirection::Vertical ? TPoint{FStartPos.X, pos.Y} : TPoint{pos.X, FStartPos.Y};
}
