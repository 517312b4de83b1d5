#pragma once
// The pixel store behind every tiled bitmap, pyramid level and mask: a W x H image of one
// colour format cut into 64 x 64 tiles that are handed out for reading or writing, shared
// copy-on-write with other managers, and filled through a callback when first needed.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.SpinLock.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/tiles/ZTK.TileSlotTable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

class TZTKTileCache;

enum class TZTKGetTileOption : uint8_t { Read, Write };
using TZTKGetTileOptions = TZTKEnumSet<TZTKGetTileOption>;

// Fresh: every slot starts with a tile that has no pixels yet. Empty: the slots hold no tile
// until one is mapped in, which costs no tile record; GetTile answers nullptr for such a slot.
enum class TZTKTileSlots : uint8_t { Fresh, Empty };

class TZTKTileManager;
// Fills a tile that has no current pixels; runs with the tile locked, on any thread, and
// concurrently for different tiles. It must not lock the tile it fills, nor call GetTile on
// the same manager.
using TZTKTileManagerOnValidateTile = std::function<void(TZTKTileManager& manager, pZTKTile tile, void* userData)>;

// Names the manager whose slot table a new manager shares.
struct TZTKShareSlotsOf {
  TZTKTileManager& Source;
};

class TZTKTileManager : public TZTKThreadPersistent, public IZTKTileOwner {
public:
  // The largest width and height of a manager.
  static constexpr int32_t MaxSize = 32768;

  // A manager of width x height pixels of colorFormat, every slot holding a tile without
  // pixels (or none with TZTKTileSlots::Empty). Raises EVelmiraError for a negative size, a
  // side over 32768 pixels or a pixel size of 0 with pixels. Needs an initialised memory
  // manager.
  TZTKTileManager(int32_t width, int32_t height, TZTKColorFormat colorFormat,
                  TZTKTileSlots initialSlots = TZTKTileSlots::Fresh);
  // A manager of source's size and format that shares source's slot table until either of
  // them changes a slot or writes a tile: a copy that costs no reference per tile. It has no
  // fill routine of its own yet. Call source.FillEverySlot first, so that tiles are filled
  // through source rather than through whichever manager comes first.
  explicit TZTKTileManager(TZTKShareSlotsOf share);
  // Detaches every slot: tiles that no other manager or lock holds are destroyed.
  ~TZTKTileManager() override;

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t Bpp() const { return FBpp; }
  TZTKColorFormat ColorFormat() const { return FColorFormat; }
  int32_t NrTileCols() const { return FNrTileCols; }
  int32_t NrTileRows() const { return FNrTileRows; }
  int32_t NrTiles() const { return FNrTileCols * FNrTileRows; }
  const TZTKTileManagerOnValidateTile& OnValidateTile() const { return FOnValidateTile; }
  void SetOnValidateTile(TZTKTileManagerOnValidateTile callback) { FOnValidateTile = std::move(callback); }
  void* UserData() const { return FUserData; }
  void SetUserData(void* userData) { FUserData = userData; }

  // The slot of pixel (x, y), or -1 outside the image.
  int32_t GetTileNum(int32_t x, int32_t y) const;
  // Grows whenever a slot is given another tile or emptied.
  uint64_t SlotChanges() const { return FTiles.Changes(); }
  // Grows whenever the pixels may change: a slot changes, a tile is handed out for writing
  // (counted when it is taken, before anything is written) or a tile's pixels are thrown
  // away. Whoever keeps something made from the pixels tells with two loads that they stayed
  // as they were; a write already under way when it is read is not told, so a reader that
  // must not see one takes TZTKPixelsLock as the painters do.
  uint64_t PixelChanges() const {
    return FTiles.Changes() + FWrites.load(std::memory_order_acquire) + FNotedWrites.load(std::memory_order_acquire);
  }
  // Counts a write through a tile the caller has kept locked for writing since an earlier
  // GetTile, before the pixels change, as that GetTile counted its own. Only with
  // TZTKPixelsLock held for writing: the lock orders these counts one after another, and
  // against every reader that must see the count with the pixels (such a reader takes the
  // lock), so a plain store does without the locked add a small dab would pay every time.
  void NoteWrite() {
    FNotedWrites.store(FNotedWrites.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }
  // Whether another manager shares this one's slot table (a hint while other threads copy or
  // free managers).
  bool SlotsShared() const { return FTiles.Shared(); }
  // Fills every tile without current pixels through this manager; false, with the remaining
  // tiles left as they are, when a slot holds no tile.
  bool FillEverySlot();
  // The tile of a slot, locked through the cache when options hold Read or Write; with Write
  // a shared tile is first copied into a private one and Dirty is added. nullptr outside
  // 0 .. NrTiles - 1. Every call with options must be matched by one ReleaseTile. Without
  // options the tile is neither locked nor held: the pointer is only good while no other
  // thread can change the slot (TZTKTileHold keeps a tile to look at).
  pZTKTile GetTile(int32_t tileNum, TZTKGetTileOptions options);
  pZTKTile GetTile(int32_t x, int32_t y, TZTKGetTileOptions options);
  pZTKTile GetTileAt(int32_t tileCol, int32_t tileRow, TZTKGetTileOptions options);
  // GetTile with Read for several slots at once (at most MaxReadTiles): tiles[i] receives the
  // locked tile of slot tileNums[i], or nullptr outside 0 .. NrTiles - 1 and for an empty
  // slot, each tile to be matched by one ReleaseTile. The run's tiles are looked up behind one
  // fence and marked used under one time stamp, which a loop over many tiles would otherwise
  // pay for each. On failure nothing stays locked.
  void GetTilesToRead(std::span<const int32_t> tileNums, std::span<pZTKTile> tiles);
  static constexpr std::size_t MaxReadTiles = 8;
  // Unlocks the tile now in the slot.
  void ReleaseTile(int32_t tileNum);
  // Unlocks tile.
  void ReleaseTile(pZTKTile tile);
  // The slot's tile kept alive by one more count, without making its pixels present; to be
  // given back with ReleaseTile. nullptr outside the grid or for an empty slot.
  pZTKTile HoldTile(int32_t tileNum);
  // A new private tile put into the slot, locked for writing, with memory but pixels left
  // undefined: for a caller that writes every pixel of it before it releases the tile. The
  // slot's old tile is neither copied nor filled, and stays with whoever else shares it.
  // nullptr outside 0 .. NrTiles - 1; otherwise to be matched by one ReleaseTile.
  pZTKTile GetTileToOverwrite(int32_t tileNum);
  // GetTileToOverwrite for several distinct slots at once: the new tiles take their memory
  // first, then all of them take their slots under one hold of the get-tile lock and of the
  // cache's global lock, for which the other threads then wait once rather than once a tile.
  // tiles[i] receives the locked new tile of slot tileNums[i] (nullptr outside 0 ..
  // NrTiles - 1), each to be matched by one ReleaseTile. At most MaxOverwriteTiles slots. On
  // failure no slot has changed and nothing stays locked.
  void GetTilesToOverwrite(std::span<const int32_t> tileNums, std::span<pZTKTile> tiles);
  // The most slots of one GetTilesToOverwrite: the nine tiles a block of 128 x 128 pixels
  // may touch, and more.
  static constexpr std::size_t MaxOverwriteTiles = 16;

  // Puts tile into the slot as one more owner.
  void AttachTile(pZTKTile tile, int32_t tileNum);
  // Empties the slot; the tile is destroyed when nobody else holds it. A tile this manager is
  // filling is given up once its fill has ended.
  void DetachTile(int32_t tileNum);
  // Exchanges the slot's tile for newTile under one hold of the global lock, as DetachTile
  // waiting for a fill of the old tile by this manager.
  void DetachAttachTile(int32_t tileNum, pZTKTile newTile);
  // The slot shares srcTile from now on. The caller holds srcTile (a lock or a hold).
  void MapTile(int32_t tileNum, pZTKTile srcTile);
  void MapTile(int32_t x, int32_t y, pZTKTile srcTile);
  // Shares the tiles of src over the pixels x1 <= x < x2, y1 <= y < y2 (a manager of the
  // same grid); with onlyValid, only src's tiles whose pixels are current.
  void MapTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool onlyValid);
  // MapTiles for keeping src's pixels aside: a tile of src that was never filled (not
  // current, no pixels in memory or on disk) is neither locked, filled nor shared, and the
  // slot here is emptied instead, so recording an untouched image costs no pixel memory.
  void MapFilledTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The way back from MapFilledTiles: shares src's tiles over the rectangle, and where src's
  // slot is empty this slot's tile loses its pixels (InvalidateTile), to be filled on demand
  // as a tile that was never filled is.
  void MapRecordedTiles(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // Copies the pixels x1 <= x <= x2, y1 <= y <= y2 into buffer, pixel (x1, y1) at its start
  // and each row stride bytes after the last. Pixels outside the image are skipped.
  void ReadTileData(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t* buffer, int32_t stride);
  // Copies from buffer into the same rectangle of the tiles, through write access.
  void WriteTileData(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const uint8_t* buffer, int32_t stride);

  void InvalidatePixel(int32_t x, int32_t y);
  // Throws a slot's pixels away; a shared tile is replaced by a fresh one so that the other
  // owners keep theirs. The next lock fills it through the callback.
  void InvalidateTile(int32_t tileNum);
  // Invalidates every tile of the pixels x <= . < x + w, y <= . < y + h.
  void Invalidate(int32_t x, int32_t y, int32_t w, int32_t h);
  // Fills the pixel's tile through a read lock when it is not current; answers whether it did.
  bool ValidatePixel(int32_t x, int32_t y);
  // Fills tile through the callback. Called by the cache with the tile locked and its fill
  // claimed for this manager, but none of the cache's locks held: exactly one thread fills a
  // tile however many ask, and the cache adds Valid once the callback returns; a callback
  // that raises leaves the tile not current.
  void ValidateTile(pZTKTile tile) override;
  // ValidatePixel for every tile of the rectangle; true when any tile was filled.
  bool Validate(int32_t x, int32_t y, int32_t w, int32_t h);

  // The slot this manager holds tile in; raises an assertion when it holds none.
  int32_t FindTile(pZTKTile tile);
  void GetTileColRow(pZTKTile tile, int32_t& col, int32_t& row);
  // The tile's top-left pixel.
  void GetTileCoordinates(pZTKTile tile, int32_t& x, int32_t& y);

private:
  void CreateTiles(TZTKTileSlots initialSlots);
  // Calls visit(x, y, tileNum of src) with the first pixel of every tile of the rectangle.
  template <class Visit>
  void ForEachTileOf(TZTKTileManager& src, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Visit visit);
  // Shares srcTile, which the caller holds, into the slot of pixel (x, y) under a lock of it.
  void MapLockedTile(int32_t x, int32_t y, pZTKTile srcTile);
  // Gives this manager a slot table of its own before a slot or a tile changes.
  void UnshareSlots();
  // Takes the global lock once the slot's tile is not being filled by this manager, whose
  // callback may need the slot (FindTile) and the global lock meanwhile.
  void LockForDetach(int32_t tileNum);
  // LockForDetach once no slot of tileNums holds a tile this manager is filling.
  void LockForDetach(std::span<const int32_t> tileNums);
  // Puts each new tile into its slot in place of the old one, which stays with its other
  // owners. Lock protocol: the caller holds FGetTileLock.
  void ExchangeTiles(std::span<const int32_t> tileNums, std::span<const pZTKTile> tiles);
  // Lock protocol: the caller holds the global lock.
  void AttachLocked(pZTKTile tile, int32_t tileNum);
  void DetachLocked(int32_t tileNum);
  // Gives up tile, taken out of the slot already, once the slot table is this manager's alone.
  void ReleaseTakenTile(int32_t tileNum, pZTKTile tile);
  // Fills a shared tile that is not current through its first owner before it gains another.
  void ValidateShared(pZTKTile tile);
  // The slot's tile, locked but not yet filled. SharedToFill: a shared tile that is to be
  // written but is not current, to be filled before it is copied; with copyAnyway it is
  // copied as it is.
  struct TSlotLock {
    pZTKTile Tile = nullptr;
    bool SharedToFill = false;
  };
  TSlotLock LockSlot(int32_t tileNum, TZTKGetTileOptions options, bool copyAnyway);
  // A private, locked copy of a shared tile put into the slot; takes over the caller's hold
  // on shared. Lock protocol: the caller holds FGetTileLock.
  pZTKTile CopyOnWrite(int32_t tileNum, pZTKTile shared);
  template <class Copy>
  void ForEachTileRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TZTKGetTileOptions options, Copy copy);
  // Detaches every slot and gives the slot table back; never raises.
  void DetachAll() noexcept;
  // Detaches the slots first <= n < end under one hold of the global lock, up to the first
  // whose tile this manager is filling (its callback may need the slot and the global lock),
  // and answers the slot to go on from: end, or that slot.
  int32_t DetachRun(int32_t first, int32_t end) noexcept;
  // Slots DetachAll detaches under one hold of the global lock: few enough that the threads
  // waiting for it meanwhile wait no longer than for a few tile loads.
  static constexpr int32_t DetachBatch = 64;

  const int32_t FWidth;
  const int32_t FHeight;
  const int32_t FBpp;
  const TZTKColorFormat FColorFormat;
  const int32_t FNrTileRows;
  const int32_t FNrTileCols;
  TZTKTileManagerList FTiles;
  TZTKTileManagerOnValidateTile FOnValidateTile;
  void* FUserData = nullptr;
  TZTKSpinLock FGetTileLock;
  // Tiles handed out for writing and pixels thrown away; beside the get-tile lock, whose
  // cache line a writer takes anyway.
  std::atomic<uint64_t> FWrites{0};
  // NoteWrite's counts, made under the pixels lock.
  std::atomic<uint64_t> FNotedWrites{0};
  TZTKTileCache& FCache;
};

// The guards need the whole manager, so they come after it: whoever includes the manager
// has them too.
#include "engine/tiles/ZTK.TileGuards.h"
