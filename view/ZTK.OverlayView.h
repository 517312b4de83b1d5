#pragma once
// What the view's own overlays read of the view they draw on: its back buffer, its mapping of
// document to control pixels, the image's rectangle, and the turn of a rotated view. The view
// fills it (TZTKCustomImage::OverlayView), so that overlays need not know the view's classes.

#include "engine/base/ZTK.Types.h"

#include <functional>

class TZTKBackBuffer;

struct TZTKOverlayView {
  TZTKBackBuffer* Buffer = nullptr;
  float Scale = 1.0f;
  float OffsetHorz = 0.0f, OffsetVert = 0.0f;
  // The image's rectangle in control pixels, as if the view were not turned.
  TRect BitmapRect;
  // Turns a control point of the unturned view onto where a turned view shows it; empty
  // while the view is not turned.
  std::function<TPoint(TPoint)> Turn;

  // Document coordinates to control pixels: v x Scale + offset, rounded.
  int32_t ControlX(double x) const;
  int32_t ControlY(double y) const;
  // The point turned when the view is turned, else as it is.
  TPoint Turned(TPoint p) const { return Turn ? Turn(p) : p; }
};

// Clips the segment p1-p2 to r, whose Right and Bottom are exclusive. Answers whether any of
// it remains; sets endCut when the end p2 was moved (left alone otherwise).
bool ClipSegment(TPoint& p1, TPoint& p2, const TRect& r, bool& endCut);
