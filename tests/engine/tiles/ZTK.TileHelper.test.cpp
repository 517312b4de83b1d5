/*
 * Checks the tile record on its own, without a cache: its sizes, flag bits and two hold counts,
 * the chain of links that names its owners and their slots, and the return of its pixel memory.
 * Links are added at the front and looked up from there, so the order of the AddOwner calls
 * decides which slot a manager with several links gets. Tests with links remove them again before
 * the tile goes out of scope.
 */
#include "engine/tiles/ZTK.TileHelper.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.MemoryAllocator.h"

#include <gtest/gtest.h>

namespace {

// Owners serve here only as distinct non-null addresses, 64 for n = 1 and 128 for n = 2. No object
// lies behind them, so they may be compared but not called through.
IZTKTileOwner* FakeManager(uintptr_t n) {
  return reinterpret_cast<IZTKTileOwner*>(n * 64);
}

}  // namespace

TEST(ZTKTile, ANewTileHasItsSizesAndNothingElse) {
  const TZTKTile tile(10, 64, 8);
  EXPECT_EQ(tile.Size, 5120);
  EXPECT_EQ(tile.Width, 10);
  EXPECT_EQ(tile.Height, 64);
  EXPECT_EQ(tile.Bpp, 8);
  EXPECT_EQ(tile.Flags(), TZTKTileFlags{});
  EXPECT_EQ(tile.RefCount(), 0u);
  EXPECT_EQ(tile.ShareCount(), 0u);
  EXPECT_EQ(tile.Data, nullptr);
  EXPECT_EQ(tile.Owners, nullptr);
  EXPECT_EQ(tile.SwapIndex, TZTKTileSwapIndex{});
  EXPECT_EQ(TZTKTile(64, 64, 8).Size, 32768);
}

TEST(ZTKTile, FlagBitsFollowTheEnumeration) {
  TZTKTile tile(1, 1, 1);
  tile.Include(TZTKTileFlag::Dirty);
  tile.Include(TZTKTileFlag::Validating);
  // The two flags together fill bits 1 and 2, 2 + 4 = 6; moving either elsewhere changes the
  // value.
  EXPECT_EQ(tile.Flags().Bits(), 0b110u);
  tile.Exclude(TZTKTileFlag::Dirty);
  EXPECT_TRUE(tile.Has(TZTKTileFlag::Validating));
  EXPECT_FALSE(tile.Has(TZTKTileFlag::Dirty));
  EXPECT_FALSE(tile.Has(TZTKTileFlag::Valid));
}

TEST(ZTKTile, OnlyTheReleaseThatEndsTheLastHoldReportsTheTileFree) {
  TZTKTile tile(1, 1, 1);
  tile.AddRef();
  tile.AddShare();
  EXPECT_FALSE(tile.ReleaseRef());  // still owned
  // Locked again so that the share is now the first of the two holds to go, the reverse of the
  // order above.
  tile.AddRef();
  EXPECT_FALSE(tile.ReleaseShare());  // still locked
  EXPECT_EQ(tile.ShareCount(), 0u);
  EXPECT_EQ(tile.RefCount(), 1u);
  EXPECT_TRUE(tile.ReleaseRef());
}

TEST(ZTKTileHelper, OwnerLinksArePrependedAndFoundByManager) {
  TZTKTile tile(64, 64, 4);
  ZTKTile_AddOwner(tile, FakeManager(1), 5);
  ZTKTile_AddOwner(tile, FakeManager(2), 7);
  ZTKTile_AddOwner(tile, FakeManager(1), 9);
  EXPECT_EQ(ZTKTile_GetOwnerTileNum(tile, FakeManager(1)), 9);  // the first link of that manager
  EXPECT_EQ(ZTKTile_GetOwnerTileNum(tile, FakeManager(2)), 7);

  ZTKTile_RemoveOwner(tile, FakeManager(1), 9);
  EXPECT_EQ(ZTKTile_GetOwnerTileNum(tile, FakeManager(1)), 5);
  ZTKTile_RemoveOwner(tile, FakeManager(1), 5);
  ZTKTile_RemoveOwner(tile, FakeManager(2), 7);
  EXPECT_EQ(tile.Owners, nullptr);
}

TEST(ZTKTileHelper, MovingAnOwnerLinkHandsTheFirstOfThatSlotToTheOtherManager) {
  TZTKTile tile(64, 64, 4);
  ZTKTile_AddOwner(tile, FakeManager(1), 5);
  ZTKTile_AddOwner(tile, FakeManager(1), 9);
  ZTKTile_AddOwner(tile, FakeManager(1), 5);
  // Manager 1's links now read 5, 9, 5 from the front. Moving the front one leaves 9 ahead of the
  // older 5, so its lookup gives 9; had the older one moved, it would still give 5.
  ZTKTile_MoveOwner(tile, FakeManager(1), FakeManager(2), 5);
  EXPECT_EQ(ZTKTile_GetOwnerTileNum(tile, FakeManager(2)), 5);
  EXPECT_EQ(ZTKTile_GetOwnerTileNum(tile, FakeManager(1)), 9);
  ZTKTile_RemoveOwner(tile, FakeManager(1), 5);  // the older link of that slot is still there
  try {
    // Of manager 1's two links to slot 5, one has moved and one is removed; its link to slot 9
    // must not match.
    ZTKTile_MoveOwner(tile, FakeManager(1), FakeManager(2), 5);
    FAIL() << "no assertion";
  } catch (const EZTKAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "ZTKTile_MoveOwner: Tried to move a link the tile does not have!");
  }
  ZTKTile_RemoveOwner(tile, FakeManager(1), 9);
  ZTKTile_RemoveOwner(tile, FakeManager(2), 5);
  EXPECT_EQ(tile.Owners, nullptr);
}

TEST(ZTKTileHelper, MissingOwnerLinksFailTheirAssertions) {
  TZTKTile tile(64, 64, 4);
  ZTKTile_AddOwner(tile, FakeManager(1), 5);
  try {
    // The manager fits but the slot does not: a link is removed only when both match.
    ZTKTile_RemoveOwner(tile, FakeManager(1), 6);
    FAIL() << "no assertion";
  } catch (const EZTKAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "ZTKTile_RemoveOwner: Tried to remove a tile without owner!");
  }
  try {
    ZTKTile_GetOwnerTileNum(tile, FakeManager(3));
    FAIL() << "no assertion";
  } catch (const EZTKAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "ZTKTile_GetOwnerTileNum: Tile is not attached to tile manager!");
  }
  ZTKTile_RemoveOwner(tile, FakeManager(1), 5);
}

TEST(ZTKTileHelper, ReleaseTileDataGivesTheMemoryBackAndClearsValid) {
  TZTKDefaultMemoryAllocator allocator(1 << 20);
  TZTKTile tile(64, 64, 4);
  allocator.Allocate(tile);
  tile.Include(TZTKTileFlag::Valid);
  ReleaseTileData(tile, allocator);
  EXPECT_EQ(tile.Data, nullptr);
  EXPECT_FALSE(tile.Has(TZTKTileFlag::Valid));
  // The tile's 64 * 64 * 4 = 16384 bytes were all this allocator had handed out, so the count must
  // return to 0.
  EXPECT_EQ(allocator.Allocated(), 0);
  ReleaseTileData(tile, allocator);  // no data: nothing to give back
  EXPECT_EQ(allocator.Allocated(), 0);
}
