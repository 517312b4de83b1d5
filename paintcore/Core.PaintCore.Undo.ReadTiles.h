#pragma once
// The tiles a stroke's reads of its stroke-start pixels went through lately, kept locked for
// reading from dab to dab, so that the next dab over the same tiles copies its pixels without
// locking each tile again. A kept tile serves only while it is still the tile of its slot and
// its pixels are current: it then holds what a fresh lock of the slot would give.

#include "engine/tiles/ZTK.Tile.h"

#include <array>
#include <cstdint>
#include <memory>

class TZTKTileManager;

class TPaintCoreUndoReadTiles {
public:
  // Tiles kept at most: a few dabs' worth, so a long stroke does not pin the whole layer.
  static constexpr int32_t Capacity = 16;

  TPaintCoreUndoReadTiles() = default;
  ~TPaintCoreUndoReadTiles() { Release(); }
  TPaintCoreUndoReadTiles(const TPaintCoreUndoReadTiles&) = delete;
  TPaintCoreUndoReadTiles& operator=(const TPaintCoreUndoReadTiles&) = delete;

  // Gives every kept tile back. The managers are kept alive until then.
  void Release() noexcept;
  // The tile of the manager's slot locked for reading, with current pixels, and kept; current
  // is the slot's tile as an unlocked look sees it. nullptr when the slot has none. Only the
  // thread that changes the manager's slots may ask.
  pZTKTile Read(const std::shared_ptr<TZTKTileManager>& manager, int32_t tileNum, pZTKTile current);

  int32_t Count() const { return FCount; }

private:
  struct TKept {
    std::shared_ptr<TZTKTileManager> Manager;
    int32_t TileNum = -1;
    pZTKTile Tile = nullptr;
    // The read that last used the tile: the one unused longest makes room.
    uint64_t Used = 0;
  };
  void Drop(TKept& kept) noexcept;

  std::array<TKept, Capacity> FKept{};
  int32_t FCount = 0;
  uint64_t FReads = 0;
};
