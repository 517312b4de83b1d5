/*
 * These tests pin down the cache file byte by byte and the behaviour built on it. The file is an
 * 8-byte header followed by records, each a 25-byte header and a slot of picture data whose size
 * that header states. A deleted record keeps its place with group 0, so its slot can be used again
 * and the records behind it are still found by stepping over slot sizes. Most tests write through
 * one cache, or put handmade bytes in place, then look at the raw file or reopen it to see what a
 * new cache makes of it.
 */
#include "presets/Velmira.BitmapCache.h"

#include "platform/Velmira.PreviewImaging.h"
#include "tests/presets/BitmapCacheTestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace BitmapCacheTestFiles;

namespace {

const QUuid CacheIdA{0x11111111, 0x2222, 0x3333, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb};
const QUuid CacheIdB{0xa1b2c3d4, 0xe5f6, 0x0718, 0x29, 0x3a, 0x4b, 0x5c, 0x6d, 0x7e, 0x8f, 0x90};

class BitmapCacheTest : public ::testing::Test {
protected:
  QString Path() const { return FDir.filePath(QStringLiteral("Preview Cache")); }
  // Opens the file a second time while a cache may still hold it, so the tests see only what has
  // already reached the file. A file that cannot be opened gives the same empty result as an empty
  // one.
  QByteArray FileBytes() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return; a failure here ends
  // this helper, not the calling test.
  void WriteFile(const QByteArray& bytes) const {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  std::unique_ptr<TBitmapCache> Open() const {
    auto cache = std::make_unique<TBitmapCache>(std::make_shared<TPreviewImaging>());
    EXPECT_TRUE(cache->Initialize(Path()));
    return cache;
  }

  QTemporaryDir FDir;
};

// The length is given because the bytes contain zeros, at which a plain C string would end.
const QByteArray FreshBytes("\x42\x4D\x43\x04\x00\x00\x00\x01", 8);

} // namespace

TEST_F(BitmapCacheTest, ANewFileIsTheFreshHeaderAndTheFirstAddAppendsARecordAtEight) {
  auto cache = Open();
  EXPECT_EQ(FileBytes(), FreshBytes);
  const TPresetPreviewBitmap red = Solid(22, 22, 0xFFFF0000u);
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Captured, CacheIdA, red));
  const QByteArray bytes = FileBytes();
  const QByteArray png = Png(red);
  // The last header byte is 1 in a fresh file and 0 after the first record. A file that has
  // records but still carries the 1 is reset on opening.
  EXPECT_EQ(uint8_t(bytes[7]), 0);
  EXPECT_EQ(bytes.mid(8), Record(4, CacheIdA, 22, 22, uint32_t(png.size()), png));
  EXPECT_TRUE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {22, 22}));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Paper, CacheIdA, {22, 22}));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {11, 11}));
  const auto back = cache->Get(TBitmapCacheGroup::Captured, CacheIdA, {22, 22});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Pixels, red.Pixels);
}

TEST_F(BitmapCacheTest, TwoSizesAreTwoRecordsAndDeleteFreesBoth) {
  auto cache = Open();
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::BrushVariantTip, CacheIdA, Solid(22, 22, 0xFF000000u)));
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::BrushVariantTip, CacheIdA, Solid(11, 11, 0xFF000000u)));
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::BrushVariantStroke, CacheIdA, Solid(11, 11, 0xFF000000u)));
  // Group, id and size together make the key, so three adds under one id give three records.
  ASSERT_EQ(cache->Entries().size(), 3u);
  EXPECT_TRUE(cache->Delete(TBitmapCacheGroup::BrushVariantTip, CacheIdA));
  EXPECT_FALSE(cache->Delete(TBitmapCacheGroup::BrushVariantTip, CacheIdA));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::BrushVariantTip, CacheIdA, {22, 22}));
  EXPECT_TRUE(cache->Exists(TBitmapCacheGroup::BrushVariantStroke, CacheIdA, {11, 11}));
  const QByteArray bytes = FileBytes();
  EXPECT_EQ(uint8_t(bytes[8]), 0);
  // The second record starts behind the first one's header and slot: with a slot of 100 bytes its
  // group byte is at 8 + 25 + 100 = 133.
  EXPECT_EQ(uint8_t(bytes[int(8 + 25 + cache->Entries()[0].Size)]), 0);
  cache.reset();
  auto reopened = Open();
  // Deleting marks records and does not remove them, so the reopened file still lists three.
  ASSERT_EQ(reopened->Entries().size(), 3u);
  EXPECT_EQ(reopened->Entries()[0].Group, TBitmapCacheGroup::Deleted);
  EXPECT_EQ(reopened->Entries()[1].Group, TBitmapCacheGroup::Deleted);
  EXPECT_TRUE(reopened->Exists(TBitmapCacheGroup::BrushVariantStroke, CacheIdA, {11, 11}));
}

TEST_F(BitmapCacheTest, UpdateOverwritesInPlaceOrMovesALargerPicture) {
  auto cache = Open();
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, CacheIdA, Noise(16, 16, 1)));
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, CacheIdA, Solid(8, 8, 0xFF102030u)));
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, CacheIdB, Solid(16, 16, 0xFF00FF00u)));
  // The slot is as large as the noisy picture's PNG, which leaves room for the plain one below.
  const uint32_t slot = cache->Entries()[0].Size;
  // A plain picture encodes smaller: written into the slot, the header unchanged.
  const TPresetPreviewBitmap plain = Solid(16, 16, 0xFF0000FFu);
  // Add on a key that exists replaces the picture, so no fourth record appears.
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, CacheIdA, plain));
  EXPECT_EQ(cache->Entries().size(), 3u);
  EXPECT_EQ(cache->Entries()[0].Size, slot);
  cache.reset();
  auto reopened = Open();
  ASSERT_EQ(reopened->Entries().size(), 3u);
  // The slot still ends with bytes of the older, longer PNG, so decoding must cope with leftovers
  // behind the new picture.
  EXPECT_EQ(reopened->Get(TBitmapCacheGroup::Paper, CacheIdA, {16, 16})->Pixels, plain.Pixels);
  // Finding the third record shows that the stored slot size was kept: a smaller number in the
  // first header would send the walk to the wrong place.
  EXPECT_EQ(reopened->Get(TBitmapCacheGroup::Paper, CacheIdB, {16, 16})->Width, 16);
  // A noisy picture of the 8 × 8 key does not fit its slot: both sizes are freed, the picture
  // goes into the first free slot large enough (the 16 × 16 one) and keeps that slot's size.
  const TPresetPreviewBitmap noisy = Noise(8, 8, 3);
  // Guards the premise: if the noisy picture fitted its old slot, the move would not be tested.
  ASSERT_GT(Png(noisy).size(), qsizetype(reopened->Entries()[1].Size));
  ASSERT_TRUE(reopened->Update(TBitmapCacheGroup::Paper, CacheIdA, noisy));
  EXPECT_FALSE(reopened->Exists(TBitmapCacheGroup::Paper, CacheIdA, {16, 16}));
  ASSERT_EQ(reopened->Entries().size(), 3u);
  EXPECT_EQ(reopened->Entries()[0].Width, 8);
  // The entry takes over the size of the slot, not the length of the new PNG.
  EXPECT_EQ(reopened->Entries()[0].Size, slot);
  EXPECT_EQ(reopened->Entries()[1].Group, TBitmapCacheGroup::Deleted);
  reopened.reset();
  auto third = Open();
  EXPECT_EQ(third->Get(TBitmapCacheGroup::Paper, CacheIdA, {8, 8})->Pixels, noisy.Pixels);
  EXPECT_TRUE(third->Exists(TBitmapCacheGroup::Paper, CacheIdB, {16, 16}));
}

TEST_F(BitmapCacheTest, SizesOutsideSixteenBitsFindNothingAndAreNotStored) {
  auto cache = Open();
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Captured, CacheIdA, Solid(1, 1, 0xFF000000u)));
  // The file keeps width and height in 16 bits. 65537 cut to 16 bits is 1, which would wrongly
  // match the stored 1 × 1 picture, so the range has to be checked before comparing.
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {65537, 1}));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {1, -1}));
  EXPECT_FALSE(cache->Get(TBitmapCacheGroup::Captured, CacheIdA, {65536, 1}));
  // 65536 is one more than 16 bits can hold.
  EXPECT_FALSE(cache->Add(TBitmapCacheGroup::Captured, CacheIdB, Solid(65536, 1, 0xFF000000u)));
  EXPECT_FALSE(cache->Add(TBitmapCacheGroup::Deleted, CacheIdB, Solid(2, 2, 0xFF000000u)));
  EXPECT_FALSE(cache->Add(TBitmapCacheGroup::Captured, CacheIdB, TPresetPreviewBitmap()));
}

TEST_F(BitmapCacheTest, ClearResetsTheFile) {
  auto cache = Open();
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Captured, CacheIdA, Solid(4, 4, 0xFF000000u)));
  EXPECT_TRUE(cache->Clear());
  EXPECT_EQ(FileBytes(), FreshBytes);
  EXPECT_TRUE(cache->Entries().empty());
}

TEST_F(BitmapCacheTest, ForeignOrShortFilesAreReset) {
  const QByteArray png = Png(Solid(2, 2, 0xFF000000u));
  // The record itself is sound, so only the header in front of it can be the reason for a reset.
  const QByteArray record = Record(4, CacheIdA, 2, 2, uint32_t(png.size()), png);
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"seven bytes", Header().left(7)},
      {"other magic", Header(4, 0, "BMX") + record},
      {"version 3", Header(3) + record},
      {"version 5", Header(5) + record},
      {"new-file flag still set", Header(4, 1) + record},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(c.Bytes);
    auto cache = Open();
    // A rejected file is replaced by a fresh one and stays in use.
    EXPECT_TRUE(cache->HasFile());
    EXPECT_TRUE(cache->Entries().empty());
    EXPECT_EQ(FileBytes(), FreshBytes);
  }
}

TEST_F(BitmapCacheTest, AFileIsCutAtItsFirstBadRecord) {
  const QByteArray png = Png(Solid(2, 2, 0xFF00FF00u));
  const QByteArray good = Record(5, CacheIdA, 2, 2, uint32_t(png.size()), png);
  // Each tail breaks the walk differently: a slot size beyond the file, a group that does not
  // exist, 20 of the 25 header bytes, and a full header whose data is 3 bytes short of the stated
  // size.
  const struct {
    const char* Name;
    QByteArray Tail;
  } cases[] = {
      {"slot past the end", Record(5, CacheIdB, 2, 2, 0xFFFFFFFFu, png, false)},
      {"group 200", Record(200, CacheIdB, 2, 2, uint32_t(png.size()), png)},
      {"header cut short", Record(5, CacheIdB, 2, 2, uint32_t(png.size()), png).left(20)},
      {"data cut short", Record(5, CacheIdB, 2, 2, uint32_t(png.size()), png).chopped(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(Header() + good + c.Tail);
    auto cache = Open();
    ASSERT_EQ(cache->Entries().size(), 1u);
    // Opening already shortens the file on disk, before anything is added.
    EXPECT_EQ(FileBytes(), Header() + good);
    EXPECT_TRUE(cache->Get(TBitmapCacheGroup::Paper, CacheIdA, {2, 2}));
    // The next record goes right behind the good one.
    ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, CacheIdB, Solid(2, 2, 0xFF000000u)));
    // StreamPos points at the picture data, hence the 25 bytes added for the new record's own
    // header.
    EXPECT_EQ(cache->Entries()[1].StreamPos, uint64_t(8 + good.size() + 25));
  }
}

TEST_F(BitmapCacheTest, APictureThatDoesNotDecodeIsAbsentAndItsSlotFreed) {
  // All three records state 2 × 2. The second holds a valid PNG of 3 × 2, and the third declares
  // 50000 × 50000, which at four bytes a pixel would take 10 GB to decode.
  const struct {
    const char* Name;
    QByteArray Data;
  } cases[] = {
      {"garbage", QByteArray("not a picture at all")},
      {"other size", Png(Solid(3, 2, 0xFF000000u))},
      {"50000 x 50000", PngDeclaring(50000, 50000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(Header() + Record(4, CacheIdA, 2, 2, uint32_t(c.Data.size()), c.Data));
    auto cache = Open();
    // Exists goes by the record header alone, so the damage comes to light only when Get decodes
    // the data.
    ASSERT_TRUE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
    EXPECT_FALSE(cache->Get(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
    EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
    // The failed Get marks the record deleted in the file too, not just in memory.
    EXPECT_EQ(uint8_t(FileBytes()[8]), 0);
    // Generated anew, the picture is stored again.
    EXPECT_TRUE(cache->Add(TBitmapCacheGroup::Captured, CacheIdA, Solid(2, 2, 0xFF000000u)));
    EXPECT_TRUE(cache->Get(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
  }
}

TEST_F(BitmapCacheTest, WithoutAFileNothingIsStored) {
  TBitmapCache cache(std::make_shared<TPreviewImaging>());
  EXPECT_TRUE(cache.Initialize(FDir.filePath(QStringLiteral("missing folder/Preview Cache"))));
  EXPECT_FALSE(cache.HasFile());
  EXPECT_FALSE(cache.Add(TBitmapCacheGroup::Captured, CacheIdA, Solid(2, 2, 0xFF000000u)));
  EXPECT_FALSE(cache.Exists(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
  EXPECT_FALSE(cache.Get(TBitmapCacheGroup::Captured, CacheIdA, {2, 2}));
  EXPECT_FALSE(cache.Delete(TBitmapCacheGroup::Captured, CacheIdA));
  // With no file there is nothing to clear, which counts as success, while Delete reports false
  // because it found no picture.
  EXPECT_TRUE(cache.Clear());
}
