#pragma once
// The view tools as the document windows drive them: zooming and turning the active
// document's view.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class IZoomTool {
public:
  virtual ~IZoomTool() = default;
  // scale: 1 = 100 %.
  virtual void ZoomTo(float scale) = 0;
  // One step in or out, keeping the document point scrollPos under the mouse cursor.
  virtual void ZoomIn(TPoint scrollPos) = 0;
  virtual void ZoomOut(TPoint scrollPos) = 0;
};

class IRotateViewTool {
public:
  virtual ~IRotateViewTool() = default;
  // angle in whole degrees, 0 .. 359.
  virtual void RotateTo(int32_t angle) = 0;
};
