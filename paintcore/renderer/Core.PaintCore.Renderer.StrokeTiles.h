#pragma once
// The layer tiles that a stroke's queued band passes read and write (TPaintCoreDabQueue),
// over the whole layer. Several passes are in flight at once, on different threads, and a
// tile is shared by the blocks of rows of several helpers, so a tile is locked for writing
// once, by the first band that needs it, and stays locked from pass to pass: bands that find it
// taken neither look it up nor lock it again. A tile shared with another owner (the undo
// recorder's saved tile on the stroke's first write to it, or a layer copy) is not written:
// its slot gets a new tile holding a copy of all its pixels, made by the band that takes it
// (other bands that need the tile wait for that one), so that any row read afterwards is
// the tile's own.
//
// Between runs of passes the lock that keeps readers out is given back, and readers may share
// the layer's tiles meanwhile (a layer copy): Begin then gives back the tiles that no longer
// serve, as the renderer's other kept tiles do.

#include "engine/tiles/ZTK.Tile.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.SlotClaim.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.SlotWatch.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TZTKTileManager;

class TPaintCoreRendererStrokeTiles {
public:
  TPaintCoreRendererStrokeTiles() = default;
  ~TPaintCoreRendererStrokeTiles() { Release(); }
  TPaintCoreRendererStrokeTiles(const TPaintCoreRendererStrokeTiles&) = delete;
  TPaintCoreRendererStrokeTiles& operator=(const TPaintCoreRendererStrokeTiles&) = delete;

  // Starts a run of passes on manager's tiles, with TZTKPixelsLock held for writing until End
  // (by whoever holds it for the run). Keeps the tiles held since the last run where they
  // still serve: the same manager, no other hand changed its tiles (its pixel changes are
  // those End saw, and its slot table is its own) and each still its slot's unshared tile;
  // gives the others back. Counts a write with the manager (NoteWrite) when it keeps any,
  // before anything is written, as a lock for writing counts.
  void Begin(const std::shared_ptr<TZTKTileManager>& manager);
  // Counts one more write through the tiles held, for a pass posted in the run (NoteWrite),
  // on the thread that holds the run, before the pass writes.
  void NoteWrite();
  // Copies the pixels of area (layer pixels) into buffer, or buffer into them, each row stride
  // bytes after the last, taking the tiles not held yet; pixels outside the manager's bounds
  // are skipped, their bytes of buffer left as they are. Any thread during a run; two threads
  // never read or write the same row at once, but may take the same tile. A tile that cannot
  // be had (no memory, a fill that fails) raises, its slot left to be taken again; a slot
  // without a tile reads and writes nothing.
  void Read(const TRect& area, uint8_t* buffer, int32_t stride);
  void Write(const TRect& area, const uint8_t* buffer, int32_t stride);
  // Ends the run, once no band runs: the tiles stay held for the next, and the manager's
  // pixel changes so far are this object's own.
  void End() noexcept;
  // Gives back every tile held, at the end of a stroke; the manager is kept alive until then.
  void Release() noexcept;
  // Tiles held, between runs.
  int32_t HeldCount() const;

private:
  struct TSlot {
    std::atomic<pZTKTile> Tile{nullptr};
    std::atomic<uint8_t> State{PaintCoreSlotClaim::Free};
  };

  // Whether the held tiles may still serve: no other hand changed the manager's tiles since
  // the last run ended, and its slot table is still its own.
  bool HeldCurrent();
  // Gives back the held tiles for which drop(tile) answers true, and frees the slots taken
  // without a tile; keeps the others in the order taken.
  template <class Drop>
  void GiveBack(Drop drop) noexcept;
  // Locks the slot's tile for writing: a shared tile is replaced by a new one holding a copy
  // of all its pixels.
  void Lock(TSlot& slot, int32_t tileNum);
  // The slot of tileNum, its tile locked by this call when no band has locked it yet; a band
  // that finds another taking it waits for it.
  TSlot& Take(int32_t tileNum);
  // Calls copy(pixels in a tile, buffer offset, bytes) for each run of the area's pixels in a
  // tile, taking the tiles.
  template <class Copy>
  void ForEachRun(const TRect& area, int32_t stride, Copy copy);

  std::shared_ptr<TZTKTileManager> FManager;
  bool FRunOpen = false;
  // One slot for each of the manager's tiles, and the tile numbers taken, in the order taken:
  // both as long as the manager has tiles, made when another manager comes, so that Begin and
  // End touch only the tiles taken.
  std::unique_ptr<TSlot[]> FSlots;
  std::unique_ptr<int32_t[]> FTaken;
  int32_t FSlotCount = 0;
  // Entries of FTaken; appended to by the band that takes a slot.
  std::atomic<int32_t> FTakenCount{0};
  // The manager's pixel changes when the last run ended.
  uint64_t FChanges = 0;
  TPaintCoreRendererSlotWatch FSlotWatch;
};
