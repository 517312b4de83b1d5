#include "core/bitmap/Core.Bitmap.Iterator.h"

#include "core/bitmap/Core.Bitmap.Blocks.h"

#include "engine/tiles/ZTK.TileCopy.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ChannelOperations8.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace {

using TModes = TBitmapIteratorProcessModes;
using M = TBitmapIteratorProcessMode;

// Writing puts a block of Src's format into Dst. The masked pass also copies what it reads
// into a work buffer of Dst's format, so there reading needs equal formats too.
bool Refused(TZTKBitmap& src, TZTKBitmap& dst, const TRect& rect, TModes modes, bool hasProc, bool masked) {
  if (src.Empty() || rect.IsEmpty() || !hasProc) return true;
  const bool dstFormatMatters = modes.Contains(M::Write) || (masked && modes.Contains(M::Read));
  if (dstFormatMatters && src.ColorFormat() != dst.ColorFormat()) return true;
  return modes.Contains(M::Read) && modes.Contains(M::Write) &&
         (src.Width() != dst.Width() || src.Height() != dst.Height());
}

void ReadBlock(TZTKBitmap& bitmap, const TRect& r, TZTKBuffer& buffer) {
  bitmap.TileManager()->ReadTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Bits(), r.Width() * bitmap.Bpp());
}

// Whether the slot's tile has other owners (a record for undo, a copy of the bitmap), whose
// pixels a write must leave alone.
bool SharedTile(TZTKTileManager& tiles, int32_t tileNum) {
  if (tiles.SlotsShared()) return true;
  const TZTKTileHold hold(tiles, tileNum);
  return hold.Tile() != nullptr && hold.Tile()->ShareCount() > 1;
}

// Orders the blocks of one walk that write into one tile. Off the tile grid, neighbouring
// blocks share their edge tiles. A copy of the bitmap taken meanwhile (the view's, an undo
// record's) makes such a tile shared, and the next block to take it for writing copies it into
// a tile of its own: were the neighbour still writing into the old tile, its pixels would stay
// behind there. So a block writes its part of an edge tile, and takes the tile for writing,
// only through the tile's gate. A walk on the grid shares no tile between blocks and needs none.
class TEdgeTileGates {
public:
  explicit TEdgeTileGates(const TRect& rect)
      : FNeeded((rect.Left & (ZTKTileSize - 1)) != 0 || (rect.Top & (ZTKTileSize - 1)) != 0) {}

  bool Needed() const { return FNeeded; }

  // The gate of the tile, held for the guard's life; an empty guard when the walk needs none.
  std::unique_lock<std::mutex> Hold(int32_t tileNum) {
    if (!FNeeded || tileNum < 0) return {};
    return std::unique_lock(FStripes[Stripe(tileNum)]);
  }

  // The gates of several tiles at once, taken in stripe order (no two blocks wait for each other).
  class THolds {
  public:
    THolds(TEdgeTileGates& gates, std::span<const int32_t> tileNums) {
      if (!gates.FNeeded) return;
      std::array<bool, StripeCount> wanted{};
      for (const int32_t tileNum : tileNums)
        if (tileNum >= 0) wanted[Stripe(tileNum)] = true;
      for (std::size_t i = 0; i < StripeCount; ++i)
        if (wanted[i]) FHeld[FCount++] = std::unique_lock(gates.FStripes[i]);
    }

  private:
    std::array<std::unique_lock<std::mutex>, 9> FHeld;
    std::size_t FCount = 0;
  };

private:
  static constexpr std::size_t StripeCount = 64;
  static std::size_t Stripe(int32_t tileNum) { return std::size_t(tileNum) % StripeCount; }

  const bool FNeeded;
  std::array<std::mutex, StripeCount> FStripes;
};

// Writes the block. A shared tile that the block covers whole is not copied for the write
// only to be overwritten: a new tile of the slot's own takes the block's pixels, and the other
// owners keep the old one. The new tiles of a block take their slots together, under one hold
// of the cache's global lock, which a walk recorded for undo would otherwise take for every
// tile on every worker. One look at the block's first tile tells whether the tiles are shared
// at all (a walk recorded for undo shares every tile it has filled), and only then is each
// tile looked at. Tiles the block covers in part are written through their gates.
void WriteBlock(TZTKTileManager& tiles, const TRect& r, TZTKBuffer& buffer, TEdgeTileGates& gates) {
  const int32_t bpp = tiles.Bpp();
  const std::ptrdiff_t stride = std::ptrdiff_t(r.Width()) * bpp;
  const TRect area = IntersectRect(r, {0, 0, tiles.Width(), tiles.Height()});
  if (area.IsEmpty()) return;
  const bool shared = SharedTile(tiles, tiles.GetTileNum(area.Left, area.Top));
  if (!shared && !gates.Needed()) {
    tiles.WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, buffer.Bits(), int32_t(stride));
    return;
  }
  std::array<int32_t, TZTKTileManager::MaxOverwriteTiles> whole{};
  std::array<TRect, TZTKTileManager::MaxOverwriteTiles> wholeRects{};
  std::size_t count = 0;
  for (int32_t top = area.Top & ~(ZTKTileSize - 1); top < area.Bottom; top += ZTKTileSize)
    for (int32_t left = area.Left & ~(ZTKTileSize - 1); left < area.Right; left += ZTKTileSize) {
      const TRect tile{left, top, std::min(left + ZTKTileSize, tiles.Width()),
                       std::min(top + ZTKTileSize, tiles.Height())};
      const TRect part = IntersectRect(tile, area);
      const int32_t tileNum = tiles.GetTileNum(left, top);
      if (part == tile && shared && SharedTile(tiles, tileNum)) {
        whole[count] = tileNum;
        wholeRects[count++] = tile;
        continue;
      }
      const uint8_t* from = buffer.Bits() + std::ptrdiff_t(part.Top - r.Top) * stride +
                            std::ptrdiff_t(part.Left - r.Left) * bpp;
      const std::unique_lock<std::mutex> gate = part == tile ? std::unique_lock<std::mutex>() : gates.Hold(tileNum);
      tiles.WriteTileData(part.Left, part.Top, part.Right - 1, part.Bottom - 1, from, int32_t(stride));
    }
  if (count == 0) return;
  std::array<pZTKTile, TZTKTileManager::MaxOverwriteTiles> fresh{};
  tiles.GetTilesToOverwrite({whole.data(), count}, {fresh.data(), count});
  for (std::size_t i = 0; i < count; ++i) {
    const TZTKTileLock lock(tiles, fresh[i]);
    if (lock.Tile() == nullptr) continue;
    const TRect& tile = wholeRects[i];
    const uint8_t* from = buffer.Bits() + std::ptrdiff_t(tile.Top - r.Top) * stride +
                          std::ptrdiff_t(tile.Left - r.Left) * bpp;
    StreamTileRows(lock.Tile()->Data, from, stride, std::size_t(tile.Width()) * std::size_t(bpp), tile.Height());
  }
}

// A block of a bitmap that is read and written in place, through one write lock of each of
// its tiles taken before the block is read and kept until it is written back. Taking every
// tile once to read and again to write visits the manager's shared state twice as often, and
// on many threads at once its cache line passes from processor to processor with every visit.
// The tiles it covers in part are taken, and written, through their gates.
class TInPlaceBlock {
public:
  TInPlaceBlock(TZTKTileManager& tiles, const TRect& block, TEdgeTileGates& gates)
      : FTiles(tiles),
        FGates(gates),
        FBlock(block),
        FArea(IntersectRect(block, {0, 0, tiles.Width(), tiles.Height()})) {
    FEdges.fill(-1);
    if (FArea.IsEmpty()) return;
    FFirstCol = FArea.Left >> ZTKTileShift;
    FFirstRow = FArea.Top >> ZTKTileShift;
    FCols = ((FArea.Right - 1) >> ZTKTileShift) - FFirstCol + 1;
    const int32_t rows = ((FArea.Bottom - 1) >> ZTKTileShift) - FFirstRow + 1;
    for (int32_t row = 0; row < rows; ++row)
      for (int32_t col = 0; col < FCols; ++col) {
        const std::size_t i = std::size_t(row * FCols + col);
        const int32_t tileNum = (FFirstRow + row) * tiles.NrTileCols() + FFirstCol + col;
        const int32_t left = (FFirstCol + col) << ZTKTileShift, top = (FFirstRow + row) << ZTKTileShift;
        const TRect tile{left, top, std::min(left + ZTKTileSize, tiles.Width()),
                         std::min(top + ZTKTileSize, tiles.Height())};
        if (IntersectRect(tile, FArea) != tile) FEdges[i] = tileNum;
        const std::unique_lock<std::mutex> gate = FEdges[i] < 0 ? std::unique_lock<std::mutex>() : gates.Hold(tileNum);
        FLocks[i].emplace(tiles, tileNum, TZTKGetTileOptions{TZTKGetTileOption::Write});
      }
    FSlotChanges = tiles.SlotChanges();
  }

  void Read(TZTKBuffer& buffer) const {
    Copy(buffer.Bits(), [](uint8_t* pixels, uint8_t* at, std::size_t bytes) { std::memcpy(at, pixels, bytes); });
  }

  // Writes the buffer into the locked tiles while they are still the bitmap's own: a block
  // procedure that made the bitmap's tiles shared meanwhile, or had one of them replaced,
  // finds its pixels written through new locks instead (WriteBlock), which keeps the other
  // owners' pixels apart.
  void Write(TZTKBuffer& buffer) {
    if (FArea.IsEmpty()) return;
    {
      const TEdgeTileGates::THolds gates(FGates, FEdges);
      if (TilesStillOwn()) {
        Copy(buffer.Bits(), [](uint8_t* pixels, uint8_t* at, std::size_t bytes) { std::memcpy(pixels, at, bytes); });
        return;
      }
    }
    for (std::optional<TZTKTileLock>& lock : FLocks) lock.reset();
    WriteBlock(FTiles, FBlock, buffer, FGates);
  }

private:
  // A block of 128 pixels starting anywhere covers at most three tiles a side.
  static constexpr int32_t MaxSide = TBitmapIterator::BlockSize / ZTKTileSize + 1;

  bool TilesStillOwn() const {
    if (FTiles.SlotChanges() != FSlotChanges || FTiles.SlotsShared()) return false;
    return std::all_of(FLocks.begin(), FLocks.end(), [](const std::optional<TZTKTileLock>& lock) {
      return !lock.has_value() || lock->Tile() == nullptr || lock->Tile()->ShareCount() == 1;
    });
  }

  // Runs move(pixels, at, bytes) for every row of every tile's part of the block, pixels in
  // the tile and at in the buffer.
  template <class Move>
  void Copy(uint8_t* buffer, Move move) const {
    const int32_t bpp = FTiles.Bpp();
    const std::ptrdiff_t stride = std::ptrdiff_t(FBlock.Width()) * bpp;
    for (std::size_t i = 0; i < FLocks.size(); ++i) {
      const pZTKTile tile = FLocks[i].has_value() ? FLocks[i]->Tile() : nullptr;
      if (tile == nullptr) continue;
      const int32_t left = (FFirstCol + int32_t(i) % FCols) << ZTKTileShift;
      const int32_t top = (FFirstRow + int32_t(i) / FCols) << ZTKTileShift;
      const TRect part = IntersectRect({left, top, left + tile->Width, top + tile->Height}, FArea);
      const std::ptrdiff_t tileStride = std::ptrdiff_t(tile->Width) * bpp;
      const std::size_t rowBytes = std::size_t(part.Width()) * std::size_t(bpp);
      uint8_t* pixels = tile->Data + (part.Top - top) * tileStride + std::ptrdiff_t(part.Left - left) * bpp;
      uint8_t* at = buffer + (part.Top - FBlock.Top) * stride + std::ptrdiff_t(part.Left - FBlock.Left) * bpp;
      for (int32_t y = part.Top; y < part.Bottom; ++y, pixels += tileStride, at += stride) move(pixels, at, rowBytes);
    }
  }

  TZTKTileManager& FTiles;
  TEdgeTileGates& FGates;
  const TRect FBlock;
  const TRect FArea;
  int32_t FFirstCol = 0, FFirstRow = 0, FCols = 1;
  uint64_t FSlotChanges = 0;
  std::array<std::optional<TZTKTileLock>, std::size_t(MaxSide * MaxSide)> FLocks;
  // The slots of the tiles the block covers in part, -1 for the others.
  std::array<int32_t, std::size_t(MaxSide * MaxSide)> FEdges;
};

// Whether the walk reads and writes the same tiles in place. Tiles shared with a record for
// undo are left to WriteBlock, which gives the bitmap new ones instead of copying each before
// it is overwritten; a record shares every tile it has filled, so the first tells.
bool InPlace(TZTKBitmap& src, TZTKBitmap& dst, const TRect& rect, TModes modes) {
  if (src.TileManager() != dst.TileManager() || !modes.Contains(M::Read) || !modes.Contains(M::Write)) return false;
  TZTKTileManager& tiles = *src.TileManager();
  const TRect area = IntersectRect(rect, src.BoundsRect());
  return !area.IsEmpty() && !SharedTile(tiles, tiles.GetTileNum(area.Left, area.Top));
}

// Reads a block from Src and writes it into Dst: in place when the walk reads and writes the
// same tiles (InPlace), through separate visits of the tiles otherwise.
class TBlockTransfer {
public:
  TBlockTransfer(TZTKBitmap& src, TZTKBitmap& dst, const TRect& block, bool inPlace, TEdgeTileGates& gates)
      : FSrc(src), FDst(dst), FBlock(block), FGates(gates) {
    if (inPlace) FInPlace.emplace(*src.TileManager(), block, gates);
  }

  void Read(TZTKBuffer& buffer) {
    if (FInPlace)
      FInPlace->Read(buffer);
    else
      ReadBlock(FSrc, FBlock, buffer);
  }
  void Write(TZTKBuffer& buffer) {
    if (FInPlace)
      FInPlace->Write(buffer);
    else
      WriteBlock(*FDst.TileManager(), FBlock, buffer, FGates);
  }

private:
  TZTKBitmap& FSrc;
  TZTKBitmap& FDst;
  const TRect FBlock;
  TEdgeTileGates& FGates;
  std::optional<TInPlaceBlock> FInPlace;
};

template <class T>
T Get(const uint8_t* p, int i) {
  T v;
  std::memcpy(&v, p + i * sizeof(T), sizeof(T));
  return v;
}

template <class T>
void Set(uint8_t* p, int i, T v) {
  std::memcpy(p + i * sizeof(T), &v, sizeof(T));
}

// Clear of one pixel by mask value m (8-bit masks over 8-bit formats, 16-bit over 16-bit).
void ClearPixel(TZTKColorFormat f, uint8_t* p, uint32_t m, const TColorRGB16& c, TPixelCombineEvent blend) {
  switch (f) {
    case TZTKColorFormat::RGB8: {
      const TColorRGB8 c8{Channel16To8[c.B], Channel16To8[c.G], Channel16To8[c.R]};
      return blend(&c8, p, static_cast<uint16_t>(m), nullptr);
    }
    case TZTKColorFormat::RGB16: return blend(&c, p, static_cast<uint16_t>(m), nullptr);
    case TZTKColorFormat::RGBA8:
    case TZTKColorFormat::Impasto8: {
      const int ch = f == TZTKColorFormat::RGBA8 ? 3 : 2;
      p[ch] = MulDiv255Table[p[ch] * (255 - m)];
      if (p[ch] == 0) {
        if (f == TZTKColorFormat::RGBA8)
          std::memset(p, 0, 4);
        else
          p[0] = p[1] = 128;
      }
      return;
    }
    case TZTKColorFormat::RGBA16:
    case TZTKColorFormat::Impasto16: {
      const int ch = f == TZTKColorFormat::RGBA16 ? 3 : 2;
      const auto v = static_cast<uint16_t>((uint32_t(Get<uint16_t>(p, ch)) * (32768 - m)) >> 15);
      Set<uint16_t>(p, ch, v);
      if (v == 0) {
        if (f == TZTKColorFormat::RGBA16) {
          std::memset(p, 0, 8);
        } else {
          Set<uint16_t>(p, 0, 16448);
          Set<uint16_t>(p, 1, 16448);
        }
      }
      return;
    }
    default: return;
  }
}

// Memory for one block buffer, taken from the calling thread's spares and given back when
// the block is done, so blocks reuse it instead of allocating their own. A thread waiting
// inside a block's procedure may run another block meanwhile: that one takes other spares.
class TBlockMemory {
public:
  TBlockMemory() : FBits(Take()) {}
  ~TBlockMemory() { Spares().push_back(std::move(FBits)); }
  TBlockMemory(const TBlockMemory&) = delete;
  TBlockMemory& operator=(const TBlockMemory&) = delete;

  uint8_t* Bits() const { return FBits.get(); }

private:
  using TBits = std::unique_ptr<uint8_t[]>;
  // A block of the widest pixels.
  static constexpr std::size_t Bytes = std::size_t(TBitmapIterator::BlockSize) * TBitmapIterator::BlockSize *
                                       *std::max_element(ZTKBytesPerPixel.begin(), ZTKBytesPerPixel.end());

  static std::vector<TBits>& Spares() {
    thread_local std::vector<TBits> spares;
    return spares;
  }
  static TBits Take() {
    std::vector<TBits>& spares = Spares();
    if (spares.empty()) {
      // Room for every block of memory this thread makes: giving one back never allocates.
      spares.reserve(spares.capacity() + 1);
      return TBits(new uint8_t[Bytes]);
    }
    TBits bits = std::move(spares.back());
    spares.pop_back();
    return bits;
  }

  TBits FBits;
};

// A block buffer of the format over memory of the calling thread's spares.
struct TBlockBuffer {
  explicit TBlockBuffer(TZTKColorFormat format)
      : Buffer(TBitmapIterator::BlockSize, TBitmapIterator::BlockSize, format, Memory.Bits()) {}
  TBlockMemory Memory;
  TZTKBuffer Buffer;
};

uint32_t MaskValue(const uint8_t* mask, int i, bool wide) { return wide ? Get<uint16_t>(mask, i) : mask[i]; }

// Merges W (processed) into O (unprocessed) pixel by pixel, in row order.
void Merge(TBitmapIteratorMergeMode merge, TZTKBuffer& o, TZTKBuffer& w, const TZTKBuffer& m, int32_t count,
           const TColorRGB16& clearColor) {
  const TZTKColorFormat f = o.ColorFormat();
  if (merge == TBitmapIteratorMergeMode::None) return void(std::memcpy(o.Bits(), w.Bits(), size_t(count) * o.Bpp()));
  const TZTKColorFormat mf = m.ColorFormat();
  if (mf != TZTKColorFormat::Gray8 && mf != TZTKColorFormat::Gray16) return;
  const bool wide = mf == TZTKColorFormat::Gray16;
  const TPixelCombineEvent blend = PixelCombineTable[CompositeIndex(w.ColorFormat(), f, TZTKBlendMode::Blend)];
  const int bpp = o.Bpp();
  // 8-bit masks clear 8-bit formats, 16-bit masks 16-bit ones.
  const bool clearMatches = (ColorModeOf(f) == TZTKColorMode::RGB16) == wide;
  uint8_t* op = o.Bits();
  uint8_t* wp = w.Bits();
  for (int32_t i = 0; i < count; ++i, op += bpp, wp += bpp) {
    const uint32_t v = MaskValue(m.Bits(), i, wide);
    switch (merge) {
      case TBitmapIteratorMergeMode::Blend: blend(wp, op, static_cast<uint16_t>(v), nullptr); break;
      case TBitmapIteratorMergeMode::BlendNot:
        std::swap_ranges(op, op + bpp, wp);
        blend(wp, op, static_cast<uint16_t>(v), nullptr);
        break;
      case TBitmapIteratorMergeMode::Clear:
        if (v != 0 && clearMatches) ClearPixel(f, op, v, clearColor, blend);
        break;
      case TBitmapIteratorMergeMode::None: break;
    }
  }
}

}  // namespace

int32_t TBitmapIterator::BlockCount(const TRect& rect) {
  if (rect.IsEmpty()) return 0;
  return ((rect.Width() + BlockSize - 1) / BlockSize) * ((rect.Height() + BlockSize - 1) / BlockSize);
}

bool TBitmapIterator::Process(TZTKBitmap& src, TZTKBitmap& dst, const TRect& rect, TZTKParallelMode mode,
                              TBitmapIteratorProcessModes modes, const TBitmapIteratorProcedure& proc) {
  if (Refused(src, dst, rect, modes, static_cast<bool>(proc), false)) return false;
  const bool inPlace = InPlace(src, dst, rect, modes);
  TEdgeTileGates gates(rect);
  TZTKParallel::ForEachClip(rect, {BlockSize, BlockSize}, mode, [&](const TRect& block) {
    TBlockBuffer work(src.ColorFormat());
    TZTKBuffer& buffer = work.Buffer;
    TBlockTransfer transfer(src, dst, block, inPlace, gates);
    if (modes.Contains(M::Read)) transfer.Read(buffer);
    proc(block, buffer);
    if (modes.Contains(M::Write)) transfer.Write(buffer);
  });
  return true;
}

bool TBitmapIterator::Process(TZTKBitmap& src, TZTKBitmap& dst, TZTKBitmap& mask, const TRect& rect,
                              const TRect& maskRect, TZTKParallelMode mode, TBitmapIteratorProcessModes modes,
                              TBitmapIteratorMergeMode merge, const TColorRGB16& clearColor,
                              const TBitmapIteratorProcedure& proc) {
  if (mask.Empty() || maskRect.IsEmpty() || Refused(src, dst, rect, modes, static_cast<bool>(proc), true)) return false;
  const TPoint offset{maskRect.Left - rect.Left, maskRect.Top - rect.Top};
  const bool inPlace = InPlace(src, dst, rect, modes);
  TEdgeTileGates gates(rect);
  TZTKParallel::ForEachClip(rect, {BlockSize, BlockSize}, mode, [&](const TRect& block) {
    TBlockBuffer unprocessed(src.ColorFormat()), processed(dst.ColorFormat()), masks(mask.ColorFormat());
    TZTKBuffer &o = unprocessed.Buffer, &w = processed.Buffer, &m = masks.Buffer;
    TBlockTransfer transfer(src, dst, block, inPlace, gates);
    if (modes.Contains(M::Read))
      transfer.Read(o);
    else
      std::memset(o.Bits(), 0, o.Size());
    std::memcpy(w.Bits(), o.Bits(), std::min(o.Size(), w.Size()));
    proc(block, w);
    if (!modes.Contains(M::Write)) return;
    std::memset(m.Bits(), 0, m.Size());
    ReadMovedBlock(mask, block, offset, m);
    Merge(merge, o, w, m, block.Width() * block.Height(), clearColor);
    transfer.Write(o);
  });
  return true;
}
