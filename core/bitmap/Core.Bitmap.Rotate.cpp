#include "core/bitmap/Core.Bitmap.Rotate.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <array>
#include <cstring>
#include <vector>

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/enumerable_thread_specific.h>
#pragma pop_macro("emit")

namespace {

using TAngle = TBitmapRotateAngle;

QString AngleName(TAngle angle) {
  switch (angle) {
    case TAngle::CW90: return QStringLiteral("CW90");
    case TAngle::CW180: return QStringLiteral("CW180");
    case TAngle::CW270: return QStringLiteral("CW270");
  }
  return QString::number(int(angle));
}

// The source rectangle whose pixels land in the destination rectangle d; W and H are the
// source's sides.
TRect SourceRect(TAngle angle, const TRect& d, int32_t w, int32_t h) {
  switch (angle) {
    case TAngle::CW90: return {d.Top, h - d.Right, d.Bottom, h - d.Left};
    case TAngle::CW180: return {w - d.Right, h - d.Bottom, w - d.Left, h - d.Top};
    case TAngle::CW270: return {w - d.Bottom, d.Left, w - d.Top, d.Right};
  }
  return {};
}

// Writes the block read from SourceRect into the destination tile; block holds s rows of sw
// pixels. Destination pixel (x, y) of the tile, from the block's point of view:
//   CW90:  block(y, sh - 1 - x)   CW180: block(sw - 1 - x, sh - 1 - y)   CW270: block(sw - 1 - y, x)
template <int Bpp>
void TurnBlock(TAngle angle, const uint8_t* block, int32_t sw, int32_t sh, uint8_t* tile, int32_t tw, int32_t th) {
  using TPixel = std::array<uint8_t, Bpp>;
  const auto* src = reinterpret_cast<const TPixel*>(block);
  for (int32_t y = 0; y < th; ++y) {
    auto* out = reinterpret_cast<TPixel*>(tile + size_t(y) * tw * Bpp);
    switch (angle) {
      case TAngle::CW90:
        for (int32_t x = 0; x < tw; ++x) out[x] = src[size_t(sh - 1 - x) * sw + y];
        break;
      case TAngle::CW180: {
        const TPixel* row = src + size_t(sh - 1 - y) * sw + (sw - 1);
        for (int32_t x = 0; x < tw; ++x) out[x] = row[-x];
        break;
      }
      case TAngle::CW270:
        for (int32_t x = 0; x < tw; ++x) out[x] = src[size_t(x) * sw + (sw - 1 - y)];
        break;
    }
  }
}

using TTurnBlock = void (*)(TAngle, const uint8_t*, int32_t, int32_t, uint8_t*, int32_t, int32_t);

TTurnBlock ChooseTurn(int bpp) {
  switch (bpp) {
    case 1: return &TurnBlock<1>;
    case 2: return &TurnBlock<2>;
    case 3: return &TurnBlock<3>;
    case 4: return &TurnBlock<4>;
    case 6: return &TurnBlock<6>;
    case 8: return &TurnBlock<8>;
  }
  return nullptr;
}

}  // namespace

bool TBitmapRotate::Rotate(TZTKBitmap& src, TZTKBitmap& dst, TBitmapRotateAngle angle,
                           const TProcessProgressEvent& progress, TZTKParallelMode mode) {
  if (src.Empty()) return false;
  if (angle != TAngle::CW90 && angle != TAngle::CW180 && angle != TAngle::CW270)
    throw EBitmapNotImplemented(QStringLiteral("Unknown angle %1").arg(AngleName(angle)));
  const TTurnBlock turn = ChooseTurn(src.Bpp());
  if (src.ColorMode() == TZTKColorMode::None || turn == nullptr)
    throw EBitmapNotImplemented(QStringLiteral("Unknown mode %1").arg(ColorModeName(src.ColorMode())));
  const int32_t w = src.Width(), h = src.Height();
  const bool quarter = angle != TAngle::CW180;
  TZTKUpdateBracket update(dst);
  dst.SetSize(quarter ? h : w, quarter ? w : h, src.ColorFormat());
  TZTKTileManager& from = *src.TileManager();
  TZTKTileManager& to = *dst.TileManager();
  const int bpp = src.Bpp();
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(to.NrTiles());
  tbb::enumerable_thread_specific<std::vector<uint8_t>> blocks;
  // Clips of one tile each: every destination tile is written whole, once, by one thread.
  TZTKParallel::ForEachClip(dst.BoundsRect(), {ZTKTileSize, ZTKTileSize}, mode, [&](const TRect& clip) {
    const TRect s = SourceRect(angle, clip, w, h);
    std::vector<uint8_t>& block = blocks.local();
    block.resize(size_t(s.Width()) * s.Height() * bpp);
    from.ReadTileData(s.Left, s.Top, s.Right - 1, s.Bottom - 1, block.data(), s.Width() * bpp);
    TZTKTileLock tile(to, to.GetTileNum(clip.Left, clip.Top), {TZTKGetTileOption::Write});
    turn(angle, block.data(), s.Width(), s.Height(), tile.Tile()->Data, clip.Width(), clip.Height());
    counter.Step();
  });
  dst.Changed();
  return true;
}
