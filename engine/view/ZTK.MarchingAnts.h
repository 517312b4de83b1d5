#pragma once
// The marching ants: the outline of a document's selection drawn over the view as a dashed
// black-and-white line whose dashes move one step every 200 ms.

#include "engine/view/ZTK.OverlayView.h"
#include "engine/view/ZTK.SelectionOutline.h"

#include <functional>

#include <cstdint>
#include <vector>

// One outline segment in control pixels, relative to the scaled top-left corner of the
// selection's location.
struct TZTKMarchingAntsPoint {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TZTKMarchingAntsPoint&, const TZTKMarchingAntsPoint&) = default;
};
using TZTKMarchingAntsPoints = std::vector<TZTKMarchingAntsPoint>;

// Dash phases in one cycle.
inline constexpr int32_t ZTKMarchingAntsPhases = 8;
inline constexpr uint32_t ZTKMarchingAntsWhite = 0xFFFFFFFF;
inline constexpr uint32_t ZTKMarchingAntsBlack = 0xFF000000;

// The colour of outline pixel (x, y) for an outline whose origin is (originX, originY):
// diagonal stripes four pixels wide and eight apart, moved one pixel along the diagonal by
// every phase step.
uint32_t MarchingAntsColor(int32_t x, int32_t y, int32_t originX, int32_t originY, int32_t phase);

// The segments at a scale: every coordinate times scale, floored, in single precision.
TZTKMarchingAntsPoints ScaleOutline(const TBoundSegs& segments, float scale);

// Where the outline points land in control pixels: moved by Origin, or, with Transform set
// (a selection being transformed), mapped through it and moved by Offset. The dashes are
// phased from Origin.
struct TZTKAntsPlacement {
  TPoint Origin;
  TPoint Offset;
  std::function<TPoint(TPoint)> Transform;

  TPoint Place(int32_t x, int32_t y) const;
};

// Draws the outline into view's buffer within clip, closed at every corner, in the dashes of
// phase. In a turned view the segments are turned first and then clipped, so that the parts of
// a turned outline that leave the unturned image's rectangle still show.
void DrawAntsOutline(const TZTKOverlayView& view, const TZTKMarchingAntsPoints& points,
                     const TZTKAntsPlacement& placement, int32_t phase, const TRect& clip);
