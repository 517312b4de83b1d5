/*
 * Sets up the view's turn and measures how far a turned, scaled picture outgrows its unturned
 * size. Both transformation builders discard what the caller's object held.
 */
#include "view/ZTK.ViewRotation.h"

#include "engine/base/ZTK.Rounding.h"

int32_t NormalizeViewAngle(int32_t value) {
  // The remainder keeps the sign of value: -450 gives -90, not 270.
  return value % 360;
}

void BuildTurn(TZTKAffineTransformation& transformation, float width, float height, TFloatPoint centre, float angle) {
  transformation.Clear();
  transformation.SetSrcRect({0, 0, width, height});
  // Moves centre to the origin first, so that the rotation leaves that point in place.
  transformation.Translate(-centre.X, -centre.Y);
  transformation.Rotate(0, 0, angle);
  transformation.Translate(centre.X, centre.Y);
  transformation.PrepareTransform();
}

TPoint RotationOversize(TZTKAffineTransformation& transformation, int32_t width, int32_t height, float scale,
                        int32_t angle) {
  // This return leaves transformation untouched, neither cleared nor prepared.
  if (angle == 0 || angle == 180 || angle == 360) {
    return {0, 0};
  }
  const float w = float(width), h = float(height);
  transformation.Clear();
  transformation.SetSrcRect({0, 0, w, h});
  transformation.Translate(-w / 2, -h / 2);
  transformation.Rotate(0, 0, float(angle));
  transformation.Translate(w / 2, h / 2);
  transformation.Scale(scale, scale);
  transformation.PrepareTransform();
  const TRect bounds = transformation.GetTransformedBounds();
  const int64_t growX = int64_t(bounds.Width()) - RoundToInt32(double(w) * scale);
  const int64_t growY = int64_t(bounds.Height()) - RoundToInt32(double(h) * scale);
  // Half the growth per axis, negative where the turn shrinks it: 400 x 200 at 90 degrees and
  // scale 1 gives about -100 and 100.
  return {int32_t(growX / 2), int32_t(growY / 2)};
}
