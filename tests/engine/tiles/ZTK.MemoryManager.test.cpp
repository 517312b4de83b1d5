/*
 * Tests the memory manager from its settings through initialisation to shutdown: the memory
 * budget, the single global instance, the swap folder, the free memory it reports and the eviction
 * it triggers. The fixture replaces the queries for physical memory and free disk space, so
 * expected figures do not depend on the machine. Settings count only before Initialize, so the
 * tests apply them first and then create tile managers, which have to be destroyed before the
 * manager they draw on.
 */
#include "engine/tiles/ZTK.MemoryManager.h"

#include "engine/base/ZTK.Platform.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include "tests/engine/ZTK.TestEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int64_t GiB = int64_t(1) << 30;

// Replaces the physical memory and free disk space for one test.
class ZTKMemoryManagerTest : public testing::Test {
protected:
  // The lambdas read the fields at each call, so a test can change FPhysical or FFreeDisk midway
  // and the next query sees the new value.
  void SetUp() override {
    ZTKSetPhysicalMemoryQuery([this] { return FPhysical; });
    ZTKSetFreeDiskQuery([this](const QString&) { return FFreeDisk; });
  }
  // The lambdas hold a pointer to this fixture, which is destroyed after the test, so they must
  // not stay installed.
  void TearDown() override {
    ZTKSetPhysicalMemoryQuery({});
    ZTKSetFreeDiskQuery({});
  }
  QString Folder(const char* name) const { return FDir.filePath(QString::fromUtf8(name)); }

  int64_t FPhysical = 16 * GiB;
  // The largest value means that the free space is unknown, not that the disk is huge.
  int64_t FFreeDisk = std::numeric_limits<int64_t>::max();
  // Removes the folder and the swap files left in it when the fixture is destroyed.
  QTemporaryDir FDir;
};

}  // namespace

TEST_F(ZTKMemoryManagerTest, TheBudgetIsAShareOfThePhysicalMemory) {
  TZTKMemoryManager manager;
  EXPECT_EQ(manager.MaxMemoryPercent(), 50);
  // Half of the 16 GiB reported by the fixture.
  EXPECT_EQ(manager.MaxMemoryByte(), 8 * GiB);
  struct TCase {
    const char* name;
    int32_t percent, stored;
    int64_t budget;
  } const cases[] = {
      {"above 100", 150, 100, 16 * GiB},
      {"100", 100, 100, 16 * GiB},
      {"1", 1, 1, 171798692},  // 171798691.84 rounds up
      {"0 would leave no budget", 0, 1, 171798692},
      {"negative", -5, 1, 171798692},
      {"25", 25, 25, 4 * GiB},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The percentage is limited to 1 to 100 before use: 150 is stored as 100, and 0 and -5 as 1,
    // so the budget never drops to nothing.
    manager.SetMaxMemoryPercent(c.percent);
    EXPECT_EQ(manager.MaxMemoryPercent(), c.stored);
    EXPECT_EQ(manager.MaxMemoryByte(), c.budget);
  }
}

TEST_F(ZTKMemoryManagerTest, PercentBudgetsRoundHalvesToEven) {
  TZTKMemoryManager manager;
  // Half of 101 is 50.5 and goes down to 50, while half of 103 is 51.5 and goes up to 52. Rounding
  // halves up would give 51 for the first and 53 for 105.
  for (auto [physical, budget] : {std::pair{int64_t(101), int64_t(50)}, {103, 52}, {105, 52}, {99, 50}}) {
    FPhysical = physical;
    // The percentage stays 50 throughout, so the budget has to follow the new physical memory even
    // when the setting itself does not change.
    manager.SetMaxMemoryPercent(50);
    EXPECT_EQ(manager.MaxMemoryByte(), budget) << physical;
  }
}

TEST_F(ZTKMemoryManagerTest, IsTheGlobalManagerWhileItLives) {
  EXPECT_EQ(MemoryManager(), nullptr);
  {
    TZTKMemoryManager manager;
    EXPECT_EQ(MemoryManager(), &manager);
    // The constructor throws, so no destructor runs for the second manager. The next line checks
    // that the failed attempt has not replaced or cleared the global pointer.
    EXPECT_EQ(ErrorOf([] { TZTKMemoryManager second; }), "A ZTK memory manager already exists");
    EXPECT_EQ(MemoryManager(), &manager);
  }
  EXPECT_EQ(MemoryManager(), nullptr);
}

TEST_F(ZTKMemoryManagerTest, DefaultsBeforeInitialize) {
  TZTKMemoryManager manager;
  EXPECT_FALSE(manager.Initialized());
  EXPECT_EQ(manager.TempName(), "ZTK");
  EXPECT_EQ(manager.TempDir(), TZTKMemoryManager::DefaultTempDir());
  EXPECT_TRUE(manager.TempDir().startsWith(QDir::tempPath() + "/ZTK-"));
  EXPECT_EQ(manager.Cache(), nullptr);
  EXPECT_EQ(manager.Allocator(), nullptr);
  EXPECT_EQ(manager.FreeDisk(), std::numeric_limits<int64_t>::max());
}

TEST_F(ZTKMemoryManagerTest, InitializeMakesTheSwapFolderAndFreezesTheSettings) {
  TZTKMemoryManager manager;
  manager.SetMaxMemoryByte(64 * MiB);
  // Neither new nor Swap exists yet, so Initialize has to create the parent too; the trailing
  // slash is dropped from the stored path.
  manager.SetTempDir(Folder("new/Swap/"));
  manager.Initialize(TZTKMemoryManagerAllocator::Caching);
  ASSERT_TRUE(manager.Initialized());
  EXPECT_EQ(manager.TempDir(), Folder("new/Swap"));
  EXPECT_TRUE(QFileInfo(Folder("new/Swap")).isDir());
  EXPECT_NE(dynamic_cast<TZTKCachingMemoryAllocator*>(manager.Allocator()), nullptr);
  EXPECT_EQ(manager.Cache()->MaxSize(), 64 * MiB);

  // After initialisation the setters are ignored without an error. The swap file and the cache
  // already depend on the old values, so a late change would leave them inconsistent with the
  // settings.
  manager.SetTempDir(Folder("other"));
  manager.SetTempName(QStringLiteral("Other"));
  manager.SetMaxMemoryByte(GiB);
  manager.SetMaxMemoryPercent(10);
  EXPECT_EQ(manager.TempDir(), Folder("new/Swap"));
  EXPECT_EQ(manager.TempName(), "ZTK");
  EXPECT_EQ(manager.MaxMemoryByte(), 64 * MiB);
  // Still the default: setting the budget in bytes does not alter the stored percentage.
  EXPECT_EQ(manager.MaxMemoryPercent(), 50);
  TZTKTileCache* cache = manager.Cache();
  // Asks for the other allocator kind, yet the cache object must stay the same one, as callers may
  // hold pointers to it.
  manager.Initialize(TZTKMemoryManagerAllocator::Default);  // once and for all
  EXPECT_EQ(manager.Cache(), cache);
}

TEST_F(ZTKMemoryManagerTest, RefusedInitializationsLeaveTheManagerUninitialised) {
  const QString open = Folder("open");
  ASSERT_TRUE(QDir().mkdir(open));
  // Set explicitly, because the permissions of a new folder depend on the umask of the process.
  // Read access for others is enough to make the folder count as shared.
  ASSERT_TRUE(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther));
  struct TCase {
    const char* name;
    QString dir, tempName;
    TZTKMemoryManagerAllocator kind;
    QString error;
  } const cases[] = {
      {"unknown allocator", Folder("a"), "ZTK", TZTKMemoryManagerAllocator(7),
       "Unsupported ZTK memory manager allocator"},
      {"shared folder", open, "ZTK", TZTKMemoryManagerAllocator::Default,
       QStringLiteral("The swap folder \"%1\" is not private").arg(open)},
      {"name with a folder", Folder("b"), "../ZTK", TZTKMemoryManagerAllocator::Default,
       "Invalid swap file name \"../ZTK\""},
      {"empty name", Folder("b"), "", TZTKMemoryManagerAllocator::Default, "Invalid swap file name \"\""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each case and destroyed at the end of the pass, since a second living
    // manager would be refused.
    TZTKMemoryManager manager;
    manager.SetTempDir(c.dir);
    manager.SetTempName(c.tempName);
    EXPECT_EQ(ErrorOf([&] { manager.Initialize(c.kind); }), c.error);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_EQ(manager.Cache(), nullptr);
  }
}

TEST_F(ZTKMemoryManagerTest, AvailableFreeMemoryCountsTheBudgetAndTheSwapRoom) {
  FFreeDisk = 100 * MiB;
  TZTKMemoryManager manager;
  manager.SetMaxMemoryByte(64 * MiB);
  manager.SetTempDir(Folder("swap"));
  manager.Initialize();
  EXPECT_EQ(manager.AvailableFreeMemory(TZTKMemoryManagerMemory::Physical), 64 * MiB);
  // 30 MiB of the disk are held back as a reserve: 100 - 30 = 70.
  EXPECT_EQ(manager.FreeDisk(), 70 * MiB);
  EXPECT_EQ(manager.AvailableFreeMemory(TZTKMemoryManagerMemory::Virtual), 64 * MiB + 70 * MiB);

  // Declared after the manager and therefore destroyed before it.
  TZTKTileManager tiles(64, 64, TZTKColorFormat::RGBA8);
  {
    const TZTKTileLock lock(tiles, 0, {TZTKGetTileOption::Write});
    // One tile of 64 · 64 pixels at 4 bytes takes 16384 bytes. They stay in use after the lock is
    // gone, as the checks below still subtract them.
    EXPECT_EQ(manager.AvailableFreeMemory(TZTKMemoryManagerMemory::Physical), 64 * MiB - 16384);
  }
  FFreeDisk = 10 * MiB;  // less than the reserve
  // With 10 MiB free and 30 MiB in reserve the swap room counts as 0, not as -20 MiB, so only the
  // physical part remains.
  EXPECT_EQ(manager.AvailableFreeMemory(TZTKMemoryManagerMemory::Virtual), 64 * MiB - 16384);
  FFreeDisk = std::numeric_limits<int64_t>::max();  // the query failed: only the swap's own limit
  EXPECT_EQ(manager.AvailableFreeMemory(TZTKMemoryManagerMemory::Virtual), 64 * MiB - 16384 + 64 * GiB);
}

TEST_F(ZTKMemoryManagerTest, ReserveMemoryAsksForAtMostAQuarterOfTheBudget) {
  TTestEngine engine(64 * MiB, TZTKMemoryManagerAllocator::Caching);
  TZTKTileManager tiles(64 * 64, 64 * 64, TZTKColorFormat::RGBA8);  // 64 MiB: fills the budget
  // 64 · 64 tiles of 16384 bytes are 64 MiB. Locking each one for writing gives it memory, so the
  // cache has to start evicting.
  for (int32_t n = 0; n < tiles.NrTiles(); ++n) {
    const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
  }
  auto& allocator = dynamic_cast<TZTKCachingMemoryAllocator&>(*engine.Manager().Allocator());
  ASSERT_LT(allocator.Available(4), 16 * MiB);
  // 10 GiB is far beyond the budget, so the request is cut to a quarter of 64 MiB, which is 16
  // MiB.
  engine.Manager().ReserveMemory(10 * GiB);
  // Evicted until more than 16 MiB are available, then cached blocks freed until 16 MiB are.
  EXPECT_GT(allocator.Available(4), 16 * MiB);
  // Freeing goes block by block and stops once enough is available, so it may overshoot by at most
  // one block of 16384 bytes.
  EXPECT_LE(allocator.Available(4), 16 * MiB + 16384);
  EXPECT_GE(engine.Cache().MaxUseableSize() - allocator.CacheSize() - allocator.Allocated(), 16 * MiB);
}

TEST_F(ZTKMemoryManagerTest, ShutDownDeletesTheSwapFiles) {
  TTestEngine engine(16 * MiB);
  {
    // 32 · 32 tiles of 16384 bytes fill the 16 MiB budget by themselves, which pushes some of them
    // out to the swap file.
    TZTKTileManager tiles(64 * 32, 64 * 32, TZTKColorFormat::RGBA8);
    for (int32_t n = 0; n < tiles.NrTiles(); ++n) {
      const TZTKTileLock lock(tiles, n, {TZTKGetTileOption::Write});
    }
  }
  // The file outlives the tile manager whose tiles it held; only shutting down deletes it.
  EXPECT_EQ(engine.SwapFiles(), QStringList{"ZTK-1.tmp"});
  engine.ShutDown();
  EXPECT_TRUE(engine.SwapFiles().isEmpty());
}
