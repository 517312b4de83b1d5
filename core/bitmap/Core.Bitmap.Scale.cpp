#include "core/bitmap/Core.Bitmap.Scale.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"

namespace {

// One piece: its source window read once, rows resampled in Src's format, converted to
// Dst's format and written once. Runs on worker threads; touches only its own piece.
void ResamplePiece(TZTKBitmap& src, TZTKBitmap& dst, const TMappingTable& table, const TResampleChannels& channels,
                   TLineCombineEvent convert, const TRect& piece) {
  TResamplePiece resampler(table, channels, piece);
  const TRect window = resampler.Window();
  std::vector<uint8_t> source(static_cast<size_t>(window.Width()) * window.Height() * src.Bpp());
  src.TileManager()->ReadTileData(window.Left, window.Top, window.Right - 1, window.Bottom - 1, source.data(),
                                  window.Width() * src.Bpp());
  resampler.PrepareWindow(source.data());
  const int pw = piece.Width();
  std::vector<uint8_t> out(static_cast<size_t>(pw) * piece.Height() * dst.Bpp());
  // Raw between equal formats is a copy: the rows are resampled in place.
  if (src.ColorFormat() == dst.ColorFormat()) {
    for (int32_t y = piece.Top; y < piece.Bottom; ++y)
      resampler.ResampleRow(source.data(), y, &out[static_cast<size_t>(y - piece.Top) * pw * dst.Bpp()]);
  } else {
    std::vector<uint8_t> row(static_cast<size_t>(pw) * src.Bpp());
    for (int32_t y = piece.Top; y < piece.Bottom; ++y) {
      resampler.ResampleRow(source.data(), y, row.data());
      convert(row.data(), &out[static_cast<size_t>(y - piece.Top) * pw * dst.Bpp()], pw, src.RealAlpha(), nullptr);
    }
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
  TZTKParallel::ForEachClip(dstRect, piece, TZTKParallelMode::MultiThreaded, [&](const TRect& clip) {
    ResamplePiece(src, dst, table, channels, convert, clip);
    counter.Step();
  });
  return true;
}
