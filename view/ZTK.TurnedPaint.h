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

struct TZTKTurnedPaintParams {
  // Prepared, with its bounds computed.
  TZTKAffineTransformation* Turn = nullptr;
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
