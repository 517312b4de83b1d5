/*
 * Tiles are written to numbered swap files in a real temporary folder, read back, released and
 * made to fail. WriteTile notes the slot in the tile's SwapIndex, and ReadTile and DeleteTile find
 * the pixels by that index alone, so a write has to come first. The fixture gives each test a
 * fresh folder, which is why file numbers can be spelled out. Files vanish with their swap, so
 * tests that look at them do so while it is alive.
 */
#include "engine/tiles/ZTK.TileSwap.h"

#include "engine/base/ZTK.Assert.h"
#include "engine/tiles/ZTK.SwapFolder.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A tile with pixels of its own, outside any cache.
struct TSwapTile {
  TSwapTile(int width, int height, int bpp, uint32_t seed)
      : Tile(uint8_t(width), uint8_t(height), uint8_t(bpp)), Pixels(Tile.Size) {
    Tile.Data = Pixels.data();
    FillPattern(&Tile, seed);
  }
  // Declared before Pixels because members are built in this order and the buffer takes its length
  // from Tile.Size. Data points into that buffer, so Pixels must not be resized afterwards.
  TZTKTile Tile;
  std::vector<uint8_t> Pixels;
};

class ZTKTileSwapTest : public testing::Test {
protected:
  QString Base() const { return FDir.filePath(QStringLiteral("Velmira 42")); }
  // A failed open is reported but does not stop the test; the result is then empty.
  QByteArray FileBytes(int id) const {
    QFile file(ZTKSwapFileName(Base(), id));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QTemporaryDir FDir;
};

}  // namespace

// The first part of a swap index counts files within one pixel size, from 1, while Id counts
// across all sizes. So the gray tile also gets {1, 0}, though its file is number 2. Slots hold a
// full 64 x 64 tile: 16384 bytes at 4 bytes per pixel, 4096 at 1.
TEST_F(ZTKTileSwapTest, FilesAreNumberedAcrossAllPixelSizes) {
  TZTKTileSwap swap(Base());
  TSwapTile rgba(64, 64, 4, 1), gray(64, 64, 1, 2);
  EXPECT_TRUE(swap.WriteTile(rgba.Tile));
  EXPECT_EQ(rgba.Tile.SwapIndex, (TZTKTileSwapIndex{1, 0}));
  EXPECT_TRUE(swap.WriteTile(gray.Tile));
  EXPECT_EQ(gray.Tile.SwapIndex, (TZTKTileSwapIndex{1, 0}));
  EXPECT_EQ(swap.File(4, 1).Id, 1);
  EXPECT_EQ(swap.File(1, 1).Id, 2);
  EXPECT_EQ(swap.File(4, 1).ItemSize, 16384);
  EXPECT_EQ(swap.File(1, 1).ItemSize, 4096);
  EXPECT_TRUE(QFile::exists(FDir.filePath(QStringLiteral("Velmira 42-1.tmp"))));
  EXPECT_TRUE(QFile::exists(FDir.filePath(QStringLiteral("Velmira 42-2.tmp"))));
  // Only the owner has access; Qt sets the User flags as well because the test runs as that owner.
  EXPECT_EQ(QFileInfo(swap.File(4, 1).FileName).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(ZTKTileSwapTest, AnEdgeTileUsesTheStartOfItsSlot) {
  TZTKTileSwap swap(Base());
  TSwapTile full(64, 64, 4, 1), edge(10, 64, 4, 2);
  swap.WriteTile(full.Tile);
  swap.WriteTile(edge.Tile);
  ASSERT_EQ(edge.Tile.SwapIndex, (TZTKTileSwapIndex{1, 1}));
  // The edge tile has 10 * 64 * 4 = 2560 bytes and starts at slot 1, offset 16384. Nothing pads
  // the slot, so the file ends at 18944 bytes, not 32768.
  const QByteArray bytes = FileBytes(1);
  ASSERT_EQ(bytes.size(), 16384 + 2560);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(edge.Pixels.data()), 2560), bytes.mid(16384));
}

TEST_F(ZTKTileSwapTest, WrittenPixelsReadBackAndWritingClearsDirty) {
  TZTKTileSwap swap(Base());
  TSwapTile tile(33, 17, 8, 5);
  tile.Tile.Include(TZTKTileFlag::Dirty);
  ASSERT_TRUE(swap.WriteTile(tile.Tile));
  EXPECT_FALSE(tile.Tile.Has(TZTKTileFlag::Dirty));
  // Overwrites the pixels in memory, so pattern 5 can only come back from the file.
  FillPattern(&tile.Tile, 6);
  ASSERT_TRUE(swap.ReadTile(tile.Tile));
  EXPECT_TRUE(HasPattern(&tile.Tile, 5));
  EXPECT_TRUE(tile.Tile.Has(TZTKTileFlag::Valid));
}

TEST_F(ZTKTileSwapTest, TilesWithoutDataAreNeitherWrittenNorRead) {
  TZTKTileSwap swap(Base());
  TZTKTile tile(64, 64, 4);
  EXPECT_FALSE(swap.WriteTile(tile));
  // The missing data is noticed before the missing index: with pixels, a tile without an index
  // raises instead of returning false.
  EXPECT_FALSE(swap.ReadTile(tile));
  EXPECT_EQ(tile.SwapIndex, TZTKTileSwapIndex{});
  EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ZTKTileSwapTest, BadSwapIndexesFailTheirAssertions) {
  TZTKTileSwap swap(Base());
  TSwapTile tile(64, 64, 4, 1);
  EXPECT_EQ(ErrorOf([&] { swap.ReadTile(tile.Tile); }), "Tile has no valid swap index");
  swap.WriteTile(tile.Tile);
  // Copied first, since DeleteTile resets the index in the tile.
  const TZTKTileSwapIndex index = tile.Tile.SwapIndex;
  swap.DeleteTile(&tile.Tile);
  EXPECT_EQ(tile.Tile.SwapIndex, TZTKTileSwapIndex{});
  tile.Tile.SwapIndex = index;  // the slot is free now
  EXPECT_EQ(ErrorOf([&] { swap.ReadTile(tile.Tile); }), "Invalid tile swap index");
  EXPECT_EQ(ErrorOf([&] { swap.DeleteTile(&tile.Tile); }), "Invalid tile swap index");
  tile.Tile.SwapIndex = {2, 0};  // no second file
  EXPECT_EQ(ErrorOf([&] { swap.ReadTile(tile.Tile); }), "Invalid tile swap index");
  tile.Tile.SwapIndex = {};
  swap.DeleteTile(nullptr);
  swap.DeleteTile(&tile.Tile);  // no slot: nothing to give back
}

TEST_F(ZTKTileSwapTest, AFreedSlotIsTheNextToBeTaken) {
  TZTKTileSwap swap(Base());
  TSwapTile a(64, 64, 4, 1), b(64, 64, 4, 2), c(64, 64, 4, 3), d(64, 64, 4, 4);
  swap.WriteTile(a.Tile);
  swap.WriteTile(b.Tile);
  swap.WriteTile(c.Tile);
  // Frees slot 1 between two used ones. The next write fills that gap instead of taking slot 3,
  // and the count is back at 3 for a, c and d.
  swap.DeleteTile(&b.Tile);
  swap.WriteTile(d.Tile);
  EXPECT_EQ(d.Tile.SwapIndex, (TZTKTileSwapIndex{1, 1}));
  EXPECT_EQ(swap.File(4, 1).Table.Count(), 3);
}

// Each tile is charged a whole slot, however small: the 1 x 1 tile has 4 bytes of pixels but costs
// 16384, so 1000 writes take 16384000 off the starting 2^36.
TEST_F(ZTKTileSwapTest, AvailableCountsTheSlotsInUse) {
  TZTKTileSwap swap(Base());
  EXPECT_EQ(swap.Available(), int64_t(68719476736));
  TSwapTile tile(1, 1, 4, 1);
  for (int i = 0; i < 1000; ++i) {
    tile.Tile.SwapIndex = {};  // keep the slot taken, as another tile would
    swap.WriteTile(tile.Tile);
  }
  EXPECT_EQ(swap.Available(), int64_t(68719476736) - 16384000);
}

TEST_F(ZTKTileSwapTest, AFullFileOpensTheNextOneOfItsGroup) {
  TZTKTileSwap swap(Base());
  TSwapTile tile(1, 1, 1, 1);
  // Fills the file to its last slot, 65534, as slots count from 0. The write after the loop then
  // has to go to slot 0 of file 2.
  for (int i = 0; i < TZTKSwapFileTable::SlotCount; ++i) {
    tile.Tile.SwapIndex = {};
    swap.WriteTile(tile.Tile);
  }
  EXPECT_EQ(tile.Tile.SwapIndex, (TZTKTileSwapIndex{1, 65534}));
  EXPECT_EQ(swap.FileCount(1), 1);
  tile.Tile.SwapIndex = {};
  swap.WriteTile(tile.Tile);
  EXPECT_EQ(tile.Tile.SwapIndex, (TZTKTileSwapIndex{2, 0}));
  EXPECT_EQ(swap.FileCount(1), 2);
}

TEST_F(ZTKTileSwapTest, AFileNameThatIsTakenIsLeftAloneAndTheNextNumberUsed) {
  {
    // The block closes the file, so its bytes are on disk before the swap looks for a free name.
    QFile foreign(ZTKSwapFileName(Base(), 1));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not ours");
  }
  {
    TZTKTileSwap swap(Base());
    TSwapTile tile(64, 64, 2, 1);
    swap.WriteTile(tile.Tile);
    EXPECT_EQ(swap.File(2, 1).Id, 2);
  }
  EXPECT_EQ(FileBytes(1), "not ours");
  EXPECT_FALSE(QFile::exists(ZTKSwapFileName(Base(), 2)));  // ours is deleted with the swap
}

TEST_F(ZTKTileSwapTest, AnUnwritableFolderRaisesAndKeepsTheTileDirty) {
  const QString folder = FDir.filePath(QStringLiteral("gone"));
  ASSERT_TRUE(QDir().mkdir(folder));
  TZTKTileSwap swap(QDir(folder).filePath(QStringLiteral("Velmira 1")));
  // The folder goes after the swap is built but before any write, because the file is created only
  // by the first WriteTile.
  ASSERT_TRUE(QDir().rmdir(folder));
  TSwapTile tile(64, 64, 4, 9);
  EXPECT_EQ(ErrorOf([&] { swap.WriteTile(tile.Tile); }),
            QStringLiteral("Cannot create the swap file \"%1/Velmira 1-1.tmp\": No such file or directory").arg(folder));
  EXPECT_TRUE(tile.Tile.Has(TZTKTileFlag::Dirty));
  EXPECT_EQ(tile.Tile.SwapIndex, TZTKTileSwapIndex{});
  EXPECT_TRUE(HasPattern(&tile.Tile, 9));
}

TEST_F(ZTKTileSwapTest, AFullDiskRaisesAndKeepsTheTileDirty) {
  TZTKTileSwap swap(Base());
  TSwapTile first(64, 64, 4, 1), second(64, 64, 4, 2);
  swap.WriteTile(first.Tile);
  {
    // The cap equals one slot, so the first tile fits exactly and the second, starting at offset
    // 16384, cannot be written. The failed write must not use up slot 1, or the retry would land
    // in slot 2.
    const TFileSizeLimit limit(16384);
    EXPECT_EQ(ErrorOf([&] { swap.WriteTile(second.Tile); }),
              QStringLiteral("Cannot write the swap file \"%1\": File too large").arg(ZTKSwapFileName(Base(), 1)));
  }
  EXPECT_TRUE(second.Tile.Has(TZTKTileFlag::Dirty));
  EXPECT_TRUE(HasPattern(&second.Tile, 2));
  ASSERT_TRUE(swap.WriteTile(second.Tile));  // room again: the same slot is written
  EXPECT_EQ(second.Tile.SwapIndex, (TZTKTileSwapIndex{1, 1}));
  FillPattern(&second.Tile, 0);
  swap.ReadTile(second.Tile);
  EXPECT_TRUE(HasPattern(&second.Tile, 2));
}

TEST_F(ZTKTileSwapTest, AShortFileIsAReadError) {
  TZTKTileSwap swap(Base());
  TSwapTile tile(64, 64, 4, 1);
  swap.WriteTile(tile.Tile);
  // Leaves 100 of the slot's 16384 bytes, so the read starts well but cannot finish.
  ASSERT_TRUE(QFile::resize(ZTKSwapFileName(Base(), 1), 100));
  EXPECT_EQ(ErrorOf([&] { swap.ReadTile(tile.Tile); }),
            QStringLiteral("Cannot read the swap file \"%1\": it ends too early").arg(ZTKSwapFileName(Base(), 1)));
}

TEST_F(ZTKTileSwapTest, DestroyingTheSwapDeletesItsFiles) {
  {
    TZTKTileSwap swap(Base());
    TSwapTile a(64, 64, 4, 1), b(64, 64, 3, 2);
    swap.WriteTile(a.Tile);
    swap.WriteTile(b.Tile);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files).size(), 2);
  }
  EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ZTKTileSwapTest, AFileThatCannotBeDeletedIsLoggedNotRaised) {
  // Outlives the inner block, because the message comes from the swap's destructor, where a raised
  // error would end the program.
  const TLoggerCapture log;
  {
    TZTKTileSwap swap(Base());
    TSwapTile tile(64, 64, 4, 1);
    swap.WriteTile(tile.Tile);
    ASSERT_TRUE(QFile::remove(ZTKSwapFileName(Base(), 1)));
  }
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{
                             {TZTKLoggerSeverity::Error,
                              QStringLiteral("Cannot delete the swap file \"%1\": No such file or directory")
                                  .arg(ZTKSwapFileName(Base(), 1))}}));
}
