#pragma once
// What the transformation boxes of the transform tools share: the options of a box, the part
// of a box a press grabs (the drag state) and the screen direction in which a handle or the
// pointer lies. N, E, S and W name the top, right, bottom and left edge of a box in its own,
// untransformed orientation.

#include "engine/base/ZTK.EnumSet.h"

#include <cstdint>

// Bit values 1, 2, 4 ... in declaration order; the set is kept in 16 bits.
enum class TTransformOverlayOption : uint8_t {
  PivotMove, CornerResize, EdgeResize, Move, Rotate, Skew, Handles, Frame, LimitFPS
};
using TTransformOverlayOptions = TZTKEnumSet<TTransformOverlayOption>;

enum class TTransformOverlayDragState : uint8_t {
  None, Move, PivotMove, SizeN, SizeNE, SizeE, SizeSE, SizeS, SizeSW, SizeW, SizeNW, SheerN, SheerE, SheerS, SheerW,
  Rotate
};

// Stepping a direction by k moves k places along the cycle North ... NorthWest.
enum class TTransformOverlayDirection : uint8_t {
  Unknown, North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest
};

// The options as their 16-bit value, and back (bits beyond the nine options dropped).
uint16_t TransformOptionsBits(TTransformOverlayOptions options);
TTransformOverlayOptions TransformOptionsFromBits(uint16_t bits);

bool IsTransformSizeState(TTransformOverlayDragState state);
bool IsTransformCornerState(TTransformOverlayDragState state);
bool IsTransformShearState(TTransformOverlayDragState state);
