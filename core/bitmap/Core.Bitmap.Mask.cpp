#include "core/bitmap/Core.Bitmap.Mask.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Mask.Area.h"
#include "core/bitmap/Core.Bitmap.Mask.Contiguous.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <optional>

namespace {

// Source pixels and mask values addressed in place in their tiles; a tile is exchanged only
// when an access crosses into another one. Every tile taken is released with the cursor.
class TMaskTileCursor {
public:
  TMaskTileCursor(TZTKBitmap& src, TZTKBitmap& mask)
      : FSrc(*src.TileManager()), FMask(*mask.TileManager()), FSrcBpp(src.Bpp()), FMaskFormat(mask.ColorFormat()) {}

  const uint8_t* Pixel(int32_t x, int32_t y) {
    return At(FSrc, FSrcLock, FSrcSlot, x, y, {TZTKGetTileOption::Read}, FSrcBpp);
  }
  TColorGray16 MaskAt(int32_t x, int32_t y) {
    const uint8_t* p = MaskPixel(x, y);
    if (FMaskFormat == TZTKColorFormat::Gray8) return *p;
    if (FMaskFormat != TZTKColorFormat::Gray16) return 0;
    TColorGray16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  void SetMask(int32_t x, int32_t y, TColorGray16 value) {
    TBitmapMaskHelper::SetValue(MaskPixel(x, y), FMaskFormat, value);
  }

private:
  uint8_t* MaskPixel(int32_t x, int32_t y) {
    return At(FMask, FMaskLock, FMaskSlot, x, y, {TZTKGetTileOption::Read, TZTKGetTileOption::Write},
              BytesPerPixel(FMaskFormat));
  }

  static uint8_t* At(TZTKTileManager& manager, std::optional<TZTKTileLock>& lock, int32_t& slot, int32_t x, int32_t y,
                     TZTKGetTileOptions options, int bpp) {
    const int32_t wanted = manager.GetTileNum(x, y);
    if (wanted != slot) {
      lock.reset();
      lock.emplace(manager, wanted, options);
      slot = wanted;
    }
    const pZTKTile tile = lock->Tile();
    return tile->Data + (static_cast<size_t>(y & 63) * tile->Width + (x & 63)) * bpp;
  }

  TZTKTileManager& FSrc;
  TZTKTileManager& FMask;
  int FSrcBpp;
  TZTKColorFormat FMaskFormat;
  std::optional<TZTKTileLock> FSrcLock, FMaskLock;
  int32_t FSrcSlot = -1, FMaskSlot = -1;
};

}  // namespace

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
  if (clipped.IsEmpty() || mask->Empty()) return mask;
  TMaskTileCursor cursor(src, *mask);
  if (contiguous)
    FillMaskContiguous(cursor, clipped, seed, colors, rule);
  else
    FillMaskArea(cursor, clipped, colors, rule);
  return mask;
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                         uint8_t tolerance, bool antiAlias, bool transparency,
                                                         bool contiguous) {
  TZTKTileManager* manager = src.TileManager();
  if (manager == nullptr) return std::make_unique<TZTKBitmap>();
  // The reference points into the seed's tile, which stays locked for the whole fill.
  TZTKTileLock seedTile(*manager, manager->GetTileNum(seed.X, seed.Y), {TZTKGetTileOption::Read});
  if (seedTile.Tile() == nullptr) return std::make_unique<TZTKBitmap>();
  const pZTKTile tile = seedTile.Tile();
  const TBitmapMaskColors colors{tile->Data + (static_cast<size_t>(seed.Y & 63) * tile->Width + (seed.X & 63)) * src.Bpp()};
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, contiguous);
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateContiguousFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                                   uint8_t tolerance, bool antiAlias, bool transparency) {
  return CreateFromPoint(src, seed, limit, tolerance, antiAlias, transparency, true);
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateGlobalFromPoint(TZTKBitmap& src, TPoint seed, const TRect& limit,
                                                               uint8_t tolerance, bool antiAlias, bool transparency) {
  return CreateFromPoint(src, seed, limit, tolerance, antiAlias, transparency, false);
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateContiguousFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                                    TPoint seed, const TRect& limit, uint8_t tolerance,
                                                                    bool antiAlias, bool transparency) {
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, true);
}

std::unique_ptr<TZTKBitmap> TBitmapMask::CreateGlobalFromColors(TZTKBitmap& src, const TBitmapMaskColors& colors,
                                                                TPoint seed, const TRect& limit, uint8_t tolerance,
                                                                bool antiAlias, bool transparency) {
  return CreateFromColors(src, colors, seed, limit, tolerance, antiAlias, transparency, false);
}
