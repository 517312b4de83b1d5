#pragma once
// The turned view's paint of a document level: every viewport pixel maps back to its nearest
// level pixel through the view's turn, which is read in place from the level's tiles and
// written once into the back buffer; the squares go only under pixels that are not opaque.

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Transformation.h"
#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/ZTK.CheckerUnder.h"

#include <cstdint>

class TZTKBackBuffer;
class TZTKBitmap;

// The view's affine turn, with its fixed-point sums open to the paint that steps them.
class TZTKViewTurn : public TZTKAffineTransformation {
public:
  // The sums of destination pixel (x, y), with the rounding TransformRow adds; a source
  // pixel is the sum shifted right by 12.
  void RoundedSums(int32_t x, int32_t y, int64_t& sx, int64_t& sy) const {
    InverseSums(x, y, sx, sy);
    sx += 2047;
    sy += 2047;
  }
  // The change of the sums one pixel to the right.
  int32_t StepX() const { return FA; }
  int32_t StepY() const { return FD; }
};

struct TZTKTurnedPaintParams {
  // Prepared, with its bounds computed.
  TZTKViewTurn* Turn = nullptr;
  // The area to paint; as the tiled transform does, one more column and row are painted.
  TRect ClipRect;
  // Pixels inside the turned bounds that map outside the level.
  uint32_t ClearColor = 0;
  TZTKCheckerboard Board;
  // The level's blend onto RGBA8 at full master alpha.
  TLineCombineEvent Blend = NoLineCombine;
};

// Paints the RGBA8 straight-alpha level of full master alpha through the turn, in blocks on
// the engine's pool as mode says: the picture TransformFilledTiled gives with a fill that
// lays the squares and blends the level's pixels over them.
void PaintTurned(TZTKBackBuffer& dst, const TZTKBitmap& level, const TZTKTurnedPaintParams& params,
                 TZTKParallelMode mode);
