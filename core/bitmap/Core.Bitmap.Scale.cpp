#include "core/bitmap/Core.Bitmap.Scale.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace {

// About the most pixel bytes of one band of tiles locked ahead.
constexpr int64_t kBandBytes = int64_t(4) << 20;

// The rows of the piece, resampled in Src's format straight into Dst's tiles: every row is
// written as one part per tile it crosses. TileAt(col, row) gives the tile of a column and row
// of tiles, locked for writing.
template <class TTileAt>
void WriteRows(TResamplePiece& resampler, const uint8_t* window, int bpp, const TRect& piece, int32_t top,
               int32_t bottom, const TTileAt& tileAt) {
  std::vector<TResampleRowPart> parts;
  for (int32_t y = top; y < bottom; ++y) {
    parts.clear();
    for (int32_t x = piece.Left; x < piece.Right;) {
      const int32_t right = std::min(piece.Right, ((x >> ZTKTileShift) + 1) << ZTKTileShift);
      if (const pZTKTile tile = tileAt(x >> ZTKTileShift, y >> ZTKTileShift)) {
        const ptrdiff_t at = static_cast<ptrdiff_t>(y & (ZTKTileSize - 1)) * tile->Width + (x & (ZTKTileSize - 1));
        parts.push_back({x - piece.Left, right - piece.Left, tile->Data + at * bpp});
      }
      x = right;
    }
    resampler.ResampleRow(window, y, parts);
  }
}

// The same, each band of tile rows of the piece locked for writing here, once.
void ResampleIntoTiles(TResamplePiece& resampler, const uint8_t* window, TZTKTileManager& tiles, const TRect& piece) {
  std::vector<std::unique_ptr<TZTKTileLock>> locks;
  for (int32_t top = piece.Top; top < piece.Bottom; top = ((top >> ZTKTileShift) + 1) << ZTKTileShift) {
    const int32_t bottom = std::min(piece.Bottom, ((top >> ZTKTileShift) + 1) << ZTKTileShift);
    locks.clear();
    for (int32_t x = piece.Left; x < piece.Right; x = ((x >> ZTKTileShift) + 1) << ZTKTileShift)
      locks.push_back(
          std::make_unique<TZTKTileLock>(tiles, tiles.GetTileNum(x, top), TZTKGetTileOptions{TZTKGetTileOption::Write}));
    const int32_t firstCol = piece.Left >> ZTKTileShift;
    WriteRows(resampler, window, tiles.Bpp(), piece, top, bottom,
              [&](int32_t col, int32_t) { return locks[col - firstCol]->Tile(); });
  }
}

// Dst's tiles locked for writing a band of tile rows at a time, each band by one thread, one
// tile after another. Taken for writing, a tile passes through a lock of the whole manager;
// taken on many threads at once, the lock's memory and that of the manager's slots pass from
// processor to processor with every tile, and the threads queue for it. Taken in a run by one
// thread they stay in that processor's cache, so locking a band costs a small part of
// resampling it. The pieces release their own tiles; the rest go with the object. A piece
// whose band another thread is still locking takes its own tiles instead of waiting.
class TBandTiles {
public:
  TBandTiles(TZTKTileManager& tiles, int32_t bandRows)
      : FTiles(tiles), FCols(tiles.NrTileCols()), FBandRows(bandRows), FLocks(static_cast<size_t>(tiles.NrTiles())),
        FStates(static_cast<size_t>((tiles.NrTileRows() + bandRows - 1) / bandRows)) {}

  // Locks band Band here unless another thread has begun to (or there is no such band).
  void Claim(int32_t band) {
    if (band >= static_cast<int32_t>(FStates.size())) return;
    uint8_t free = Free;
    if (!FStates[band].compare_exchange_strong(free, Locking, std::memory_order_acq_rel)) return;
    try {
      const int32_t last = std::min((band + 1) * FBandRows, FTiles.NrTileRows()) * FCols;
      for (int32_t n = band * FBandRows * FCols; n < last; ++n)
        FLocks[n].emplace(FTiles, n, TZTKGetTileOptions{TZTKGetTileOption::Write});
    } catch (...) {
      FStates[band].store(Broken, std::memory_order_release);
      throw;
    }
    FStates[band].store(Locked, std::memory_order_release);
  }
  // Whether band Band is locked, locking it here unless another thread has begun to.
  bool Ready(int32_t band) {
    Claim(band);
    return FStates[band].load(std::memory_order_acquire) == Locked;
  }
  // Whether the thread that began to lock band Band has failed.
  bool Failed(int32_t band) const { return FStates[band].load(std::memory_order_acquire) == Broken; }
  pZTKTile At(int32_t col, int32_t row) const { return FLocks[static_cast<size_t>(row) * FCols + col]->Tile(); }
  // Releases the tiles of a piece that has written them (it covers them whole, so no other
  // piece shares them).
  void Release(const TRect& piece) {
    for (int32_t row = piece.Top >> ZTKTileShift; row <= (piece.Bottom - 1) >> ZTKTileShift; ++row)
      for (int32_t col = piece.Left >> ZTKTileShift; col <= (piece.Right - 1) >> ZTKTileShift; ++col)
        FLocks[static_cast<size_t>(row) * FCols + col].reset();
  }

private:
  enum : uint8_t { Free, Locking, Locked, Broken };
  TZTKTileManager& FTiles;
  int32_t FCols;
  int32_t FBandRows;
  std::vector<std::optional<TZTKTileLock>> FLocks;  // per slot
  std::vector<std::atomic<uint8_t>> FStates;        // per band
};

// One piece: its source window read once, rows resampled in Src's format, converted to
// Dst's format and written once. Runs on worker threads; touches only its own piece. Band,
// when given, holds Dst's tiles of the piece, locked for writing (between equal formats).
void ResamplePiece(TZTKBitmap& src, TZTKBitmap& dst, const TMappingTable& table, const TResampleChannels& channels,
                   const TResampleColumns& columns, TLineCombineEvent convert, const TRect& piece,
                   const TBandTiles* band = nullptr) {
  TResamplePiece resampler(table, channels, piece, columns);
  const TRect window = resampler.Window();
  // Not cleared: the read fills every pixel of the window.
  const auto source = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(window.Width()) * window.Height() *
                                                                src.Bpp());
  src.TileManager()->ReadTileData(window.Left, window.Top, window.Right - 1, window.Bottom - 1, source.get(),
                                  window.Width() * src.Bpp());
  resampler.PrepareWindow(source.get());
  if (band)
    return WriteRows(resampler, source.get(), dst.Bpp(), piece, piece.Top, piece.Bottom,
                     [band](int32_t col, int32_t row) { return band->At(col, row); });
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
  const auto columnsOf = [&](const TRect& clip) -> const TResampleColumns& {
    return columns[(clip.Left - dstRect.Left) / piece.cx];
  };
  // Between equal formats, pieces that cover whole tiles write into tiles locked ahead, in
  // bands of piece rows.
  if (src.ColorFormat() != dst.ColorFormat() || piece.cx % ZTKTileSize != 0 || piece.cy % ZTKTileSize != 0) {
    TZTKParallel::ForEachClip(dstRect, piece, TZTKParallelMode::MultiThreaded, [&](const TRect& clip) {
      ResamplePiece(src, dst, table, channels, columnsOf(clip), convert, clip);
      counter.Step();
    });
    return true;
  }
  TZTKTileManager& tiles = *dst.TileManager();
  const int32_t tileRowsPerPiece = piece.cy >> ZTKTileShift;
  const int64_t pieceRowBytes = int64_t(tiles.NrTileCols()) * tileRowsPerPiece * ZTKTileSize * ZTKTileSize * tiles.Bpp();
  const int32_t bandPieceRows = static_cast<int32_t>(std::max<int64_t>(1, kBandBytes / pieceRowBytes));
  const int32_t pieceCols = (dstRect.Width() + piece.cx - 1) / piece.cx;
  const int64_t count = int64_t(pieceCols) * ((dstRect.Height() + piece.cy - 1) / piece.cy);
  const int64_t bandPieces = int64_t(bandPieceRows) * pieceCols;
  TBandTiles bands(tiles, bandPieceRows * tileRowsPerPiece);
  // Every thread takes the pieces in order; the first piece of a band has the band after the
  // next one locked ahead, so that the others find their bands locked when they get there.
  std::atomic<int64_t> next = 0;
  std::atomic<bool> stop = false;
  ZTKRunRanges(TZTKThreadPool::Instance().WorkerCount(), 1, [&](int64_t, int64_t) {
    try {
      for (int64_t p = next.fetch_add(1); p < count && !stop.load(std::memory_order_relaxed); p = next.fetch_add(1)) {
        const int32_t band = static_cast<int32_t>(p / bandPieces);
        const bool ready = bands.Ready(band);
        if (!ready && bands.Failed(band)) break;
        if (p % bandPieces == 0) {
          bands.Claim(band + 1);
          bands.Claim(band + 2);
        }
        const int32_t left = dstRect.Left + static_cast<int32_t>(p % pieceCols) * piece.cx;
        const int32_t top = dstRect.Top + static_cast<int32_t>(p / pieceCols) * piece.cy;
        const TRect clip{left, top, std::min(left + piece.cx, dstRect.Right), std::min(top + piece.cy, dstRect.Bottom)};
        ResamplePiece(src, dst, table, channels, columnsOf(clip), convert, clip, ready ? &bands : nullptr);
        if (ready) bands.Release(clip);
        counter.Step();
      }
    } catch (...) {
      stop = true;
      throw;
    }
  });
  return true;
}
