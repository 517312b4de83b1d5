/*
 * Turns the part of a transformation box under the pointer, and its direction, into a cursor. The
 * overlay supplies state and direction, TransformCursorFor looks them up in one table per kind of
 * handle, and Get remembers the answer for the length of a drag. The tables are indexed by the
 * direction's ordinal, so their order must follow that enum.
 */
#include "tools/Velmira.Tools.Transform.Cursor.h"

#include "tools/Velmira.Tools.Transform.Geometry.h"

#include <array>

namespace {

using TTfCursor = TCustomCursor;

// By direction, Unknown first.
constexpr std::array<TTfCursor, 9> TransformSizeCursors{TTfCursor::No,
                                                TTfCursor::TransformToolMoveTop,
                                                TTfCursor::TransformToolMoveTopRight,
                                                TTfCursor::TransformToolMoveLeft,
                                                TTfCursor::TransformToolMoveTopLeft,
                                                TTfCursor::TransformToolMoveTop,
                                                TTfCursor::TransformToolMoveTopRight,
                                                TTfCursor::TransformToolMoveLeft,
                                                TTfCursor::TransformToolMoveTopLeft};
// Shear handles sit on the four edges, so the diagonal entries hold No. Opposite directions, four
// entries apart, share a cursor here and in the size table.
constexpr std::array<TTfCursor, 9> TransformShearCursors{TTfCursor::No, TTfCursor::TransformToolSheerLeft, TTfCursor::No,
                                                 TTfCursor::TransformToolSheerTop, TTfCursor::No, TTfCursor::TransformToolSheerLeft,
                                                 TTfCursor::No, TTfCursor::TransformToolSheerTop, TTfCursor::No};
// Here all eight directions have a cursor of their own.
constexpr std::array<TTfCursor, 9> TransformRotateCursors{TTfCursor::No,
                                                  TTfCursor::TransformToolRotateLeftRight,
                                                  TTfCursor::TransformToolRotateLeftBottom,
                                                  TTfCursor::TransformToolRotateTopBottom,
                                                  TTfCursor::TransformToolRotateTopLeft,
                                                  TTfCursor::TransformToolRotateRightLeft,
                                                  TTfCursor::TransformToolRotateRightTop,
                                                  TTfCursor::TransformToolRotateBottomTop,
                                                  TTfCursor::TransformToolRotateBottomRight};

}  // namespace

TCustomCursor TransformCursorFor(TTransformOverlayDragState state, TTransformOverlayDirection direction) {
  const size_t d = size_t(direction);
  // One check covers the three tables because they have the same length. It comes first, so a
  // direction out of range gives No even for a move.
  if (d >= TransformSizeCursors.size())
    return TTfCursor::No;
  if (state == TTransformOverlayDragState::Move || state == TTransformOverlayDragState::PivotMove)
    return TTfCursor::MoveToolCross;
  if (IsTransformSizeState(state))
    return TransformSizeCursors[d];
  if (IsTransformShearState(state))
    return TransformShearCursors[d];
  if (state == TTransformOverlayDragState::Rotate)
    return TransformRotateCursors[d];
  return TTfCursor::No;
}

TCustomCursor TLayerTransformToolCursor::Get(const TToolMouseEventData& data, TTransformToolOverlayBase& overlay) {
  // During a drag the pointer may leave the handle it grabbed; a new lookup would make the cursor
  // flicker.
  if (overlay.Dragging())
    return FLastCursor;
  const TPoint p = data.DocumentPos;
  // The state is needed first, since the direction is worked out for that state.
  const TTransformOverlayDragState state = overlay.GetDragState(p.X, p.Y, data.Shift);
  FLastCursor = TransformCursorFor(state, overlay.GetDirection(p.X, p.Y, TransformAxisTolerance, state));
  return FLastCursor;
}
