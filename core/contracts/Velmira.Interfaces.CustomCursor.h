#pragma once
// The cursor service contract: the program's own mouse cursor shapes and the service that
// loads the platform cursor of each.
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

// A cursor of the platform, as the cursor service identifies it.
using TPlatformCursor = uint16_t;

class ICustomCursor {
public:
  virtual ~ICustomCursor() = default;
  // The platform cursor loaded for the shape; the platform's not-allowed cursor for a shape
  // without one (No is the not-allowed cursor).
  virtual TPlatformCursor Get(TCustomCursor cursor) = 0;
};
