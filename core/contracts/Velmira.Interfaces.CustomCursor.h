#pragma once
// The cursor service contract: the program's own named mouse cursors and the service that
// loads them.
// The shapes' ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TCustomCursor : uint8_t {
  No, HandTool, ZoomToolOut, ZoomToolIn, BrushToolBrush, PaintingPixel, Arrow, CrossHair, MoveToolCross,
  MoveToolHorizontal, MoveToolVertical, MoveToolCut, Cross, DropperTool, RotateViewTool, HandDrag,
  SelectionToolNormal, SelectionToolAdd, SelectionToolSubtract, SelectionToolCut, SelectionToolMove,
  MagicWandToolNormal, MagicWandToolAdd, MagicWandToolSubtract, MagicWandToolCut, LassoToolNormal, LassoToolAdd,
  LassoToolSubtract, LassoToolCut, PolygonLassoToolNormal, PolygonLassoToolAdd, PolygonLassoToolSubtract,
  PolygonLassoToolCut, PolygonLassoToolClose, CropTool, TransformToolMoveTop, TransformToolMoveLeft,
  TransformToolMoveTopLeft, TransformToolMoveTopRight, PaintBucketTool, PerspectiveGridTool, ShapeToolLine,
  ShapeToolRect, ShapeToolRoundRect, ShapeToolEllipse, ShapeToolPolygon, ShapeToolCustom, GradientTool,
  TextToolNew, TextToolEdit, TransformToolSheerLeft, TransformToolSheerTop, TransformToolRotateLeftRight,
  TransformToolRotateLeftBottom, TransformToolRotateTopBottom, TransformToolRotateTopLeft,
  TransformToolRotateRightLeft, TransformToolRotateRightTop, TransformToolRotateBottomTop,
  TransformToolRotateBottomRight, EraserTool, StampToolPaint, StampToolSource, HandScrub, ToolPixel
};

inline constexpr int32_t CustomCursorCount = int32_t(TCustomCursor::ToolPixel) + 1;

// A cursor number: 0 and below the standard cursors, 1, 2, 3 ... those the cursor service
// added (see ui/controls/OVT.FMX.Cursor.h).
using TCursor = int32_t;

class ICustomCursor {
public:
  virtual ~ICustomCursor();
  // Loads every named cursor; once only: a second call raises EInvalidOperation.
  virtual void Initialize() = 0;
  // The cursor number of a named cursor; crNo before Initialize or when its image failed.
  virtual TCursor Get(TCustomCursor cursor) const = 0;
};
