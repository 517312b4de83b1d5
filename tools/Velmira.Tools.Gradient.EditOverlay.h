#pragma once
// The edited gradient line: which end handle a press hits, and how dragging one moves that end.
// The geometry is pure functions, shared with the view layer that draws the line and the
// handles; TGradientToolEditOverlay keeps the line and the drag and drives the view through its
// handle. Screen coordinates are the view's viewport pixels, turn included. Main thread only.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Gradient.EditOverlayHandle.h"

#include <cstdint>
#include <memory>

enum class TGradientOverlayDragState : uint8_t { None, Start, Stop };

// Half the side of a handle square, in screen pixels.
inline constexpr int32_t GradientHandleSize = 3;

// What a press at (x, y) hits of the line drawn from screen point a to b: the start handle when
// it lies within handleSize + 1 pixels of a (left and top inclusive), else the stop handle
// tested the same way at b, else nothing.
TGradientOverlayDragState GradientDragStateAt(TPoint a, TPoint b, int32_t handleSize, int32_t x, int32_t y);
// The screen area that shows the line from a to b with its handles: their bounding box grown by
// 2 x handleSize on every side and by one more pixel to the right and bottom.
TRect GradientLineArea(TPoint a, TPoint b, int32_t handleSize);

class TGradientToolEditOverlay {
public:
  explicit TGradientToolEditOverlay(std::unique_ptr<IGradientToolOverlayView> view);

  // Shows the line (document pixels, start at Left/Top) from now on; repaint to see it.
  void SetLocation(const TRect& location);
  const TRect& Location() const { return FLocation; }
  int32_t HandleSize() const { return FHandleSize; }
  TGradientOverlayDragState GetDragState(int32_t x, int32_t y) const;
  // The whole viewport.
  void Repaint();

  // A left press on a handle starts a drag; the others only track the state.
  void MouseDown(TMouseButton button, int32_t x, int32_t y);
  // During a drag, moves the dragged end and repaints the old and the new line; else tracks the
  // hovered state.
  void MouseMove(int32_t x, int32_t y);
  void MouseUp() { FIsDragging = false; }

  bool IsDragging() const { return FIsDragging; }
  TGradientOverlayDragState DragState() const { return FDragState; }

private:
  std::unique_ptr<IGradientToolOverlayView> FView;
  int32_t FHandleSize = GradientHandleSize;
  TRect FLocation;
  bool FIsDragging = false;
  TGradientOverlayDragState FDragState = TGradientOverlayDragState::None;
  TPoint FOriginalStartPos;
  TPoint FOriginalMousePos;
  // The area repainted by the previous drag step, screen pixels.
  TRect FLastALoc;
};
