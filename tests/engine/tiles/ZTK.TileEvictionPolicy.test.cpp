#include "engine/tiles/ZTK.TileEvictionPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// TZTKTileCacheTileList
// =============================================================================

// Other threads take tiles off the list and put them back at its end while an eviction pass
// walks it: the walk goes on after the place it stood on, in use order, and meets a tile
// placed again at its new place.
TEST(ZTKTileCacheTileList, AWalkGoesOnFromItsPlaceWhileTilesLeaveAndArePlacedAgain) {
  using TTiles = std::array<TZTKTile, 5>;
  struct TCase {
    const char* Name;
    std::function<void(TZTKTileCacheTileList&, TTiles&)> Change;  // while the walk stands on tile 1
    std::vector<int> Rest;                                        // the tiles the walk meets after it
  } const cases[] = {
      {"nothing changes", [](TZTKTileCacheTileList&, TTiles&) {}, {2, 3, 4}},
      {"its tile leaves", [](TZTKTileCacheTileList& list, TTiles& t) { list.Remove(&t[1]); }, {2, 3, 4}},
      {"its tile is placed again",
       [](TZTKTileCacheTileList& list, TTiles& t) {
         list.Remove(&t[1]);
         list.Add(&t[1]);
       },
       {2, 3, 4, 1}},
      {"its tile and the one before leave",
       [](TZTKTileCacheTileList& list, TTiles& t) {
         list.Remove(&t[1]);
         list.Remove(&t[0]);
       },
       {2, 3, 4}},
      {"the next tile leaves", [](TZTKTileCacheTileList& list, TTiles& t) { list.Remove(&t[2]); }, {3, 4}},
      {"the next tile is placed again",
       [](TZTKTileCacheTileList& list, TTiles& t) {
         list.Remove(&t[2]);
         list.Add(&t[2]);
       },
       {3, 4, 2}},
      {"the next tile was used since it was placed",
       [](TZTKTileCacheTileList&, TTiles& t) { TZTKTileCacheTileList::MoveToEnd(&t[2]); },
       {3, 4, 2}},
      {"its tile leaves and the next was used",
       [](TZTKTileCacheTileList& list, TTiles& t) {
         list.Remove(&t[1]);
         TZTKTileCacheTileList::MoveToEnd(&t[2]);
       },
       {3, 4, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTiles tiles{TZTKTile(64, 64, 4), TZTKTile(64, 64, 4), TZTKTile(64, 64, 4), TZTKTile(64, 64, 4),
                 TZTKTile(64, 64, 4)};
    TZTKTileCacheTileList list;
    for (TZTKTile& tile : tiles) {
      list.Add(&tile);
    }
    ASSERT_EQ(list.GetFirst(), &tiles[0]);
    ASSERT_EQ(list.GetNext(), &tiles[1]);
    c.Change(list, tiles);
    std::vector<int> rest;
    for (pZTKTile tile = list.GetNext(); tile != nullptr && rest.size() < tiles.size(); tile = list.GetNext()) {
      rest.push_back(int(tile - tiles.data()));
    }
    EXPECT_EQ(rest, c.Rest);
    for (pZTKTile tile = list.GetFirst(); tile != nullptr; tile = list.GetFirst()) {
      list.Remove(tile);
    }
    EXPECT_EQ(list.Count(), 0u);
  }
}

// TZTKTileEvictionPolicy
// =============================================================================

namespace {

using TPolicyTiles = std::array<TZTKTile, 4>;

// The cache's side of a pass, on tiles without real pixels: a victim that loses its pixels
// leaves the list and gives its bytes back at once, as the cache's do; one to write gives
// them back once written, which is never here. Notes each victim as its kind and index.
class TRecordingEvictor final : public IZTKTileEvictor {
public:
  TRecordingEvictor(TPolicyTiles& tiles, TZTKTileCacheTileList& list, int64_t available, int failWrite)
      : FTiles(tiles), FList(list), FAvailable(available), FFailWrite(failWrite) {}

  int64_t Available() const override { return FAvailable; }
  void Discard(TZTKTile& tile) override { Release('X', tile); }
  void Drop(TZTKTile& tile) override { Release('D', tile); }
  int64_t Write(TZTKTile& tile) override {
    if (IndexOf(tile) == FFailWrite) {
      throw std::runtime_error("no swap slot");
    }
    Note('W', tile);
    Written.push_back(IndexOf(tile));
    return tile.Size;
  }

  std::string Victims;
  std::vector<int> Written;

private:
  int IndexOf(const TZTKTile& tile) const { return int(&tile - FTiles.data()); }
  void Note(char kind, const TZTKTile& tile) {
    Victims += (Victims.empty() ? "" : " ") + std::string(1, kind) + std::to_string(IndexOf(tile));
  }
  void Release(char kind, TZTKTile& tile) {
    Note(kind, tile);
    FList.Remove(&tile);
    tile.Data = nullptr;
    FAvailable += tile.Size;
  }

  TPolicyTiles& FTiles;
  TZTKTileCacheTileList& FList;
  int64_t FAvailable;
  const int FFailWrite;
};

}  // namespace

// A pass over four changed tiles of 16384 bytes, placed in the list in the order 0 to 3:
// which it chooses, in which order and how (W: to write, D: dropped, X: discarded), and that
// it gives back the lock of every tile it does not keep.
TEST(ZTKTileEvictionPolicy, ChoosesUnlockedOwnedTilesLeastRecentlyUsedFirstUntilThereIsRoom) {
  constexpr int64_t TileBytes = 64 * 64 * 4;
  constexpr int64_t Plenty = int64_t(1) << 40;
  struct TCase {
    const char* Name;
    std::function<void(TPolicyTiles&)> Prepare = [](TPolicyTiles&) {};
    int Except = -1;  // the tile being loaded
    int Busy = -1;    // a tile whose own lock another thread holds
    int FailWrite = -1;
    int64_t Available = 0;
    int64_t Room = Plenty;
    const char* Victims = "";
  } const cases[] = {
      {.Name = "in the order of use",
       .Prepare = [](TPolicyTiles& t) { TZTKTileCacheTileList::MoveToEnd(&t[0]); },
       .Victims = "W1 W2 W3 W0"},
      {.Name = "a locked tile is skipped", .Prepare = [](TPolicyTiles& t) { t[1].AddRef(); }, .Victims = "W0 W2 W3"},
      {.Name = "a tile whose own lock is busy is skipped", .Busy = 2, .Victims = "W0 W1 W3"},
      {.Name = "the tile being loaded is spared", .Except = 0, .Victims = "W1 W2 W3"},
      {.Name = "a tile nobody owns is left to its last holder",
       .Prepare = [](TPolicyTiles& t) { t[3].ReleaseShare(); },
       .Victims = "W0 W1 W2"},
      {.Name = "stops once the bytes still to be written make the room",
       .Available = TileBytes,
       .Room = 3 * TileBytes - 1,
       .Victims = "W0 W1"},
      {.Name = "stops once dropped tiles made the room",
       .Prepare =
           [](TPolicyTiles& t) {
             for (TZTKTile& tile : t) {
               tile.Exclude(TZTKTileFlag::Dirty);
               tile.SwapIndex.SwapFile = 1;
             }
           },
       .Room = 2 * TileBytes - 1,
       .Victims = "D0 D1"},
      {.Name = "the room is there already", .Available = TileBytes, .Room = TileBytes - 1},
      {.Name = "unchanged pixels are dropped and pixels not current discarded",
       .Prepare =
           [](TPolicyTiles& t) {
             t[0].Exclude(TZTKTileFlag::Dirty);
             t[0].SwapIndex.SwapFile = 1;
             t[1].Exclude(TZTKTileFlag::Valid);
             t[2].Exclude(TZTKTileFlag::Dirty);  // never written: it needs a write all the same
           },
       .Victims = "D0 X1 W2 W3"},
      {.Name = "nothing to evict",
       .Prepare =
           [](TPolicyTiles& t) {
             for (TZTKTile& tile : t) {
               tile.AddRef();
             }
           }},
      {.Name = "a failed write stops the choice", .FailWrite = 1, .Victims = "W0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    uint8_t pixels = 0;
    TPolicyTiles tiles{TZTKTile(64, 64, 4), TZTKTile(64, 64, 4), TZTKTile(64, 64, 4), TZTKTile(64, 64, 4)};
    TZTKTileCacheTileList list;
    for (TZTKTile& tile : tiles) {
      tile.Data = &pixels;
      tile.AddShare();
      tile.Include(TZTKTileFlag::Valid);
      tile.Include(TZTKTileFlag::Dirty);
      list.Add(&tile);
    }
    c.Prepare(tiles);
    if (c.Busy >= 0) {
      tiles[std::size_t(c.Busy)].Lock.Lock();
    }
    TRecordingEvictor evictor(tiles, list, c.Available, c.FailWrite);
    const TZTKTileEvictionPolicy policy(c.Room, c.Except >= 0 ? &tiles[std::size_t(c.Except)] : nullptr);
    std::exception_ptr error;
    const bool chosen = policy.ChooseVictims(list, evictor, error);
    EXPECT_EQ(evictor.Victims, c.Victims);
    EXPECT_EQ(chosen, *c.Victims != '\0');
    EXPECT_EQ(error != nullptr, c.FailWrite >= 0);
    for (int n = 0; n < int(tiles.size()); ++n) {
      TZTKTile& tile = tiles[std::size_t(n)];
      const bool kept = n == c.Busy || std::find(evictor.Written.begin(), evictor.Written.end(), n) !=
                                           evictor.Written.end();
      EXPECT_EQ(tile.Lock.TryLock(), !kept) << "tile " << n;
      tile.Lock.Unlock();
      if (tile.Data != nullptr) {
        list.Remove(&tile);
      }
    }
  }
}
