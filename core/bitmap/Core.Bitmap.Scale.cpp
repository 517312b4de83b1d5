#include "core/bitmap/Core.Bitmap.Scale.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Scale.Resample.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/base/ZTK.Executor.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The most pixel bytes one band of tiles locked ahead holds; two bands are held at once.
constexpr int64_t kBandBytes = int64_t(32) << 20;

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

// Dst's tiles of one band of piece rows, locked for writing by one thread, one after
// another. Taken for writing, a tile passes through a lock of the whole manager; taken on
// many threads at once, the lock's memory and that of the manager's slots pass from processor
// to processor with every tile, and the threads queue for it. Taken in a run by one thread
// it stays in that processor's cache, so locking a band costs a small part of resampling it.
class TBandTiles {
public:
  // Locks tile rows FirstRow ... FirstRow + Rows - 1 (cut to Dst's), replacing the band held.
  void Lock(TZTKTileManager& tiles, int32_t firstRow, int32_t rows) {
    FLocks.clear();
    FCols = tiles.NrTileCols();
    FFirstRow = firstRow;
    const int32_t last = std::min(firstRow + rows, tiles.NrTileRows());
    FLocks = std::vector<std::optional<TZTKTileLock>>(static_cast<size_t>(std::max(0, last - firstRow)) * FCols);
    for (size_t i = 0; i < FLocks.size(); ++i)
      FLocks[i].emplace(tiles, firstRow * FCols + static_cast<int32_t>(i), TZTKGetTileOptions{TZTKGetTileOption::Write});
  }
  pZTKTile At(int32_t col, int32_t row) const {
    return FLocks[static_cast<size_t>(row - FFirstRow) * FCols + col]->Tile();
  }
  // Releases the tiles of a piece that has written them (columns and rows of tiles it covers
  // whole, so no other piece shares them); the band releases the rest when it is replaced.
  void Release(const TRect& piece) {
    for (int32_t row = piece.Top >> ZTKTileShift; row <= (piece.Bottom - 1) >> ZTKTileShift; ++row)
      for (int32_t col = piece.Left >> ZTKTileShift; col <= (piece.Right - 1) >> ZTKTileShift; ++col)
        FLocks[static_cast<size_t>(row - FFirstRow) * FCols + col].reset();
  }

private:
  int32_t FCols = 0;
  int32_t FFirstRow = 0;
  std::vector<std::optional<TZTKTileLock>> FLocks;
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
  // Between equal formats, pieces that cover whole tiles are resampled in bands of piece rows,
  // each band's tiles locked ahead, while the band before it is resampled.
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
  const int32_t pieceRows = (dstRect.Height() + piece.cy - 1) / piece.cy;
  std::array<TBandTiles, 2> bands;
  bands[0].Lock(tiles, 0, bandPieceRows * tileRowsPerPiece);
  for (int32_t first = 0, b = 0; first < pieceRows; first += bandPieceRows, ++b) {
    TBandTiles& band = bands[b % 2];
    TBandTiles& next = bands[(b + 1) % 2];
    const int32_t rows = std::min(bandPieceRows, pieceRows - first);
    const bool ahead = first + rows < pieceRows;
    // Item 0 locks the next band's tiles; the others are the band's pieces.
    ZTKRunRanges(int64_t(rows) * pieceCols + (ahead ? 1 : 0), 1, [&](int64_t begin, int64_t end) {
      for (int64_t i = begin; i < end; ++i) {
        if (ahead && i == 0) {
          next.Lock(tiles, (first + rows) * tileRowsPerPiece, bandPieceRows * tileRowsPerPiece);
          continue;
        }
        const int64_t p = i - (ahead ? 1 : 0);
        const int32_t left = dstRect.Left + static_cast<int32_t>(p % pieceCols) * piece.cx;
        const int32_t top = dstRect.Top + (first + static_cast<int32_t>(p / pieceCols)) * piece.cy;
        const TRect clip{left, top, std::min(left + piece.cx, dstRect.Right), std::min(top + piece.cy, dstRect.Bottom)};
        ResamplePiece(src, dst, table, channels, columnsOf(clip), convert, clip, &band);
        band.Release(clip);
        counter.Step();
      }
    });
  }
  return true;
}
