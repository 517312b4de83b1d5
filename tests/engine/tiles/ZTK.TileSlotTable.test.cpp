#include "engine/tiles/ZTK.TileSlotTable.h"

#include "engine/tiles/ZTK.MemoryAllocator.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileHelper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int64_t TableOfTwo = 2 * TZTKTileManagerList::SlotSize;

class TSilentOwner final : public IZTKTileOwner {
public:
  void ValidateTile(TZTKTile*) override {}
};

// A cache of its own, and two slot tables of two slots each, the second sharing the first's
// table; the first's slots hold tiles linked to their owner as a manager's are.
class ZTKTileSlotTable : public testing::Test {
protected:
  ZTKTileSlotTable() : FAllocator(64 << 20), FCache(64 << 20, FDir.filePath(QStringLiteral("swap")), FAllocator) {
    First.InitTiles(FCache, 2, 1, &FirstOwner);
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    for (int32_t n = 0; n < 2; ++n) {
      Tiles[std::size_t(n)] = FCache.NewTile(64, 64, 4);
      Tiles[std::size_t(n)]->AddShare();
      First.AddTile(n, Tiles[std::size_t(n)]);
      ZTKTile_AddOwner(*Tiles[std::size_t(n)], &FirstOwner, n);
    }
    BaseMemory = FCache.LockedMemory();
    Copy.ShareTiles(First, &CopyOwner);
  }

  // Gives up the slots of list, which is owner's alone, as a manager's last detach does.
  void Free(TZTKTileManagerList& list, IZTKTileOwner* owner) {
    std::array<pZTKTile, 2> taken{};
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    EXPECT_EQ(list.TakeTiles(0, 2, owner, taken.data()), 2);
    for (int32_t n = 0; n < 2; ++n) {
      ZTKTile_RemoveOwner(*taken[std::size_t(n)], owner, n);
      if (taken[std::size_t(n)]->ReleaseShare()) {
        FCache.ReleaseTile(taken[std::size_t(n)]);
      }
    }
    list.ReleaseTiles(FCache);
  }

  const QTemporaryDir FDir;
  TZTKDefaultMemoryAllocator FAllocator;
  TZTKTileCache FCache;
  TSilentOwner FirstOwner, CopyOwner;
  TZTKTileManagerList First, Copy;
  std::array<pZTKTile, 2> Tiles{};
  int64_t BaseMemory = 0;
};

}  // namespace

// The copy costs no memory and no reference until it changes a slot; then it has a table of
// its own, each tile counting one more share and naming it in one more link, and a change
// of its slots leaves the first's alone.
TEST_F(ZTKTileSlotTable, ACopySharesTheSlotsUntilItChangesOne) {
  EXPECT_TRUE(First.Shared());
  EXPECT_TRUE(Copy.Shared());
  EXPECT_EQ(Copy.GetTile(1), Tiles[1]);
  EXPECT_EQ(Tiles[1]->ShareCount(), 1u);
  EXPECT_EQ(FCache.LockedMemory(), BaseMemory);
  {
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    EXPECT_EQ(Copy.LinkOwner(), &FirstOwner);
    Copy.Unshare(FCache, &CopyOwner);
    EXPECT_EQ(Copy.LinkOwner(), &CopyOwner);
    EXPECT_EQ(ZTKTile_GetOwnerTileNum(*Tiles[1], &CopyOwner), 1);
  }
  EXPECT_FALSE(First.Shared());
  EXPECT_FALSE(Copy.Shared());
  EXPECT_EQ(Tiles[1]->ShareCount(), 2u);
  EXPECT_EQ(FCache.LockedMemory(), BaseMemory + TableOfTwo);
  const uint64_t firstChanges = First.Changes();
  Copy.RemoveTile(1);
  EXPECT_EQ(Copy.GetTile(1), nullptr);
  EXPECT_EQ(First.GetTile(1), Tiles[1]);
  EXPECT_EQ(First.Changes(), firstChanges);
  Copy.AddTile(1, Tiles[1]);
  Free(Copy, &CopyOwner);
  EXPECT_EQ(Tiles[1]->ShareCount(), 1u);
  Free(First, &FirstOwner);
  EXPECT_EQ(FCache.TileCount(), 0u);
  EXPECT_EQ(FCache.LockedMemory(), BaseMemory - TableOfTwo - 2 * ZTKTileRecordSize);
}

// The manager that the links name leaves: its links pass to the copy, which then holds the
// table alone, and its last detach destroys the tiles and gives the table's memory back.
TEST_F(ZTKTileSlotTable, TheLinkOwnerLeavingHandsItsLinksOnAndTheLastOneFreesTheTiles) {
  {
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    First.Leave(&FirstOwner);
    EXPECT_EQ(Copy.LinkOwner(), &CopyOwner);
    EXPECT_EQ(ZTKTile_GetOwnerTileNum(*Tiles[0], &CopyOwner), 0);
    EXPECT_EQ(ZTKTile_GetOwnerTileNum(*Tiles[1], &CopyOwner), 1);
  }
  EXPECT_EQ(First.TileCount(), 0);
  EXPECT_FALSE(Copy.Shared());
  EXPECT_EQ(Tiles[0]->ShareCount(), 1u);
  {
    // A tile that a fill through the copy holds stops the copy's detach short of it.
    std::array<pZTKTile, 2> taken{};
    TZTKSpinLockGuard guard(FCache.GlobalLock());
    Tiles[0]->FillingOwner = &CopyOwner;
    EXPECT_EQ(Copy.TakeTiles(0, 2, &CopyOwner, taken.data()), 0);
    Tiles[0]->FillingOwner = nullptr;
  }
  Free(Copy, &CopyOwner);
  EXPECT_EQ(FCache.TileCount(), 0u);
  EXPECT_EQ(FCache.LockedMemory(), BaseMemory - TableOfTwo - 2 * ZTKTileRecordSize);
}
