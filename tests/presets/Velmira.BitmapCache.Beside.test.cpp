/*
 * These tests drive a cache that hands a picture back at once while its PNG encoding and file
 * write are still to come. The gated imaging holds the encoder until a test opens the gate, which
 * keeps a write pending for as long as the checks need. The usual order is to open the cache, add,
 * wait until encoding has started, check the answers, open the gate and call WaitWritten. The
 * result is then read from the file by a separate plain cache, so pictures held in memory cannot
 * pass for stored ones.
 */
#include "presets/Velmira.BitmapCache.Beside.h"

#include "platform/Velmira.PreviewImaging.h"
#include "tests/presets/BitmapCacheTestFiles.h"

#include <QTemporaryDir>

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace BesideBitmapCacheTests {

using namespace BitmapCacheTestFiles;

const QUuid PictureA{0x51515151, 0x2222, 0x3333, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb};
const QUuid PictureB{0x62626262, 0xe5f6, 0x0718, 0x29, 0x3a, 0x4b, 0x5c, 0x6d, 0x7e, 0x8f, 0x90};

// The program's imaging, whose PNG encoding waits until the test opens the gate.
class TGatedImaging : public TPreviewImaging {
public:
  QByteArray EncodePng(const TPresetPreviewBitmap& bitmap) override {
    // Counted before the wait, so a test that sees the count rise knows an encoding has begun and
    // is held. Once the gate is open the wait returns at once for later pictures too.
    ++Started;
    Gate.wait();
    return TPreviewImaging::EncodePng(bitmap);
  }
  // A promise can be set only once and a second call throws, so each imaging object is opened at
  // most once.
  void Open() { FOpen.set_value(); }

  std::atomic<int> Started{0};

private:
  std::promise<void> FOpen;

public:
  // Declared after FOpen because members are initialised in order of declaration and the future
  // comes from that promise.
  std::shared_future<void> Gate = FOpen.get_future().share();
};

class BesideBitmapCacheThreads : public ::testing::Test {
protected:
  ~BesideBitmapCacheThreads() override {
    // A writer still held would keep the cache's destructor waiting.
    if (!FOpened)
      Imaging->Open();
  }
  QString Path() const { return FDir.filePath(QStringLiteral("Preview Cache")); }
  // Uses whatever Imaging holds at the moment, so a test that wants a fresh gate must replace
  // Imaging before this call.
  std::unique_ptr<TBesideBitmapCache> Open() const {
    auto cache = std::make_unique<TBesideBitmapCache>(Imaging);
    EXPECT_TRUE(cache->Initialize(Path()));
    return cache;
  }
  void OpenGate() {
    // Tells the destructor not to set the same promise again.
    FOpened = true;
    Imaging->Open();
  }
  // What the file holds, read by a cache of its own.
  std::optional<TPresetPreviewBitmap> InFile(TBitmapCacheGroup group, const QUuid& id, QSize size) const {
    TBitmapCache file(std::make_shared<TPreviewImaging>());
    file.Initialize(Path());
    return file.Get(group, id, size);
  }
  static void WaitStarted(const TGatedImaging& imaging, int count) {
    while (imaging.Started.load() < count)
      std::this_thread::yield();
  }

  QTemporaryDir FDir;
  std::shared_ptr<TGatedImaging> Imaging = std::make_shared<TGatedImaging>();
  bool FOpened = false;
};

// The main thread gets the picture back at once while its encoding and write still wait; once
// written, the file holds it.
TEST_F(BesideBitmapCacheThreads, AnAddedPictureIsThereAtOnceAndInTheFileOnceWritten) {
  auto cache = Open();
  const TPresetPreviewBitmap red = Solid(22, 22, 0xFFFF0000u);
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Captured, PictureA, red));
  WaitStarted(*Imaging, 1);
  EXPECT_TRUE(cache->Exists(TBitmapCacheGroup::Captured, PictureA, {22, 22}));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Paper, PictureA, {22, 22}));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Captured, PictureA, {11, 11}));
  const auto back = cache->Get(TBitmapCacheGroup::Captured, PictureA, {22, 22});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Pixels, red.Pixels);
  // A picture still in the encoder counts as waiting.
  EXPECT_EQ(cache->Waiting(), 1u);
  EXPECT_FALSE(InFile(TBitmapCacheGroup::Captured, PictureA, {22, 22}));

  OpenGate();
  cache->WaitWritten();
  EXPECT_EQ(cache->Waiting(), 0u);
  const auto stored = InFile(TBitmapCacheGroup::Captured, PictureA, {22, 22});
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Pixels, red.Pixels);
  EXPECT_EQ(cache->Get(TBitmapCacheGroup::Captured, PictureA, {22, 22})->Pixels, red.Pixels);
}

// A picture deleted, cleared or replaced while it is encoded is not the one written.
TEST_F(BesideBitmapCacheThreads, APictureDeletedOrReplacedWhileEncodedIsNotWritten) {
  auto cache = Open();
  const TPresetPreviewBitmap red = Solid(8, 8, 0xFFFF0000u), blue = Solid(8, 8, 0xFF0000FFu);
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, PictureA, red));
  ASSERT_TRUE(cache->Add(TBitmapCacheGroup::Paper, PictureB, red));
  // Two pictures were added, but one started encoding is enough: the test does not rely on the
  // second having begun.
  WaitStarted(*Imaging, 1);
  EXPECT_TRUE(cache->Delete(TBitmapCacheGroup::Paper, PictureA));
  EXPECT_FALSE(cache->Exists(TBitmapCacheGroup::Paper, PictureA, {8, 8}));
  // The second delete finds nothing, although the first picture may still be in the encoder.
  EXPECT_FALSE(cache->Delete(TBitmapCacheGroup::Paper, PictureA));
  // Replaced before it was written: the new picture is the one kept.
  ASSERT_TRUE(cache->Update(TBitmapCacheGroup::Paper, PictureB, blue));
  EXPECT_EQ(cache->Get(TBitmapCacheGroup::Paper, PictureB, {8, 8})->Pixels, blue.Pixels);
  // Update needs an existing picture, so it does not bring the deleted one back.
  EXPECT_FALSE(cache->Update(TBitmapCacheGroup::Paper, PictureA, blue));

  OpenGate();
  cache->WaitWritten();
  EXPECT_FALSE(InFile(TBitmapCacheGroup::Paper, PictureA, {8, 8}));
  const auto stored = InFile(TBitmapCacheGroup::Paper, PictureB, {8, 8});
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Pixels, blue.Pixels);

  // Cleared while held: nothing is written.
  Imaging = std::make_shared<TGatedImaging>();
  // The new imaging has a closed gate of its own, so the flag must go back with it.
  FOpened = false;
  auto held = Open();
  ASSERT_TRUE(held->Add(TBitmapCacheGroup::Captured, PictureA, red));
  WaitStarted(*Imaging, 1);
  EXPECT_TRUE(held->Clear());
  EXPECT_FALSE(held->Exists(TBitmapCacheGroup::Captured, PictureA, {8, 8}));
  OpenGate();
  held->WaitWritten();
  EXPECT_FALSE(InFile(TBitmapCacheGroup::Captured, PictureA, {8, 8}));
  // This picture was already in the file from the first half, so Clear empties the file as well as
  // dropping what waits.
  EXPECT_FALSE(InFile(TBitmapCacheGroup::Paper, PictureB, {8, 8}));
}

// Closing the cache writes every picture that waits; many added in a row all arrive.
TEST_F(BesideBitmapCacheThreads, ClosingWritesWhatWaits) {
  OpenGate();
  {
    auto cache = Open();
    // One id in one group under 40 sizes, from 4 × 4 to 43 × 43: each size is an entry of its own,
    // and the seed gives each its own pixels.
    for (int i = 0; i < 40; ++i)
      ASSERT_TRUE(cache->Add(TBitmapCacheGroup::GradientIcon, PictureA, Noise(4 + i, 4 + i, uint32_t(i))));
  }
  for (int i = 0; i < 40; ++i) {
    const auto stored = InFile(TBitmapCacheGroup::GradientIcon, PictureA, {4 + i, 4 + i});
    ASSERT_TRUE(stored) << i;
    EXPECT_EQ(stored->Pixels, Noise(4 + i, 4 + i, uint32_t(i)).Pixels) << i;
  }
}

TEST_F(BesideBitmapCacheThreads, WithoutAFileOrWithAPictureItCannotStoreNothingIsKept) {
  OpenGate();
  TBesideBitmapCache cache(Imaging);
  // A missing folder does not make Initialize fail; the lack of a file shows only when Add
  // refuses.
  EXPECT_TRUE(cache.Initialize(FDir.filePath(QStringLiteral("missing folder/Preview Cache"))));
  EXPECT_FALSE(cache.Add(TBitmapCacheGroup::Captured, PictureA, Solid(2, 2, 0xFF000000u)));
  EXPECT_FALSE(cache.Exists(TBitmapCacheGroup::Captured, PictureA, {2, 2}));
  auto open = Open();
  EXPECT_FALSE(open->Add(TBitmapCacheGroup::Deleted, PictureA, Solid(2, 2, 0xFF000000u)));
  EXPECT_FALSE(open->Add(TBitmapCacheGroup::Captured, PictureA, TPresetPreviewBitmap{}));
  // Refused pictures must not be queued either.
  EXPECT_EQ(open->Waiting(), 0u);
}

} // namespace BesideBitmapCacheTests
