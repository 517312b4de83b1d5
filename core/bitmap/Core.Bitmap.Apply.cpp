/*
 * Shades a colour bitmap in place by its relief, tile by tile on several threads. The checks come
 * first, then one line function is chosen for the two colour formats and run over each pair of
 * tiles.
 */
#include "core/bitmap/Core.Bitmap.Apply.h"

#include "engine/ZTK.Configuration.h"
#include "engine/ZTK.Impasto.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

bool TBitmapApply::ApplyImpasto(TZTKBitmap& pixel, TZTKBitmap& impasto, const TZTKImpasto* data,
                                const TProcessProgressEvent& onProgress) {
  // The equal sizes are what lets the loop below pair tiles by number.
  if (pixel.Empty() || impasto.Empty() || data == nullptr || pixel.Width() != impasto.Width() ||
      pixel.Height() != impasto.Height())
    return false;
  TZTKUpdateBracket update(pixel);
  TZTKTileManager& pixels = *pixel.TileManager();
  TZTKTileManager& relief = *impasto.TileManager();
  TProcessProgress progress;
  progress.OnPercentChanged = onProgress;
  progress.Init(pixels.NrTiles());
  const TLineCombineEvent light =
      LineCombineTable[CompositeIndex(impasto.ColorFormat(), pixel.ColorFormat(), TZTKBlendMode::Merge)];
  // Equal sizes give equal tile grids: the relief of a tile is the tile of the same number.
  TZTKParallel::ForEachTile(pixels, {TZTKGetTileOption::Write}, TZTKParallelMode::MultiThreaded, [&](pZTKTile tile) {
    const TZTKTileLock under(relief, pixels.FindTile(tile), {TZTKGetTileOption::Read});
    // Where the relief has no tile the colours stay as they are, but the progress step still
    // counts.
    if (under.Tile() != nullptr)
      light(under.Tile()->Data, tile->Data, uint32_t(tile->Width) * tile->Height, 0, data);
    // Called from several threads at once.
    progress.Step();
  });
  return true;
}
