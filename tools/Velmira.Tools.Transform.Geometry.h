#pragma once
// The arithmetic of a transformation box, as pure functions the transform tools' overlays and
// the view layer share: the five values that place a box of native size W x H on the document
// (translated by minus the pivot, scaled, skewed, rotated by the angle about the origin,
// translated by the position plus the pivot; a positive angle turns counter-clockwise on the
// screen), the hit test that names the part of the box under a document point, the screen
// direction of a handle or of the pointer about the pivot, the values a drag leads to, and the
// corners and handle points in document pixels.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/ZTK.Transformation.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Transform.Types.h"

#include <array>
#include <cstdint>

// A point in double precision.
struct TTransformPoint {
  double X = 0, Y = 0;
};

struct TTransformValues {
  TFloatPoint Position;  // document pixels of the native top-left corner before turning
  TFloatPoint Scaling{1, 1};
  TFloatPoint Pivot;  // native pixels
  TFloatPoint Skew;
  float Angle = 0;  // degrees
  friend bool operator==(const TTransformValues&, const TTransformValues&) = default;
};

// What the hit test and the drags need of a box.
struct TTransformBox {
  TSize Size{1, 1};
  TTransformValues Values;
  int32_t Threshold = 8;  // screen pixels
  TTransformOverlayOptions Options;
  float Zoom = 1;  // the view's scale, 1 = 100 %
};

// The AxisTolerance the cursor chooser passes, in degrees.
inline constexpr int32_t TransformAxisTolerance = 15;

// Every value finite, both scale factors above 0 and the skew invertible: what a box and an
// apply accept.
bool IsInvertibleTransform(const TTransformValues& values);
// The forward matrix of values, prepared (its reverse mapping ready).
void BuildTransformMatrix(TZTKAffineReverseTransformation& matrix, const TTransformValues& values);
// p mapped forward, in double precision.
TTransformPoint TransformForward(const TTransformValues& values, double x, double y);

// The grab tolerance on one axis in native pixels: Round(threshold / scale x (1 / zoom)), 0 for
// a scale of 0.
int32_t TransformGrabTolerance(int32_t threshold, float scale, float zoom);
// What a press at the document point (x, y) grabs; matrix is the box's, prepared.
TTransformOverlayDragState TransformDragStateAt(const TTransformBox& box, const TZTKAffineReverseTransformation& matrix,
                                                int32_t x, int32_t y, TShiftState shift);
// The screen direction of the state's handle for a box turned by angle, or for Rotate of the
// document point (x, y) seen from pivot (document pixels); Unknown for None, Move, PivotMove.
TTransformOverlayDirection TransformDirectionOf(TTransformOverlayDragState state, float angle, TPoint pivot, int32_t x,
                                                int32_t y, int32_t axisTolerance);
// The direction stepped k places along the cycle; Unknown stays.
TTransformOverlayDirection StepTransformDirection(TTransformOverlayDirection direction, int32_t k);

// A drag from its press: the state fixed there, the values then and the press point.
struct TTransformDrag {
  TTransformOverlayDragState State = TTransformOverlayDragState::None;
  TTransformValues Old;
  TPoint Start;
};

// The values the drag gives with the pointer at the document point (x, y): current are the
// values now, pivot the pivot's document position through the current matrix. A result that
// is not invertible (a scale driven to 0 or past it, NaN) answers current unchanged.
TTransformValues TransformDragged(const TTransformDrag& drag, TSize size, const TTransformValues& current,
                                  TTransformPoint pivot, int32_t x, int32_t y, TShiftState shift);

// The four corners TL, TR, BR, BL, then the middles of the top, right, bottom and left edges,
// mapped forward in 16.16 fixed point and rounded to document pixels.
std::array<TPoint, 8> TransformBoxPoints(const TTransformValues& values, TSize size);
// The bounding box of the four corners, the right and bottom exclusive (one past the largest).
TRect TransformBoxFrame(const TTransformValues& values, TSize size);
// The document rectangle the transformed pixels of a box of size cover, computed as the engine's
// matrix bounds of the source rectangle (0, 0, W - 1, H - 1) but in double precision and 64 bits,
// so that hostile values cannot overflow; false when a value is not invertible.
struct TTransformBounds {
  int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int64_t Width() const { return Right - Left; }
  int64_t Height() const { return Bottom - Top; }
};
bool TransformCoveredBounds(const TTransformValues& values, TSize size, TTransformBounds& bounds);
