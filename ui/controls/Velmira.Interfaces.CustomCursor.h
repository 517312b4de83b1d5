#pragma once
// The program's 65 named cursors, loaded once into the cursor service and handed out by name.

#include "ui/controls/OVT.FMX.Cursor.h"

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
constexpr int CustomCursorCount = static_cast<int>(TCustomCursor::ToolPixel) + 1;

class ICustomCursor {
public:
  virtual ~ICustomCursor();
  // Loads every named cursor; once only: a second call raises EInvalidOperation.
  virtual void Initialize() = 0;
  // The cursor number of a named cursor; crNo before Initialize or when its image failed.
  virtual TCursor Get(TCustomCursor cursor) const = 0;
};
