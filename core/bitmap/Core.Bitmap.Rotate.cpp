#include "core/bitmap/Core.Bitmap.Rotate.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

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

// Copies n pixels of one source row to the destination, stepping step bytes between them:
// a column down or up for the quarter turns, a pixel left for the half turn.
template <int Bpp>
void CopyRun(const uint8_t* src, int32_t n, uint8_t* dst, std::ptrdiff_t step) {
  for (int32_t i = 0; i < n; ++i, src += Bpp, dst += step) std::memcpy(dst, src, Bpp);
}

using TCopyRun = void (*)(const uint8_t*, int32_t, uint8_t*, std::ptrdiff_t);

TCopyRun ChooseRun(int bpp) {
  switch (bpp) {
    case 1: return &CopyRun<1>;
    case 2: return &CopyRun<2>;
    case 3: return &CopyRun<3>;
    case 4: return &CopyRun<4>;
    case 6: return &CopyRun<6>;
    case 8: return &CopyRun<8>;
  }
  return nullptr;
}

// Writes the source pixels of part, which lies inside the source tile from, into the
// destination tile at clip. Source pixel (x, y) lands at (H - 1 - y, x) for CW90,
// (W - 1 - x, H - 1 - y) for CW180 and (y, W - 1 - x) for CW270; W and H are the source's sides.
void TurnPart(TAngle angle, TCopyRun run, int bpp, const TZTKTile& from, const TRect& part, int32_t w, int32_t h,
              uint8_t* tile, const TRect& clip) {
  const std::ptrdiff_t stride = std::ptrdiff_t(clip.Width()) * bpp;
  const auto at = [&](int32_t x, int32_t y) {
    return tile + (y - clip.Top) * stride + std::ptrdiff_t(x - clip.Left) * bpp;
  };
  const int32_t n = part.Width();
  for (int32_t y = part.Top; y < part.Bottom; ++y) {
    const uint8_t* src =
        from.Data + (std::ptrdiff_t(y % ZTKTileSize) * from.Width + part.Left % ZTKTileSize) * std::ptrdiff_t(bpp);
    switch (angle) {
      case TAngle::CW90: run(src, n, at(h - 1 - y, part.Left), stride); break;
      case TAngle::CW180: run(src, n, at(w - 1 - part.Left, h - 1 - y), -bpp); break;
      case TAngle::CW270: run(src, n, at(y, w - 1 - part.Left), -stride); break;
    }
  }
}

int32_t NextTileStart(int32_t at) {
  return (at / ZTKTileSize + 1) * ZTKTileSize;
}

// The parts of the source rectangle s that lie in one source tile each: at most 2 x 2.
template <class Visit>
void ForEachSourcePart(const TRect& s, Visit visit) {
  for (int32_t y = s.Top; y < s.Bottom; y = NextTileStart(y))
    for (int32_t x = s.Left; x < s.Right; x = NextTileStart(x))
      visit(TRect{x, y, std::min(s.Right, NextTileStart(x)), std::min(s.Bottom, NextTileStart(y))});
}

// The copy routine for src's pixels; raises for an angle outside the enumeration or a source
// without colour mode.
TCopyRun CheckedRun(const TZTKBitmap& src, TAngle angle) {
  if (angle != TAngle::CW90 && angle != TAngle::CW180 && angle != TAngle::CW270)
    throw EBitmapNotImplemented(QStringLiteral("Unknown angle %1").arg(AngleName(angle)));
  const TCopyRun run = ChooseRun(src.Bpp());
  if (src.ColorMode() == TZTKColorMode::None || run == nullptr)
    throw EBitmapNotImplemented(QStringLiteral("Unknown mode %1").arg(ColorModeName(src.ColorMode())));
  return run;
}

// Sizes dst and fills it with src turned. With release, each source tile leaves src's slot as
// soon as every destination tile that needs it is written: when nobody else keeps it, its
// memory is free again for the next destination tile while it is still in the cache.
void TurnInto(TZTKBitmap& src, TZTKBitmap& dst, TAngle angle, TCopyRun run, const TProcessProgressEvent& progress,
              TZTKParallelMode mode, bool release) {
  const int32_t w = src.Width(), h = src.Height();
  const bool quarter = angle != TAngle::CW180;
  TZTKUpdateBracket update(dst);
  dst.SetSize(quarter ? h : w, quarter ? w : h, src.ColorFormat());
  TZTKTileManager& from = *src.TileManager();
  TZTKTileManager& to = *dst.TileManager();
  const int bpp = src.Bpp();
  const TSize clipSize{ZTKTileSize, ZTKTileSize};
  // How many destination tiles still need each source tile.
  std::vector<std::atomic<uint8_t>> needed(release ? from.NrTiles() : 0);
  if (release)
    TZTKParallel::ForEachClipST(dst.BoundsRect(), clipSize, [&](const TRect& clip) {
      ForEachSourcePart(SourceRect(angle, clip, w, h),
                        [&](const TRect& part) { needed[size_t(from.GetTileNum(part.Left, part.Top))]++; });
    });
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(to.NrTiles());
  // Clips of one tile each: every destination tile is written whole, once, by one thread,
  // straight from the source tiles its pixels come from, without a buffer between them. It is
  // a new tile, neither copied from the one it replaces (which may be shared with the source)
  // nor filled, since every pixel is written.
  TZTKParallel::ForEachClip(dst.BoundsRect(), clipSize, mode, [&](const TRect& clip) {
    // The source tiles are locked before the destination tile replaces the old one, so that
    // a failed load leaves the slot as it was rather than with undefined pixels.
    std::array<TRect, 4> parts;
    std::array<std::optional<TZTKTileLock>, 4> sources;
    size_t count = 0;
    ForEachSourcePart(SourceRect(angle, clip, w, h), [&](const TRect& part) {
      parts[count] = part;
      sources[count++].emplace(from, from.GetTileNum(part.Left, part.Top), TZTKGetTileOptions{TZTKGetTileOption::Read});
    });
    {
      const TZTKTileLock tile(to, to.GetTileToOverwrite(to.GetTileNum(clip.Left, clip.Top)));
      for (size_t i = 0; i < count; ++i)
        TurnPart(angle, run, bpp, *sources[i]->Tile(), parts[i], w, h, tile.Tile()->Data, clip);
    }
    if (release)
      for (size_t i = 0; i < count; ++i) {
        sources[i].reset();
        const int32_t tileNum = from.GetTileNum(parts[i].Left, parts[i].Top);
        if (--needed[size_t(tileNum)] == 0) from.DetachTile(tileNum);
      }
    counter.Step();
  });
  dst.Changed();
}

}  // namespace

bool TBitmapRotate::Rotate(TZTKBitmap& src, TZTKBitmap& dst, TBitmapRotateAngle angle,
                           const TProcessProgressEvent& progress, TZTKParallelMode mode) {
  if (src.Empty()) return false;
  TurnInto(src, dst, angle, CheckedRun(src, angle), progress, mode, false);
  return true;
}

bool TBitmapRotate::Turn(TZTKBitmap& bitmap, TBitmapRotateAngle angle, const TProcessProgressEvent& progress,
                         TZTKParallelMode mode) {
  if (bitmap.Empty()) return false;
  const TCopyRun run = CheckedRun(bitmap, angle);
  TZTKBitmap source;
  source.Assign(&bitmap);
  // The bitmap gives its hold on the old tiles up, so that the source's is the last one
  // unless someone else keeps them.
  TZTKUpdateBracket update(bitmap);
  bitmap.SetSize(0, 0, TZTKColorFormat::None);
  TurnInto(source, bitmap, angle, run, progress, mode, true);
  return true;
}
