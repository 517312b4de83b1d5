#pragma once
// The tile record: at most 64 x 64 pixels of one map, with its flags, owner links, lock
// counts and swap slot. Its pixel data comes and goes; the record lives while it is held.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.SpinLock.h"

#include <atomic>
#include <cstdint>

struct TZTKTile;
class TZTKTileHazard;

// Whoever holds a tile in a slot and fills it when it has no current pixels: the cache asks
// a tile's first owner, and knows owners only through this.
class IZTKTileOwner {
public:
  virtual ~IZTKTileOwner() = default;
  // Fills tile. Called by the cache with the tile locked, the fill claimed for this owner
  // (Validating, FillingOwner) and none of the cache's locks held; the owner keeps the tile
  // in its slot until the call returns.
  virtual void ValidateTile(TZTKTile* tile) = 0;
};

inline constexpr int ZTKTileSize = 64;
inline constexpr int ZTKTileShift = 6;
inline constexpr int ZTKMaxBpp = 8;
// The cache charges this much locked memory for every tile record, whatever its real size.
inline constexpr int64_t ZTKTileRecordSize = 64;

// Valid: the pixels are current. Dirty: changed since last written to swap.
// Validating: the owner's validation callback is running for the tile.
enum class TZTKTileFlag : uint8_t { Valid, Dirty, Validating, Unused1, Unused2, Unused3, Unused4, Unused5 };
using TZTKTileFlags = TZTKEnumSet<TZTKTileFlag>;

// One (tile manager, slot) that holds a tile.
struct TZTKTileLink {
  TZTKTileLink* Next = nullptr;
  int32_t TileNum = 0;
  IZTKTileOwner* TileManager = nullptr;
};
using pZTKTileLink = TZTKTileLink*;

// SwapFile: 1-based position of the file in its bytes-per-pixel group, 0 = no slot.
// SwapPos: slot number inside that file.
struct TZTKTileSwapIndex {
  uint8_t SwapFile = 0;
  uint16_t SwapPos = 0;
  friend bool operator==(const TZTKTileSwapIndex&, const TZTKTileSwapIndex&) = default;
};

// One cache line holds everything a lock of a tile in memory touches, and no other tile's.
struct alignas(64) TZTKTile {
  // A tile of width x height pixels of bpp bytes each: no data, no flags, no owners.
  TZTKTile(uint8_t width, uint8_t height, uint8_t bpp);
  TZTKTile(const TZTKTile&) = delete;
  TZTKTile& operator=(const TZTKTile&) = delete;

  TZTKTileFlags Flags() const { return TZTKTileFlags::FromBits(FFlags.load(std::memory_order_acquire)); }
  void SetFlags(TZTKTileFlags flags) { FFlags.store(uint8_t(flags.Bits()), std::memory_order_release); }
  bool Has(TZTKTileFlag flag) const { return Flags().Contains(flag); }
  void Include(TZTKTileFlag flag) { FFlags.fetch_or(uint8_t(TZTKTileFlags::Bit(flag)), std::memory_order_acq_rel); }
  void Exclude(TZTKTileFlag flag) { FFlags.fetch_and(uint8_t(~TZTKTileFlags::Bit(flag)), std::memory_order_acq_rel); }

  // Claims the filling of a tile that is not current for the calling thread: adds Validating
  // and answers true only when the tile was neither Valid nor Validating, so that exactly one
  // of any number of racing threads fills it.
  bool TryStartValidating();
  // Ends the claim in one step: removes Validating, and adds Valid when the tile was filled.
  void EndValidating(bool filled);

  // Outstanding locks (GetTile with access and no ReleaseTile yet), those counted in the
  // locking threads' hold slots included.
  uint32_t RefCount() const;
  // The locks counted in the tile itself: RefCount less those in hold slots.
  uint32_t CountedRefs() const { return uint32_t(FCounts.load(std::memory_order_acquire) & RefMask); }
  // Whether the tile's own word counts no lock, no share and no move of locks under way:
  // held by nobody unless by hold slots (GatherHolds).
  bool Unheld() const { return (FCounts.load(std::memory_order_acquire) & ~FlagBits) == 0; }
  // Tile-manager slots that hold the tile; equals the length of the owner list.
  uint32_t ShareCount() const { return uint32_t((FCounts.load(std::memory_order_acquire) & ~FlagBits) >> 32); }

  // Both counts live in one word, so that of an unlock and a detach racing for the last hold
  // exactly one sees the tile become free. Each answers whether the tile is now held by nobody.
  void AddRef() { FCounts.fetch_add(RefUnit, std::memory_order_acq_rel); }
  // AddRef for a tile that may be on its way out: counts nothing, and answers false, once
  // nobody holds it any more, since whoever released the last hold destroys it.
  bool TryAddRef();
  // Gives back a count taken with AddRef or TryAddRef by the caller itself.
  bool ReleaseRef() { return (FCounts.fetch_sub(RefUnit, std::memory_order_acq_rel) & ~FlagBits) == RefUnit; }
  // Gives back any lock, on any thread: one counted in the calling thread's hold slots, else
  // one of the tile's own count, else one another thread counted in its slots (locked there
  // and handed over), once those are moved into the tile's count.
  bool Release();
  void AddShare() { FCounts.fetch_add(ShareUnit, std::memory_order_acq_rel); }
  bool ReleaseShare() { return (FCounts.fetch_sub(ShareUnit, std::memory_order_acq_rel) & ~FlagBits) == ShareUnit; }

  // Resident: the pixels are in memory and current, and stay so while anybody holds the
  // tile, so that a holder may use them without the tile's lock. The mark lives in the word
  // of the counts: it is taken away only together with a look at the locks, so that a lock
  // counted before sees the mark and one counted after does not.
  bool Resident() const { return (FCounts.load(std::memory_order_acquire) & ResidentBit) != 0; }
  // Marks a tile with current pixels in memory. Lock protocol: the caller holds the tile's lock.
  void MarkResident() { FCounts.fetch_or(ResidentBit, std::memory_order_acq_rel); }
  // Takes the mark away and answers the locks counted at that moment: the pixels of a tile
  // locked by nobody else may be dropped. Lock protocol: the caller holds the tile's lock.
  uint32_t Unmark();
  // Takes the mark away only when nobody locks the tile, and answers whether it did: the
  // pixels may then be dropped. Lock protocol: the caller holds the tile's lock.
  bool TryUnmarkUnlocked();

  // Keeps a read lock of a resident tile counted in slot slot of the calling thread's hold
  // slots (hazard, TZTKTileHazard::Hold, published before this), so that it writes nothing
  // to the tile: the slot is published first, and the mark looked at after it, against an
  // unmarking that takes the mark first and looks at the slots after. InSlot: counted so;
  // Counted: the mark went meanwhile and the lock is counted in the tile instead; None:
  // nothing is counted (not resident), and the slot is free again.
  enum class THold : uint8_t { InSlot, Counted, None };
  THold HoldResident(TZTKTileHazard& hazard, int slot);
  // For a tile nobody can find in a slot any more, Unheld a moment ago (about to be
  // destroyed): moves the locks counted in hold slots into the tile's count, and answers
  // whether the tile is still held by nobody. Otherwise its holders give their locks back
  // there, and the last of them destroys the tile.
  bool GatherHolds();

  // When the tile was last locked, and the time its place in the usage list stands for
  // (under the list's lock). A lock only notes the time; the list moves the tile to its
  // place when an eviction pass reaches it.
  std::atomic<int64_t> UsedAt{0};
  // The pixels, row after row, Width * Bpp bytes a row; nullptr while the tile has no memory.
  uint8_t* Data = nullptr;
  // Guards Data, the flags and the swap index while the tile is loaded or evicted, and the
  // locks of a tile that is not Resident.
  TZTKSpinLock Lock;
  const uint8_t Bpp;
  const uint8_t Width;   // 1..64, less only in the last tile column of a map
  const uint8_t Height;  // 1..64, less only in the last tile row
  const uint16_t Size;   // Bpp * Width * Height bytes
  TZTKTileSwapIndex SwapIndex;

private:
  static constexpr uint64_t RefUnit = 1;
  static constexpr uint64_t RefMask = (uint64_t(1) << 24) - 1;
  // Threads moving locks from hold slots into the count (MoveHolds): while a move is under
  // way, a lock it took from a slot is counted neither there nor in RefMask yet, and the
  // mover's own count keeps the tile from looking held by nobody meanwhile.
  static constexpr uint64_t MoverUnit = uint64_t(1) << 24;
  static constexpr uint64_t MoverMask = uint64_t(0xFF) << 24;
  static constexpr uint64_t ShareUnit = uint64_t(1) << 32;
  static constexpr uint64_t ResidentBit = uint64_t(1) << 63;
  // Some thread may count a lock in its hold slots: set by the first such lock while the tile
  // is resident, so that the slots are looked at only for tiles locked that way.
  static constexpr uint64_t SlotHoldsBit = uint64_t(1) << 62;
  static constexpr uint64_t FlagBits = ResidentBit | SlotHoldsBit;

  // Moves every lock in hold slots into the count, counted as a mover meanwhile: answers how
  // many, and the word just before the mover left it (its own mover count still in it).
  struct TMoved {
    uint32_t Moved;
    uint64_t Before;
  };
  TMoved MoveHolds();
  // Movers other than the caller in a word the caller moves in, and the locks they are moving:
  // each stands for one lock at least.
  static uint32_t MoversIn(uint64_t counts) { return uint32_t((counts & MoverMask) >> 24); }

  std::atomic<uint64_t> FCounts{0};
  std::atomic<uint8_t> FFlags{0};

public:
  // Changed and read only under the cache's global lock.
  pZTKTileLink Owners = nullptr;
  // The owner whose fill is running for the tile, which cannot give the tile up meanwhile;
  // changed and read only under the cache's global lock.
  IZTKTileOwner* FillingOwner = nullptr;
  // Links of the cache's usage list, changed and read only under that list's lock.
  TZTKTile* NextTile = nullptr;
  TZTKTile* PrevTile = nullptr;
  int64_t PlacedAt = 0;
};
using pZTKTile = TZTKTile*;
