#pragma once
// The pending crop's rectangle as the user edits it: where it lies on the screen, which of its
// eight handles or its inside a press hits, and how dragging a handle or the inside changes
// it. The geometry is pure functions, shared with the view layer that draws the frame, the
// handles and the shield; TCropToolEditOverlay keeps the rectangle and the drag and drives the
// view through its handle. Screen coordinates are the view's viewport pixels; the crop tool
// offers no view turn, so none is applied. Main thread only.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/ZTK.CoordXForm.h"
#include "engine/base/ZTK.Types.h"
#include "tools/crop/Velmira.Tools.Crop.EditOverlayHandle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

enum class TEditOverlayDragState : uint8_t { None, Move, SizeL, SizeT, SizeR, SizeB, SizeTL, SizeTR, SizeBL, SizeBR };

// Half the side of a handle square, in screen pixels.
inline constexpr int32_t CropHandleSize = 3;

// location mapped to the screen, each coordinate truncated from value x scale / 65536 + shift;
// an empty result grows by 1 to the right and down.
TRect CropScreenLocation(const TRect& location, const TZTKCoordXForm& mapping);
// What a press at (x, y) hits of the rectangle drawn at screen: the corner handles first, then
// the edge handles, each within handleSize + 1 pixels of its centre, then the inside.
TEditOverlayDragState CropDragStateAt(const TRect& screen, int32_t handleSize, int32_t x, int32_t y);
// The rectangle old becomes when the drag's state takes the pointer to the document point
// (dx, dy); with square, a corner changes width and height alike, by the vertical change.
// Never inverted: crossed edges swap.
TRect CropDraggedRect(const TRect& old, TEditOverlayDragState state, int32_t dx, int32_t dy, bool square);
// The centres of the eight handles of the rectangle drawn at screen: the corners, then the
// middles of top, left, right and bottom.
std::array<TPoint, 8> CropHandleCentres(const TRect& screen);
// What the shield darkens of the image drawn at image: all of it when the rectangle drawn at
// screen misses it, else the four bands around their intersection.
std::vector<TRect> CropShieldBands(const TRect& image, const TRect& screen);
// r grown by d on every side, within 32 bits.
TRect CropInflated(const TRect& r, int32_t d);

class TCropToolEditOverlay {
public:
  explicit TCropToolEditOverlay(std::unique_ptr<ICropToolEditOverlayView> view);

  // Shows the rectangle (document pixels) from now on; repaint to see it.
  void SetLocation(const TRect& location);
  const TRect& Location() const { return FLocation; }
  void SetShield(bool shield);
  bool Shield() const { return FShield; }
  TRect ScreenLocation() const;
  TEditOverlayDragState GetDragState(int32_t x, int32_t y) const;
  // The whole viewport with the shield, else the rectangle grown by the handles.
  void Repaint();

  // A left press on a handle or inside starts a drag; the others only track the state.
  void MouseDown(TMouseButton button, int32_t x, int32_t y);
  // During a drag, changes the rectangle and repaints what changed; else tracks the hovered
  // state. square: Shift is held.
  void MouseMove(bool square, int32_t x, int32_t y);
  void MouseUp() { FIsDragging = false; }

  bool IsDragging() const { return FIsDragging; }
  TEditOverlayDragState DragState() const { return FDragState; }

private:
  void Show();

  std::unique_ptr<ICropToolEditOverlayView> FView;
  int32_t FHandleSize = CropHandleSize;
  TRect FLocation;
  bool FIsDragging = false;
  TEditOverlayDragState FDragState = TEditOverlayDragState::None;
  TRect FOldLocation;
  // What this drag repainted so far, screen pixels.
  TRect FLastALoc;
  // For a move: the pointer less the rectangle's top-left corner at the press, screen pixels.
  TPoint FMouseShift;
  bool FShield = false;
};
