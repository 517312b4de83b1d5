// Many threads locking, writing and releasing tiles of managers that share tiles, with a
// budget that forces eviction all the time; slots emptied and refilled while other threads
// map, invalidate, validate and read them; and a copy sharing a slot table used while its
// source is freed; a manager freed while a copy of its tiles is read and written; tiles in
// memory locked without their lock while others evict and invalidate them; eviction passes
// walking the usage list while others take tiles off it and load them again; read locks
// counted apart from their tiles while others evict, invalidate and destroy them. Built and
// run under ThreadSanitizer too.

#include "engine/tiles/ZTK.TileCache.h"
#include "engine/tiles/ZTK.TileManager.h"

#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int ThreadCount = 8;
constexpr int OpsPerThread = 4000;
constexpr int Side = 1024;  // 16 x 16 RGBA8 tiles, 4 MiB a manager
constexpr int TilesPerManager = (Side / 64) * (Side / 64);

uint32_t SeedOf(int manager, int tile, int version) {
  return uint32_t(manager) << 24 | uint32_t(tile) << 12 | uint32_t(version);
}

// A body byte and the seed itself at both ends: cheap to write and check under the thread
// sanitizer, and a tile read from the wrong slot or half written never passes.
void Stamp(pZTKTile tile, uint32_t seed) {
  std::memset(tile->Data, int(seed * 2654435761u >> 24), tile->Size);
  std::memcpy(tile->Data, &seed, sizeof seed);
  std::memcpy(tile->Data + tile->Size - sizeof seed, &seed, sizeof seed);
}

bool HasStamp(pZTKTile tile, uint32_t seed) {
  static thread_local std::vector<uint8_t> body;
  body.assign(tile->Size, uint8_t(seed * 2654435761u >> 24));
  std::memcpy(body.data(), &seed, sizeof seed);
  std::memcpy(body.data() + body.size() - sizeof seed, &seed, sizeof seed);
  return std::memcmp(tile->Data, body.data(), body.size()) == 0;
}

// How a copy comes to share its source's tiles.
enum class TCopyKind { MappedTiles, SharedSlotTable };

// Managers 0 and 2 own their tiles; 1 and 3 start as copies sharing all tiles of 0 and 2,
// tile by tile or through one slot table. Slot n of manager m belongs to thread (n + m) % 8
// alone, so the two sides of one shared tile are written by different threads at once, and
// the first writes to a shared table race each other and the other side's reads and writes.
class TSharedManagers {
public:
  explicit TSharedManagers(TCopyKind kind) {
    for (int m : {0, 2}) {
      FManagers[m] = std::make_unique<TZTKTileManager>(Side, Side, TZTKColorFormat::RGBA8);
      FManagers[m]->SetUserData(reinterpret_cast<void*>(intptr_t(m)));
      FManagers[m]->SetOnValidateTile([](TZTKTileManager& manager, pZTKTile tile, void* userData) {
        Stamp(tile, SeedOf(int(reinterpret_cast<intptr_t>(userData)), manager.FindTile(tile), 0));
      });
      if (kind == TCopyKind::SharedSlotTable) {
        EXPECT_TRUE(FManagers[m]->FillEverySlot());
        FManagers[m + 1] = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{*FManagers[m]});
      } else {
        FManagers[m + 1] = std::make_unique<TZTKTileManager>(Side, Side, TZTKColorFormat::RGBA8);
        FManagers[m + 1]->MapTiles(*FManagers[m], 0, 0, Side, Side, false);
      }
      FExpected[m].resize(TilesPerManager);
      FExpected[m + 1].resize(TilesPerManager);
      for (int n = 0; n < TilesPerManager; ++n) {
        FExpected[m][n] = FExpected[m + 1][n] = SeedOf(m, n, 0);
      }
    }
  }

  void Run(int thread) {
    std::mt19937 random(uint32_t(thread) * 7919u + 1u);
    for (int op = 0; op < OpsPerThread; ++op) {
      const int m = int(random() % 4);
      const int n = int(random() % (TilesPerManager / ThreadCount)) * ThreadCount + (thread - m + 8) % ThreadCount;
      const bool write = random() % 3 != 0;
      const TZTKTileLock lock(*FManagers[m], n, {write ? TZTKGetTileOption::Write : TZTKGetTileOption::Read});
      if (!HasStamp(lock.Tile(), FExpected[m][n])) {
        Fail(m, n, "before op " + std::to_string(op));
      }
      if (write) {
        FExpected[m][n] = SeedOf(m, n, op + 1);
        Stamp(lock.Tile(), FExpected[m][n]);
      }
    }
  }

  void CheckAll() {
    for (int m = 0; m < 4; ++m) {
      for (int n = 0; n < TilesPerManager; ++n) {
        const TZTKTileLock lock(*FManagers[m], n, {TZTKGetTileOption::Read});
        if (!HasStamp(lock.Tile(), FExpected[m][n])) {
          Fail(m, n, "at the end");
        }
      }
    }
  }

  int Failures() const { return FFailures; }
  std::string FirstFailure() const {
    const std::lock_guard lock(FMutex);
    return FFirstFailure;
  }

private:
  void Fail(int m, int n, const std::string& when) {
    if (FFailures++ == 0) {
      const std::lock_guard lock(FMutex);
      FFirstFailure = "manager " + std::to_string(m) + " tile " + std::to_string(n) + " " + when;
    }
  }

  std::array<std::unique_ptr<TZTKTileManager>, 4> FManagers;
  std::array<std::vector<uint32_t>, 4> FExpected;
  std::atomic<int> FFailures{0};
  mutable std::mutex FMutex;
  std::string FFirstFailure;
};

// Two managers whose tiles are filled with the slot's stamp. One thread keeps exchanging the
// owner's tiles for fresh ones (the old ones die unless someone holds them), the others map
// the owner's tiles into the copy, invalidate, validate and read: every tile they look at
// must stay alive while they do, and in the end every tile holds its slot's stamp.
class TDetachRace {
public:
  static constexpr int RaceSide = 256;  // 4 x 4 tiles, so that the threads meet often
  static constexpr int RaceTiles = (RaceSide / 64) * (RaceSide / 64);
  static constexpr int Rounds = 300;

  explicit TDetachRace(TZTKTileCache& cache) : FCache(cache) {
    for (auto& manager : FManagers) {
      manager = std::make_unique<TZTKTileManager>(RaceSide, RaceSide, TZTKColorFormat::RGBA8);
      manager->SetOnValidateTile([](TZTKTileManager& owner, pZTKTile tile, void*) {
        Stamp(tile, uint32_t(owner.FindTile(tile)));
      });
    }
  }

  void Detach(std::mt19937& random) {
    for (int round = 0; round < Rounds * RaceTiles; ++round) {
      Owner().DetachAttachTile(int(random() % RaceTiles), FCache.NewTile(64, 64, 4));
    }
  }
  void Map(std::mt19937& random) {
    for (int round = 0; round < Rounds; ++round) {
      Copy().MapTiles(Owner(), 0, 0, RaceSide, RaceSide, random() % 2 == 0);
    }
  }
  void Invalidate(std::mt19937& random) {
    for (int round = 0; round < Rounds * RaceTiles; ++round) {
      Manager(random()).InvalidateTile(int(random() % RaceTiles));
    }
  }
  void Validate(std::mt19937& random) {
    for (int round = 0; round < Rounds; ++round) {
      Manager(random()).Validate(0, 0, RaceSide, RaceSide);
    }
  }
  // Every tile of both managers, read alone at the end.
  int WrongTiles() {
    int wrong = 0;
    for (auto& manager : FManagers) {
      for (int n = 0; n < RaceTiles; ++n) {
        const TZTKTileLock lock(*manager, n, {TZTKGetTileOption::Read});
        wrong += HasStamp(lock.Tile(), uint32_t(n)) ? 0 : 1;
      }
    }
    return wrong;
  }

private:
  TZTKTileManager& Owner() { return *FManagers[0]; }
  TZTKTileManager& Copy() { return *FManagers[1]; }
  TZTKTileManager& Manager(uint32_t pick) { return *FManagers[pick % 2]; }

  TZTKTileCache& FCache;
  std::array<std::unique_ptr<TZTKTileManager>, 2> FManagers;
};

// A source whose fill stamps each tile with its slot, and a copy sharing its slot table with
// the same fill. Threads write, invalidate and read the copy and read (or write) the source
// while the source is freed: fills running through the source are waited for, the tiles'
// owner links pass to the copy, and every tile of the copy stays whole. Modes: 0, tiles left
// unfilled, so that fills through the table race the freeing, and the copy only read until
// the source is gone; 1, tiles filled first, the same reads; 2, every side writing at once.
class TCopyRace {
public:
  static constexpr int Rounds = 30;
  static constexpr int RaceSide = 256;  // 4 x 4 tiles, so that the threads meet often
  static constexpr int RaceTiles = (RaceSide / 64) * (RaceSide / 64);
  static constexpr int Ops = 300;

  explicit TCopyRace(int round) : FMode(round % 3), FSeed(uint32_t(round) * 31u + 7u) {
    FSource = std::make_unique<TZTKTileManager>(RaceSide, RaceSide, TZTKColorFormat::RGBA8);
    StampOnFill(*FSource);
    if (FMode != 0) {
      EXPECT_TRUE(FSource->FillEverySlot());
    }
    FCopy = std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{*FSource});
    StampOnFill(*FCopy);
    for (int n = 0; n < RaceTiles; ++n) {
      FExpected[std::size_t(n)] = uint32_t(n);
    }
  }

  void Run() {
    std::thread source([this] { UseSource(); });
    std::thread writer([this] { UseCopy(0, true); });
    std::thread other([this] { UseCopy(1, false); });
    while (!FSourceDone.load(std::memory_order_acquire)) {
      std::this_thread::yield();
    }
    source.join();
    FSource.reset();
    FSourceFreed.store(true, std::memory_order_release);
    writer.join();
    other.join();
  }

  // Every tile of the copy, read alone at the end.
  int WrongTiles() {
    int wrong = FWrong.load();
    for (int n = 0; n < RaceTiles; ++n) {
      const TZTKTileLock lock(*FCopy, n, {TZTKGetTileOption::Read});
      wrong += HasStamp(lock.Tile(), FExpected[std::size_t(n)]) ? 0 : 1;
    }
    return wrong;
  }

private:
  static void StampOnFill(TZTKTileManager& manager) {
    manager.SetOnValidateTile([](TZTKTileManager& owner, pZTKTile tile, void*) {
      Stamp(tile, uint32_t(owner.FindTile(tile)));
    });
  }

  // Reads the source's tiles, or writes them in mode 2, each holding its slot's stamp first.
  void UseSource() {
    std::mt19937 random(FSeed);
    std::array<uint32_t, RaceTiles> expected{};
    std::iota(expected.begin(), expected.end(), 0u);
    for (int op = 0; op < Ops; ++op) {
      const int n = int(random() % RaceTiles);
      const bool write = FMode == 2 && random() % 2 == 0;
      const TZTKTileLock lock(*FSource, n, {write ? TZTKGetTileOption::Write : TZTKGetTileOption::Read});
      FWrong += HasStamp(lock.Tile(), expected[std::size_t(n)]) ? 0 : 1;
      if (write) {
        expected[std::size_t(n)] = SeedOf(1, n, op + 1);
        Stamp(lock.Tile(), expected[std::size_t(n)]);
      }
    }
    FSourceDone.store(true, std::memory_order_release);
  }

  // The copy's slots of one parity: written (writer) or invalidated and read (the other),
  // only read until the source is freed in modes 0 and 1, and on for Ops more afterwards.
  void UseCopy(int parity, bool writer) {
    std::mt19937 random(FSeed + uint32_t(parity) + 1u);
    int after = 0;
    for (int op = 0; after < Ops; ++op) {
      const bool freed = FSourceFreed.load(std::memory_order_acquire);
      after += freed ? 1 : 0;
      const int n = int(random() % (RaceTiles / 2)) * 2 + parity;
      uint32_t& expected = FExpected[std::size_t(n)];
      const bool change = (freed || FMode == 2) && random() % 2 == 0;
      if (change && !writer) {
        FCopy->InvalidateTile(n);
        expected = uint32_t(n);
        continue;
      }
      const bool write = change && writer;
      const TZTKTileLock lock(*FCopy, n, {write ? TZTKGetTileOption::Write : TZTKGetTileOption::Read});
      FWrong += HasStamp(lock.Tile(), expected) ? 0 : 1;
      if (write) {
        expected = SeedOf(2, n, op + 1);
        Stamp(lock.Tile(), expected);
      }
    }
  }

  const int FMode;
  const uint32_t FSeed;
  std::unique_ptr<TZTKTileManager> FSource;
  std::unique_ptr<TZTKTileManager> FCopy;
  // Slot n is changed by the thread of its parity alone.
  std::array<uint32_t, RaceTiles> FExpected{};
  std::atomic<bool> FSourceDone{false};
  std::atomic<bool> FSourceFreed{false};
  std::atomic<int> FWrong{0};
};


void RunSharedManagers(TCopyKind kind) {
  TTestEngine engine(16 * MiB);  // 8 MiB of pixels for up to 16 MiB of tiles
  {
    TSharedManagers managers(kind);
    std::vector<std::thread> threads;
    for (int t = 0; t < ThreadCount; ++t) {
      threads.emplace_back([&managers, t] { managers.Run(t); });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    managers.CheckAll();
    EXPECT_EQ(managers.Failures(), 0) << managers.FirstFailure();
    EXPECT_FALSE(engine.SwapFiles().isEmpty());
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory +
                                               TZTKTileSwap::SwapFileRecordSize * engine.SwapFiles().size());
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Stamps every tile of source as its original (seed (0, n, 0)) and answers the tiles.
std::vector<pZTKTile> StampedOriginals(TZTKTileManager& source) {
  std::vector<pZTKTile> originals;
  for (int32_t n = 0; n < source.NrTiles(); ++n) {
    const TZTKTileLock lock(source, n, {TZTKGetTileOption::Write});
    Stamp(lock.Tile(), SeedOf(0, n, 0));
    originals.push_back(lock.Tile());
  }
  return originals;
}

// A copy sharing every tile of source, as kind says.
std::unique_ptr<TZTKTileManager> SharingCopyOf(TZTKTileManager& source, TCopyKind kind) {
  if (kind == TCopyKind::SharedSlotTable) {
    return std::make_unique<TZTKTileManager>(TZTKShareSlotsOf{source});
  }
  auto copy = std::make_unique<TZTKTileManager>(source.Width(), source.Height(), source.ColorFormat());
  copy->MapTiles(source, 0, 0, source.Width(), source.Height(), false);
  return copy;
}

// Evicts all it may, again and again, while running is above 0.
void EvictAllWhile(TTestEngine& engine, const std::atomic<int>& running) {
  while (running > 0) {
    engine.Cache().MakeRoom(engine.Manager().Allocator()->MaxSize());
    std::this_thread::yield();
  }
}

}  // namespace

TEST(ZTKTileStress, DetachingWhileOthersMapInvalidateAndValidateKeepsEveryTileTheyHold) {
  TTestEngine engine;
  {
    TDetachRace race(engine.Cache());
    using TJob = void (TDetachRace::*)(std::mt19937&);
    const std::array<TJob, 4> jobs{&TDetachRace::Detach, &TDetachRace::Map, &TDetachRace::Invalidate,
                                   &TDetachRace::Validate};
    std::vector<std::thread> threads;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      threads.emplace_back([&race, &jobs, j] {
        std::mt19937 random(uint32_t(j) * 104729u + 3u);
        (race.*jobs[j])(random);
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(race.WrongTiles(), 0);
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

TEST(ZTKTileStress, ThreadsSharingManagersUnderEvictionReadBackWhatTheyWrote) {
  for (const TCopyKind kind : {TCopyKind::MappedTiles, TCopyKind::SharedSlotTable}) {
    SCOPED_TRACE(kind == TCopyKind::MappedTiles ? "tiles mapped one by one" : "one shared slot table");
    RunSharedManagers(kind);
  }
}

TEST(ZTKTileStress, AnOriginalFreedWhileItsCopyIsWrittenInvalidatedAndReadLeavesTheCopyWhole) {
  TTestEngine engine(4 * MiB);
  for (int round = 0; round < TCopyRace::Rounds; ++round) {
    TCopyRace race(round);
    race.Run();
    EXPECT_EQ(race.WrongTiles(), 0) << "round " << round;
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Readers take a slot's tile without the manager's get-tile lock, while one writer per copy
// copies the shared tiles into the copy's own, slot by slot, and the budget keeps swapping
// the originals out and back in. A reader gets either the untouched original, whose pixels it
// checks, or the writer's copy; every tile it got is released and nothing stays held.
TEST(ZTKTileStress, ReadersOfSharedSlotsWhileTheyAreCopiedOnWriteGetTheOriginalOrTheCopy) {
  TTestEngine engine(4 * MiB);
  for (const TCopyKind kind : {TCopyKind::MappedTiles, TCopyKind::SharedSlotTable}) {
    SCOPED_TRACE(kind == TCopyKind::MappedTiles ? "tiles mapped one by one" : "one shared slot table");
    TZTKTileManager source(Side, Side / 2, TZTKColorFormat::RGBA8);
    const int32_t tiles = source.NrTiles();
    const std::vector<pZTKTile> originals = StampedOriginals(source);
    const std::unique_ptr<TZTKTileManager> copy = SharingCopyOf(source, kind);
    std::atomic<bool> writing{true};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
      for (int32_t n = 0; n < tiles; ++n) {
        const TZTKTileLock lock(*copy, n, {TZTKGetTileOption::Write});
        if (lock.Tile() == originals[std::size_t(n)]) {
          ++wrong;  // a shared tile written in place
        }
        Stamp(lock.Tile(), SeedOf(1, n, 1));
      }
      writing = false;
    });
    for (int r = 0; r < ThreadCount - 1; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(r) * 7919u + 11u);
        for (int op = 0; writing || op < 200; ++op) {
          const int32_t n = int32_t(random() % uint32_t(tiles));
          TZTKTileManager& manager = op % 4 == 0 ? source : *copy;
          const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
          if (lock.Tile() == nullptr || lock.Tile()->Data == nullptr) {
            ++wrong;
          } else if (lock.Tile() == originals[std::size_t(n)] && !HasStamp(lock.Tile(), SeedOf(0, n, 0))) {
            ++wrong;
          }
        }
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0);
    for (int32_t n = 0; n < tiles; ++n) {
      const TZTKTileLock original(source, n, {TZTKGetTileOption::Read});
      EXPECT_EQ(original.Tile(), originals[std::size_t(n)]);
      EXPECT_EQ(original.Tile()->RefCount(), 1u);
      EXPECT_TRUE(HasStamp(original.Tile(), SeedOf(0, n, 0))) << "tile " << n;
      const TZTKTileLock written(*copy, n, {TZTKGetTileOption::Read});
      EXPECT_EQ(written.Tile()->RefCount(), 1u);
      EXPECT_TRUE(HasStamp(written.Tile(), SeedOf(1, n, 1))) << "tile " << n;
    }
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Readers take runs of up to eight slots in one go (behind one fence) while one writer per
// copy copies the shared tiles into the copy's own, slot by slot, and then empties and refills
// the source's slots; the budget keeps swapping tiles out and back in. Every tile of a run is
// the original with its pixels, the copy, or a refilled tile; nothing stays held.
TEST(ZTKTileStress, RunsOfSlotsReadTogetherWhileTheyAreCopiedOnWriteAndReplacedGetWholeTiles) {
  TTestEngine engine(4 * MiB);
  for (const TCopyKind kind : {TCopyKind::MappedTiles, TCopyKind::SharedSlotTable}) {
    SCOPED_TRACE(kind == TCopyKind::MappedTiles ? "tiles mapped one by one" : "one shared slot table");
    std::atomic<bool> writing{true};
    std::atomic<int> wrong{0};
    TZTKTileManager source(Side, Side / 2, TZTKColorFormat::RGBA8);
    // The refilled slots' tiles get pixels of their own on their first lock.
    source.SetOnValidateTile(
        [](TZTKTileManager& manager, pZTKTile tile, void*) { Stamp(tile, SeedOf(2, manager.FindTile(tile), 0)); });
    const int32_t tiles = source.NrTiles();
    const std::vector<pZTKTile> originals = StampedOriginals(source);
    const std::unique_ptr<TZTKTileManager> copy = SharingCopyOf(source, kind);
    std::vector<std::thread> threads;
    for (int r = 0; r < ThreadCount - 1; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(r) * 7919u + 13u);
        std::array<int32_t, TZTKTileManager::MaxReadTiles> run{};
        std::array<pZTKTile, TZTKTileManager::MaxReadTiles> got{};
        for (int op = 0; writing || op < 100; ++op) {
          const std::size_t count = 1 + random() % run.size();
          const int32_t first = int32_t(random() % uint32_t(tiles));
          for (std::size_t i = 0; i < count; ++i) {
            run[i] = (first + int32_t(i) * 5) % (tiles + 1) - (i == 3 ? tiles : 0);  // a few outside
          }
          TZTKTileManager& manager = op % 2 == 0 ? source : *copy;
          manager.GetTilesToRead({run.data(), count}, got);
          for (std::size_t i = 0; i < count; ++i) {
            const int32_t n = run[i];
            const bool inside = n >= 0 && n < tiles;
            bool whole = inside == (got[i] != nullptr) && (!inside || got[i]->Data != nullptr);
            if (whole && inside && &manager == &source) {
              // Nobody writes the source's tiles: an original, or a refilled one.
              whole = HasStamp(got[i], SeedOf(0, n, 0)) || HasStamp(got[i], SeedOf(2, n, 0));
            } else if (whole && inside && got[i] == originals[std::size_t(n)]) {
              // The copy's own tiles are being written; only an original is looked at.
              whole = HasStamp(got[i], SeedOf(0, n, 0));
            }
            wrong += whole ? 0 : 1;
            manager.ReleaseTile(got[i]);
          }
        }
      });
    }
    threads.emplace_back([&] {
      for (int32_t n = 0; n < tiles; ++n) {
        const TZTKTileLock lock(*copy, n, {TZTKGetTileOption::Write});
        Stamp(lock.Tile(), SeedOf(1, n, 1));
      }
      // The source's tiles now belong to the source alone: replaced, they are destroyed under
      // readers that may have found them a moment before.
      for (int32_t n = 0; n < tiles; n += 2) {
        source.DetachAttachTile(n, engine.Cache().NewTile(64, 64, 4));
      }
      writing = false;
    });
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0);
    for (int32_t n = 0; n < tiles; ++n) {
      EXPECT_EQ(source.GetTile(n, {})->RefCount(), 0u) << n;
      const TZTKTileLock written(*copy, n, {TZTKGetTileOption::Read});
      EXPECT_EQ(written.Tile()->RefCount(), 1u);
      EXPECT_TRUE(HasStamp(written.Tile(), SeedOf(1, n, 1))) << "tile " << n;
    }
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Readers of a copy look its slots up without a lock while the copy takes a slot table of its
// own (its first write) and the source, then the old table's last user, is freed with the
// tiles only it held: the old table and those tiles go away under readers that may have found
// them a moment before. Every tile a reader gets is whole and holds the source's pixels.
TEST(ZTKTileStress, ReadersOfACopyWhoseFormerSlotTableIsFreedGetWholeTiles) {
  TTestEngine engine(64 * MiB);
  constexpr int Rounds = 40;
  for (int round = 0; round < Rounds; ++round) {
    auto source = std::make_unique<TZTKTileManager>(256, 256, TZTKColorFormat::RGBA8);
    const int32_t tiles = source->NrTiles();
    for (int32_t n = 0; n < tiles; ++n) {
      const TZTKTileLock lock(*source, n, {TZTKGetTileOption::Write});
      Stamp(lock.Tile(), SeedOf(0, n, round));
    }
    TZTKTileManager copy(TZTKShareSlotsOf{*source});
    std::atomic<bool> running{true};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
      {
        // Slot 0 is this thread's alone: the readers never look at it.
        const TZTKTileLock lock(copy, 0, {TZTKGetTileOption::Write});
        Stamp(lock.Tile(), SeedOf(1, 0, round));
      }
      source.reset();
      running = false;
    });
    for (int r = 0; r < ThreadCount - 1; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(round * ThreadCount + r));
        for (int op = 0; running || op < 100; ++op) {
          const int32_t n = 1 + int32_t(random() % uint32_t(tiles - 1));
          const TZTKTileLock lock(copy, n, {TZTKGetTileOption::Read});
          if (lock.Tile() == nullptr || lock.Tile()->Data == nullptr || !HasStamp(lock.Tile(), SeedOf(0, n, round))) {
            ++wrong;
          }
        }
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0) << "round " << round;
    EXPECT_EQ(engine.Cache().TileCount(), uint64_t(tiles));
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
}

// A manager of many slots, detached a run of slots at a time, is freed while a copy maps half
// of its tiles: threads read one quarter of the slots through the copy, and one thread writes
// the other quarter (copying the tiles still shared). Every tile a reader gets is whole and
// holds the source's pixels, the copy keeps exactly its mapped tiles, and the source's others
// are gone.
TEST(ZTKTileStress, AManagerFreedWhileThreadsReadAndWriteTheTilesACopyMapsLeavesTheCopyWhole) {
  TTestEngine engine(64 * MiB);
  constexpr int Rounds = 6;
  for (int round = 0; round < Rounds; ++round) {
    auto source = std::make_unique<TZTKTileManager>(Side, Side, TZTKColorFormat::RGBA8);
    for (int32_t n = 0; n < TilesPerManager; ++n) {
      const TZTKTileLock lock(*source, n, {TZTKGetTileOption::Write});
      Stamp(lock.Tile(), SeedOf(0, n, round));
    }
    TZTKTileManager copy(Side, Side, TZTKColorFormat::RGBA8, TZTKTileSlots::Empty);
    copy.MapTiles(*source, 0, 0, Side, Side / 2, false);
    const int32_t mapped = TilesPerManager / 2;
    const int32_t read = mapped / 2;  // slots below are read, those from here to mapped written
    const auto whole = [round, read](pZTKTile tile, int32_t n) {
      return tile != nullptr && tile->Data != nullptr && HasStamp(tile, SeedOf(n < read ? 0 : 1, n, round));
    };
    std::atomic<bool> freed{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
      source.reset();
      freed = true;
    });
    threads.emplace_back([&] {
      for (int32_t n = mapped - 1; n >= read; --n) {
        const TZTKTileLock lock(copy, n, {TZTKGetTileOption::Write});
        if (lock.Tile() == nullptr || lock.Tile()->Data == nullptr || !HasStamp(lock.Tile(), SeedOf(0, n, round))) {
          ++wrong;
        }
        Stamp(lock.Tile(), SeedOf(1, n, round));
      }
    });
    for (int r = 0; r < ThreadCount - 2; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(r) * 7919u + uint32_t(round));
        for (int op = 0; !freed || op < 400; ++op) {
          const int32_t n = int32_t(random() % uint32_t(read));
          const TZTKTileLock lock(copy, n, {TZTKGetTileOption::Read});
          if (!whole(lock.Tile(), n)) {
            ++wrong;
          }
        }
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0) << "round " << round;
    EXPECT_EQ(engine.Cache().TileCount(), uint64_t(mapped)) << "round " << round;
    for (int32_t n = 0; n < TilesPerManager; ++n) {
      const TZTKTileLock lock(copy, n, {TZTKGetTileOption::Read});
      if (n < mapped) {
        EXPECT_TRUE(whole(lock.Tile(), n)) << "tile " << n;
        EXPECT_EQ(lock.Tile()->ShareCount(), 1u) << "tile " << n;
      } else {
        EXPECT_EQ(lock.Tile(), nullptr) << "tile " << n;
      }
    }
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Cache().LockedMemory(), TZTKTileCache::StaticLockedMemory);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Tiles in memory are locked without their own lock. Threads read the tiles of one manager
// and check their pixels, and lock those of another, while one thread keeps evicting all it
// may and another keeps invalidating the second manager's tiles: no tile loses its pixels
// while somebody holds it, and every tile read holds its own.
TEST(ZTKTileStress, TilesInMemoryKeepTheirPixelsForTheirHoldersWhileOthersEvictAndInvalidate) {
  TTestEngine engine(3 * MiB);  // 1.5 MiB of pixels for the two managers' 2 MiB of tiles
  constexpr int PoolSide = 512;
  constexpr int PoolTiles = (PoolSide / 64) * (PoolSide / 64);
  const auto fillWith = [](int m) {
    return [m](TZTKTileManager& manager, pZTKTile tile, void*) { Stamp(tile, SeedOf(m, manager.FindTile(tile), 0)); };
  };
  {
    TZTKTileManager read(PoolSide, PoolSide, TZTKColorFormat::RGBA8);
    read.SetOnValidateTile(fillWith(0));
    TZTKTileManager churn(PoolSide, PoolSide, TZTKColorFormat::RGBA8);
    churn.SetOnValidateTile(fillWith(1));
    std::atomic<int> running{6};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int r = 0; r < 6; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(r) * 7919u + 5u);
        TZTKTileManager& manager = r < 4 ? read : churn;
        for (int op = 0; op < OpsPerThread; ++op) {
          const int32_t n = int32_t(random() % uint32_t(PoolTiles));
          const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
          // The second manager's pixels are filled again while held by others: only the
          // first manager's are read.
          if (lock.Tile() == nullptr || lock.Tile()->Data == nullptr ||
              (r < 4 && !HasStamp(lock.Tile(), SeedOf(0, n, 0)))) {
            ++wrong;
          }
        }
        --running;
      });
    }
    threads.emplace_back([&] { EvictAllWhile(engine, running); });
    threads.emplace_back([&] {
      std::mt19937 random(17u);
      while (running > 0) {
        churn.InvalidateTile(int32_t(random() % uint32_t(PoolTiles)));
      }
    });
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0);
    for (int32_t n = 0; n < PoolTiles; ++n) {
      const TZTKTileLock lock(read, n, {TZTKGetTileOption::Read});
      EXPECT_EQ(lock.Tile()->RefCount(), 1u) << "tile " << n;
      EXPECT_TRUE(HasStamp(lock.Tile(), SeedOf(0, n, 0))) << "tile " << n;
    }
    EXPECT_FALSE(engine.SwapFiles().isEmpty());
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Eviction passes walk the usage list while other threads take tiles off it and load them
// again at its end. Threads that each hold a few tiles keep locking tiles of a manager larger
// than the budget, so that most locks evict, while others keep invalidating its tiles. The
// held tiles never fill the budget, so there is always room to make: no lock may fail.
TEST(ZTKTileStress, LocksFindRoomWhileOthersInvalidateAndReloadTheTilesEvictionWalks) {
  TTestEngine engine(3 * MiB);  // 1.5 MiB of pixels: 96 RGBA8 tiles
  constexpr int HolderCount = 4;
  constexpr int HeldPerThread = 12;  // at most 52 of the 96 tiles held at once
  {
    TZTKTileManager manager(Side, Side, TZTKColorFormat::RGBA8);  // 256 tiles
    manager.SetOnValidateTile([](TZTKTileManager& owner, pZTKTile tile, void*) {
      Stamp(tile, SeedOf(0, owner.FindTile(tile), 0));
    });
    std::atomic<int> running{HolderCount};
    std::atomic<int> failures{0};
    std::mutex failureMutex;
    std::string firstFailure;
    std::vector<std::thread> threads;
    for (int h = 0; h < HolderCount; ++h) {
      threads.emplace_back([&, h] {
        std::mt19937 random(uint32_t(h) * 7919u + 11u);
        std::deque<std::unique_ptr<TZTKTileLock>> held;
        for (int op = 0; op < OpsPerThread / 2; ++op) {
          const int32_t n = int32_t(random() % uint32_t(TilesPerManager));
          try {
            // Pixels are not checked here: invalidated tiles are filled again while held.
            held.push_back(std::make_unique<TZTKTileLock>(manager, n, TZTKGetTileOptions{TZTKGetTileOption::Read}));
          } catch (const EVelmiraError& e) {
            if (failures++ == 0) {
              const std::lock_guard lock(failureMutex);
              firstFailure = e.what();
            }
          }
          if (held.size() > HeldPerThread) {
            held.pop_front();
          }
        }
        --running;
      });
    }
    for (int i = 0; i < 2; ++i) {
      threads.emplace_back([&, i] {
        std::mt19937 random(uint32_t(i) + 23u);
        while (running > 0) {
          manager.InvalidateTile(int32_t(random() % uint32_t(TilesPerManager)));
        }
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(failures, 0) << firstFailure;
    for (int32_t n = 0; n < TilesPerManager; ++n) {
      const TZTKTileLock lock(manager, n, {TZTKGetTileOption::Read});
      EXPECT_TRUE(HasStamp(lock.Tile(), SeedOf(0, n, 0))) << "tile " << n;
    }
    EXPECT_FALSE(engine.SwapFiles().isEmpty());
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}

// Read locks of tiles in memory are counted in the locking threads' own slots. Readers keep
// locking the tiles of one manager and check their pixels, handing some of their locks to a
// thread that gives them back, while others keep evicting all they may, replacing the slots'
// tiles (the old one loses its last slot while held) and invalidating the tiles of a second
// manager that readers lock too: no held tile loses its pixels or its record, and once every
// lock is given back every tile and every byte is.
TEST(ZTKTileStress, ReadLocksCountedApartFromTheTileAreSeenByEvictionInvalidationAndDestruction) {
  TTestEngine engine(3 * MiB);  // 1.5 MiB of pixels for the two managers' 2 MiB of tiles
  constexpr int PoolSide = 512;
  constexpr int PoolTiles = (PoolSide / 64) * (PoolSide / 64);
  constexpr int ReaderCount = 6;
  const auto fillWith = [](int m) {
    return [m](TZTKTileManager& manager, pZTKTile tile, void*) { Stamp(tile, SeedOf(m, manager.FindTile(tile), 0)); };
  };
  {
    TZTKTileManager read(PoolSide, PoolSide, TZTKColorFormat::RGBA8);
    read.SetOnValidateTile(fillWith(0));
    ASSERT_TRUE(read.FillEverySlot());  // every tile of read is current from now on
    TZTKTileManager churn(PoolSide, PoolSide, TZTKColorFormat::RGBA8);
    churn.SetOnValidateTile(fillWith(1));
    std::atomic<int> running{ReaderCount};
    std::atomic<int> wrong{0};
    std::mutex handedMutex;
    std::deque<std::pair<TZTKTileManager*, pZTKTile>> handed;
    std::vector<std::thread> threads;
    for (int r = 0; r < ReaderCount; ++r) {
      threads.emplace_back([&, r] {
        std::mt19937 random(uint32_t(r) * 7919u + 3u);
        TZTKTileManager& manager = r < 4 ? read : churn;
        for (int op = 0; op < OpsPerThread; ++op) {
          const int32_t n = int32_t(random() % uint32_t(PoolTiles));
          const pZTKTile tile = manager.GetTile(n, {TZTKGetTileOption::Read});
          // The second manager's pixels are filled again while held by others: only the
          // first manager's are read.
          if (tile == nullptr || tile->Data == nullptr || (r < 4 && !HasStamp(tile, SeedOf(0, n, 0)))) {
            ++wrong;
          }
          bool handOver = op % 4 == 0;
          if (handOver) {
            // Few enough waiting that the held tiles never fill the budget.
            const std::lock_guard lock(handedMutex);
            handOver = handed.size() < 8;
            if (handOver) {
              handed.emplace_back(&manager, tile);
            }
          }
          if (!handOver) {
            manager.ReleaseTile(tile);
          }
        }
        --running;
      });
    }
    // Gives back the locks handed over, on a thread that did not take them.
    threads.emplace_back([&] {
      for (bool more = true; more;) {
        more = running > 0;
        std::pair<TZTKTileManager*, pZTKTile> lock{};
        {
          const std::lock_guard guard(handedMutex);
          if (!handed.empty()) {
            lock = handed.front();
            handed.pop_front();
            more = true;
          }
        }
        if (lock.first != nullptr) {
          lock.first->ReleaseTile(lock.second);
        } else {
          std::this_thread::yield();
        }
      }
    });
    threads.emplace_back([&] { EvictAllWhile(engine, running); });
    threads.emplace_back([&] {
      std::mt19937 random(29u);
      while (running > 0) {
        // A new tile of the same pixels; the old one is destroyed once its holders let go.
        const int32_t n = int32_t(random() % uint32_t(PoolTiles));
        const pZTKTile fresh = engine.Cache().NewTile(64, 64, 4);
        engine.Cache().LockTile(fresh);
        Stamp(fresh, SeedOf(0, n, 0));
        fresh->Include(TZTKTileFlag::Valid);
        read.DetachAttachTile(n, fresh);
        engine.Cache().UnLockTile(fresh);
        churn.InvalidateTile(n);
      }
    });
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(handed.empty());
    for (int32_t n = 0; n < PoolTiles; ++n) {
      const TZTKTileLock lock(read, n, {TZTKGetTileOption::Read});
      EXPECT_EQ(lock.Tile()->RefCount(), 1u) << "tile " << n;
      EXPECT_TRUE(HasStamp(lock.Tile(), SeedOf(0, n, 0))) << "tile " << n;
    }
  }
  EXPECT_EQ(engine.Cache().TileCount(), 0u);
  EXPECT_EQ(engine.Manager().Allocator()->Allocated(), 0);
}
