#include "core/bitmap/Core.Bitmap.Scale.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"

#include <memory>
#include <vector>

namespace {

// The rows of the piece, resampled in Src's format straight into Dst's tiles: each band of
// tile rows is locked once, and every row is written as one part per tile it crosses.
void ResampleIntoTiles(TResamplePiece& resampler, const uint8_t* window, TZTKTileManager& tiles, const TRect& piece) {
  const int bpp = tiles.Bpp();
  std::vector<std::unique_ptr<TZTKTileLock>> locks;
  std::vector<TResampleRowPart> parts;
  for (int32_t top = piece.Top; top < piece.Bottom; top = (top / ZTKTileSize + 1) * ZTKTileSize) {
    const int32_t bottom = std::min(piece.Bottom, (top / ZTKTileSize + 1) * ZTKTileSize);
    locks.clear();
    for (int32_t x = piece.Left; x < piece.Right; x = (x / ZTKTileSize + 1) * ZTKTileSize)
      locks.push_back(
          std::make_unique<TZTKTileLock>(tiles, tiles.GetTileNum(x, top), TZTKGetTileOptions{TZTKGetTileOption::Write}));
    for (int32_t y = top; y < bottom; ++y) {
      parts.clear();
      int32_t x = piece.Left;
      for (const auto& lock : locks) {
        const int32_t right = std::min(piece.Right, (x / ZTKTileSize + 1) * ZTKTileSize);
        if (const pZTKTile tile = lock->Tile()) {
          const ptrdiff_t at = static_cast<ptrdiff_t>(y % ZTKTileSize) * tile->Width + x % ZTKTileSize;
          parts.push_back({x - piece.Left, right - piece.Left, tile->Data + at * bpp});
        }
        x = right;
      }
      resampler.ResampleRow(window, y, parts);
    }
  }
}

// One piece: its source window read once, rows resampled in Src's format, converted to
// Dst's format and written once. Runs on worker threads; touches only its own piece.
void ResamplePiece(TZTKBitmap& src, TZTKBitmap& dst, const TMappingTable& table, const TResampleChannels& channels,
                   const TResampleColumns& columns, TLineCombineEvent convert, const TRect& piece) {
  TResamplePiece resampler(table, channels, piece, columns);
  const TRect window = resampler.Window();
  // Not cleared: the read fills every pixel of the window.
  const auto source = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(window.Width()) * window.Height() *
                                                                src.Bpp());
  src.TileManager()->ReadTileData(window.Left, window.Top, window.Right - 1, window.Bottom - 1, source.get(),
                                  window.Width() * src.Bpp());
  resampler.PrepareWindow(source.get());
  // Raw between equal formats is a copy: the rows go straight to the tiles.
  if (src.ColorFormat() == dst.ColorFormat())
    return ResampleIntoTiles(resampler, source.get(), *dst.TileManager(), piece);
  const int pw = piece.Width();
  std::vector<uint8_t> out(static_cast<size_t>(pw) * piece.Height() * dst.Bpp());
  std::vector<uint8_t> row(static_cast<size_t>(pw) * src.Bpp());
  for (int32_t y = piece.Top; y < piece.Bottom; ++y) {
    resampler.ResampleRow(source.get(), y, row.data());
    convert(row.data(), &out[static_cast<size_t>(y - piece.Top) * pw * dst.Bpp()], pw, src.RealAlpha(), nullptr);
  }
  dst.TileManager()->WriteTileData(piece.Left, piece.Top, piece.Right - 1, piece.Bottom - 1, out.data(),
                                   pw * dst.Bpp());
}

}  // namespace

bool TBitmapScale::Scale(TZTKBitmap& src, TZTKBitmap& dst, TBitmapScaleQuality quality,
                         const TProcessProgressEvent& progress) {
  if (src.Width() == dst.Width() && src.Height() == dst.Height()) return false;
  // An empty side would give empty mapping lists.
  if (src.Empty() || dst.Empty()) return false;
  TResampleChannels channels;
  if (!TResampleChannels::For(src.ColorFormat(), channels))
    throw EBitmapNotImplemented(QStringLiteral("Unknown mode %1").arg(ColorModeName(src.ColorMode())));
  TZTKUpdateBracket update(dst);
  const TRect srcRect = src.BoundsRect(), dstRect = dst.BoundsRect();
  const TSize piece = GetStretchClipSize(srcRect, dstRect);
  const TMappingTable table(srcRect, dstRect, quality, false);
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(((dstRect.Width() + piece.cx - 1) / piece.cx) * ((dstRect.Height() + piece.cy - 1) / piece.cy));
  const TLineCombineEvent convert = LineCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), TZTKBlendMode::Raw)];
  // The pieces of one column share the set-up of their columns, made once here.
  std::vector<TResampleColumns> columns;
  for (int32_t left = dstRect.Left; left < dstRect.Right; left += piece.cx)
    columns.emplace_back(table, channels, left, std::min<int32_t>(left + piece.cx, dstRect.Right));
  TZTKParallel::ForEachClip(dstRect, piece, TZTKParallelMode::MultiThreaded, [&](const TRect& clip) {
    ResamplePiece(src, dst, table, channels, columns[(clip.Left - dstRect.Left) / piece.cx], convert, clip);
    counter.Step();
  });
  return true;
}
