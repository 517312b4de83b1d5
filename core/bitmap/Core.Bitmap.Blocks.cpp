/*
 * Copies the part of a shifted rectangle that lies inside a bitmap to its matching place in a
 * packed buffer.
 */
#include "core/bitmap/Core.Bitmap.Blocks.h"

#include "engine/tiles/ZTK.TileManager.h"

void ReadMovedBlock(TZTKBitmap& bitmap, const TRect& rect, TPoint offset, TZTKBuffer& buffer) {
  const TRect want{rect.Left + offset.X, rect.Top + offset.Y, rect.Right + offset.X, rect.Bottom + offset.Y};
  const TRect r = IntersectRect(want, bitmap.BoundsRect());
  if (r.IsEmpty()) return;
  const int bpp = bitmap.Bpp();
  // Skips the clipped rows and columns: want.Left = -2 and r.Left = 0 start two pixels into the
  // row.
  uint8_t* at = buffer.Bits() + (static_cast<size_t>(r.Top - want.Top) * rect.Width() + (r.Left - want.Left)) * bpp;
  bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, at, rect.Width() * bpp);
}
