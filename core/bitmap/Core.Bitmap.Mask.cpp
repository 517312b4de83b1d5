/*
 * Builds a gray mask of the source's size that marks the pixels close to a set of reference
 * colours, either across a rectangle or only in the region connected to a seed. The public
 * variants just fix the contiguous flag; those starting from a point first take the seed's pixel
 * as the sole reference, and all of them end in CreateFromColors. There the mask is sized and
 * cleared, the rule is settled and the limit clipped before a tile cursor is handed to one of the
 * two fills. The cursor relies on that order, because it reads the mask's format once, when it is
 * constructed.
 */
#include "core/bitmap/Core.Bitmap.Mask.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Mask.Area.h"
#include "core/bitmap/Core.Bitmap.Mask.Contiguous.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cstring>
#include <optional>

namespace {

// Source pixels and mask values addressed in place in their tiles; a tile is exchanged only
// when an access crosses into another one, which the cursor sees from the tile's column and
// row without asking the manager. Every tile taken is released with the cursor. The mask is
// Gray8 or Gray16 (PrepareMask makes no other).
class TMaskTileCursor {
public:
  // The mask is opened for reading as well as writing because the flood fill reads values back to
  // skip pixels it has already filled.
  TMaskTileCursor(TZTKBitmap& src, TZTKBitmap& mask)
      : FSrc(*src.TileManager(), src.Bpp(), {TZTKGetTileOption::Read}),
        FMask(*mask.TileManager(), BytesPerPixel(mask.ColorFormat()),
              {TZTKGetTileOption::Read, TZTKGetTileOption::Write}),
        FWideMask(mask.ColorFormat() == TZTKColorFormat::Gray16) {}

  // The address holds only until a later call crosses into another source tile, so the pixel has
  // to be valued before the cursor moves on.
  const uint8_t* Pixel(int32_t x, int32_t y) { return FSrc.At(x, y); }
  TColorGray16 MaskAt(int32_t x, int32_t y) {
    const uint8_t* p = FMask.At(x, y);
    if (!FWideMask) return *p;
    TColorGray16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  void SetMask(int32_t x, int32_t y, TColorGray16 value) {
    uint8_t* p = FMask.At(x, y);
    if (FWideMask)
      std::memcpy(p, &value, sizeof value);
    else
      *p = static_cast<uint8_t>(value);
  }

private:
  // One bitmap's tile in use.
  class TTileAccess {
  public:
    TTileAccess(TZTKTileManager& manager, int bpp, TZTKGetTileOptions options)
        : FManager(manager), FBpp(bpp), FOptions(options) {}

    // With 64-pixel tiles, (130, 70) lies in column 2, row 1, at (2, 6) inside the tile, which is
    // (6 * FTileWidth + 2) * FBpp bytes from its start.
    uint8_t* At(int32_t x, int32_t y) {
      const int32_t col = x >> ZTKTileShift, row = y >> ZTKTileShift;
      if (col != FCol || row != FRow) Take(x, y, col, row);
      return FData + (static_cast<size_t>(y & (ZTKTileSize - 1)) * FTileWidth + (x & (ZTKTileSize - 1))) * FBpp;
    }

  private:
    void Take(int32_t x, int32_t y, int32_t col, int32_t row) {
      // The old tile is released before the next is locked, so each access holds at most one tile
      // at a time.
      FLock.reset();
      FLock.emplace(FManager, FManager.GetTileNum(x, y), FOptions);
      const pZTKTile tile = FLock->Tile();
      FData = tile->Data;
      // Rows are stepped by this tile's own width, which is why it is read again at every
      // exchange.
      FTileWidth = tile->Width;
      FCol = col;
      FRow = row;
    }

    TZTKTileManager& FManager;
    int FBpp;
    TZTKGetTileOptions FOptions;
    std::optional<TZTKTileLock> FLock;
    uint8_t* FData = nullptr;
    int32_t FTileWidth = 0;
    // No pixel inside the bitmap has column or row -1, so the first access always takes a tile.
    int32_t FCol = -1, FRow = -1;
  };

  TTileAccess FSrc, FMask;
  bool FWideMask;
};

}  // namespace

// Answers the threshold in the units of the source's channels: the tolerance itself for 8-bit
// sources, its Channel8To16 entry for 16-bit ones. Clearing matters twice: pixels outside the
// limit are never written and must read 0, and the flood fill takes any non-zero mask value as
// already filled.
uint32_t TBitmapMask::PrepareMask(const TZTKBitmap& src, TZTKBitmap& mask, uint8_t tolerance) {
  TZTKBitmapHelper helper(mask);
  switch (src.ColorMode()) {
    case TZTKColorMode::RGB8:
      mask.SetSize(src.Width(), src.Height(), TZTKColorFormat::Gray8);
      helper.Clear(TColorGray8(0));
      return tolerance;
    case TZTKColorMode::RGB16:
      mask.SetSize(src.Width(), src.Height(), TZTKColorFormat::Gray16);
      helper.Clear(TColorGray16(0));
      return Channel8To16[tolerance];
    default: throw EBitmapNotImplemented(QStringLiteral("Color mode %1").arg(ColorModeName(src.ColorMode())));
  }
}

// Alpha alone is compared only if every reference is fully transparent. Alphas 0 and 0 answer
// true, and a pixel of alpha 12 then matches at tolerance 20 whatever its colour; alphas 0 and 10
// answer false, so colours are compared and fully transparent pixels get 0.
bool TBitmapMask::UseTransparency(TZTKColorFormat format, const TBitmapMaskColors& colors, bool transparency) {
  if (!transparency || !TBitmapMaskHelper::HasAlpha(format)) return false;
  const bool wide = format == TZTKColorFormat::RGBA16;
  for (const void* c : colors)
    if ((wide ? BitmapMaskDetail::Channel<uint16_t>(c, 3) : BitmapMaskDetail::Channel<uint8_t>(c, 3)) != 0) return false;
  return true;
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                          TPoint seed, const TRect& limit, uint8_t tolerance,
                                                          bool antiAlias, bool transparency, bool contiguous) {
  auto mask = std::make_unique<TZTKBitmap>();
  TBitmapMaskRule rule;
  rule.Threshold = PrepareMask(src, *mask, tolerance);
  rule.Format = src.ColorFormat();
  rule.AntiAlias = antiAlias;
  rule.HasAlpha = TBitmapMaskHelper::HasAlpha(rule.Format);
  rule.Transparency = UseTransparency(rule.Format, colors, transparency);
  // The limit must lie inside the source: pixels outside have no tiles.
  const TRect clipped = IntersectRect(limit, src.BoundsRect());
  // A limit that misses the source still yields a mask of the source's size, with every pixel 0.
  if (clipped.IsEmpty() || mask->Empty()) return mask;
  // Declared after the mask, so the cursor's tile locks are released before the bitmap is
  // destroyed if a fill throws.
  TMaskTileCursor cursor(src, *mask);
  if (contiguous)
    FillMaskContiguous(cursor, clipped, seed, colors, rule);
  else
    FillMaskArea(cursor, clipped, colors, rule);
  return mask;
}

// The seed's pixel has distance 0 to itself and so gets the full value, except when it is fully
// transparent and transparency is off: the alpha test then gives 0, and a contiguous fill marks
// nothing. Without a tile manager or a seed tile the result is a default-constructed bitmap, not a
// cleared mask of the source's size.
std::unique_ptr<TZTKBitmap> TBitmapMask::CreateFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                         uint8_t tolerance, bool antiAlias, bool transparency,
                                                         bool contiguous) {
  TZTKTileManager* manager = src.TileManager();
  if (manager == nullptr) return std::make_unique<TZTKBitmap>();
  // The reference points into the seed's tile, which stays locked for the whole fill.
  TZTKTileLock seedTile(*manager, manager->GetTileNum(seed.X, seed.Y), {TZTKGetTileOption::Read});
  if (seedTile.Tile() == nullptr) return std::make_unique<TZTKBitmap>();
  const pZTKTile tile = seedTile.Tile();
  // Same addressing as the cursor's: seed (70, 130) is pixel (6, 2) of its tile, at (2 * Width +
  // 6) * Bpp. Only the address is stored, not the colour.
  const TBitmapMaskColors colors{tile->Data + (static_cast<size_t>(seed.Y & 63) * tile->Width + (seed.X & 63)) * src.Bpp()};
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, contiguous);
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateContiguousFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                                   uint8_t tolerance, bool antiAlias, bool transparency) {
  return CreateFromPoint(src, seed, limit, tolerance, antiAlias, transparency, true);
}

// The seed only supplies the reference colour here, so it may lie outside the limit.
std::unique_ptr<TZTKBitmap> TBitmapMask::CreateGlobalFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                               uint8_t tolerance, bool antiAlias, bool transparency) {
  return CreateFromPoint(src, seed, limit, tolerance, antiAlias, transparency, false);
}

// The seed's pixel is valued like any other, so if it matches none of the colours the mask stays
// all 0.
std::unique_ptr<TZTKBitmap> TBitmapMask::CreateContiguousFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                                    TPoint seed, const TRect& limit, uint8_t tolerance,
                                                                    bool antiAlias, bool transparency) {
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, true);
}

// The seed is passed along but has no influence on the result, as the rectangle fill never looks
// at it.
std::unique_ptr<TZTKBitmap> TBitmapMask::CreateGlobalFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                                TPoint seed, const TRect& limit, uint8_t tolerance,
                                                                bool antiAlias, bool transparency) {
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, false);
}
