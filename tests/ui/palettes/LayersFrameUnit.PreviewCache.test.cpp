/*
 * Checks a cache that keeps one picture for each pair of document and item ID and calls a renderer
 * when Get finds no valid one. The renderer fills in the picture and marks it valid; counting its
 * calls shows whether an answer came from the cache. Invalidate forces a new rendering, Clear
 * drops entries, and the last test does all of this from several threads.
 */
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"

#include <gtest/gtest.h>

#include <QColor>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

QImage Filled(QRgb color) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

// A cache whose renderer counts its calls and paints each picture with the item's ID.
class PreviewCache : public testing::Test {
protected:
  void SetUp() override {
    FCache.SetOnValidate([this](int32_t, int32_t itemID, TPreviewCacheBitmap& bitmap) {
      ++FRenders;
      bitmap.Image = Filled(qRgb(itemID, 0, 0));
      // Without this mark the entry counts as not rendered, and the next Get calls the renderer
      // again.
      bitmap.Valid = true;
    });
  }

  TPreviewCache FCache;
  int FRenders = 0;
};

TEST_F(PreviewCache, RendersAnEntryOnceUntilItIsInvalidated) {
  EXPECT_EQ(FCache.Get(1, 7).pixel(0, 0), qRgb(7, 0, 0));
  EXPECT_EQ(FCache.Get(1, 7).pixel(0, 0), qRgb(7, 0, 0));
  EXPECT_EQ(FRenders, 1);
  FCache.Invalidate(1, 7);
  EXPECT_FALSE(FCache.Get(1, 7).isNull());
  EXPECT_EQ(FRenders, 2);
}

TEST_F(PreviewCache, InvalidatingAnEntryNeverAskedForCreatesNothing) {
  FCache.Invalidate(1, 7);
  FCache.Invalidate(2, 7);
  // Neither call may leave an empty entry behind, or invalidating unknown items would make the
  // cache grow.
  EXPECT_EQ(FCache.Count(), 0);
  EXPECT_FALSE(FCache.Get(1, 7).isNull());
  EXPECT_EQ(FCache.Count(), 1);
  EXPECT_EQ(FRenders, 1);
}

TEST_F(PreviewCache, KeepsAnEntryTheRendererLeftInvalidAndTriesItAgain) {
  // Never sets the mark, so both calls render, yet they share a single entry.
  FCache.SetOnValidate([this](int32_t, int32_t, TPreviewCacheBitmap&) { ++FRenders; });
  EXPECT_TRUE(FCache.Get(1, 7).isNull());
  EXPECT_TRUE(FCache.Get(1, 7).isNull());
  EXPECT_EQ(FRenders, 2);
  EXPECT_EQ(FCache.Count(), 1);
}

TEST(PreviewCacheWithoutRenderer, AnswersNothingButKeepsTheEntry) {
  TPreviewCache cache;
  EXPECT_TRUE(cache.Get(1, 7).isNull());
  EXPECT_EQ(cache.Count(), 1);
}

TEST_F(PreviewCache, PassesTheRenderersErrorOnAndStaysUsable) {
  FCache.SetOnValidate([](int32_t, int32_t, TPreviewCacheBitmap&) { throw std::runtime_error("render failed"); });
  EXPECT_THROW(FCache.Get(1, 7), std::runtime_error);
  // The lock was released: the cache answers again.
  FCache.SetOnValidate([](int32_t, int32_t, TPreviewCacheBitmap& bitmap) {
    bitmap.Image = Filled(qRgb(1, 2, 3));
    bitmap.Valid = true;
  });
  EXPECT_EQ(FCache.Get(1, 7).pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(PreviewCache, APictureHandedOutOutlivesTheEntry) {
  // A QImage shares its pixels by reference count, so this copy keeps them alive after Clear.
  // Pixel (3, 2) is the last of the 4 by 3 picture.
  const QImage shown = FCache.Get(1, 7);
  FCache.Clear();
  EXPECT_EQ(FCache.Count(), 0);
  EXPECT_EQ(shown.pixel(3, 2), qRgb(7, 0, 0));
}

TEST_F(PreviewCache, ClearsOneDocumentOrAll) {
  FCache.Get(1, 7);
  FCache.Get(1, 8);
  FCache.Get(2, 7);
  FCache.Clear(1);
  EXPECT_EQ(FCache.Count(), 1);
  // Clearing a document that has no entries leaves the others alone.
  FCache.Clear(3);
  EXPECT_EQ(FCache.Count(), 1);
  FCache.Get(2, 7);
  // Three first requests made three renderings; the fourth Get found document 2 still cached.
  EXPECT_EQ(FRenders, 3);
  FCache.Clear();
  EXPECT_EQ(FCache.Count(), 0);
}

// Threads asking, invalidating and clearing at once: every answer is a whole picture.
TEST(PreviewCacheStress, ServesSeveralThreadsAtOnce) {
  TPreviewCache cache;
  // Atomic because the renderer runs on whichever thread asks. The renderer is set before the
  // threads start.
  std::atomic<int> renders{0};
  cache.SetOnValidate([&](int32_t documentID, int32_t itemID, TPreviewCacheBitmap& bitmap) {
    ++renders;
    bitmap.Image = Filled(qRgb(documentID, itemID, 0));
    bitmap.Valid = true;
  });
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 300; ++i) {
        // The offset t makes the threads ask for different items of the same document at the same
        // step: at i = 4, thread 0 takes (1, 4) and thread 1 takes (1, 0).
        const int32_t document = i % 3, item = (i + t) % 5;
        const QImage image = cache.Get(document, item);
        // The colour encodes both IDs, so an empty picture and one belonging to another entry are
        // both counted.
        if (image.isNull() || image.pixel(0, 0) != qRgb(document, item, 0)) {
          ++wrong;
        }
        if (i % 7 == t) {
          cache.Invalidate(document, item);
        }
        // Holds six times in 300 rounds for each thread, at a different step for each, so clearing
        // overlaps with the others' requests.
        if (i % 50 == t) {
          cache.Clear(document);
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Read after the joins, when the counts are final. How often it rendered depends on timing, so
  // the test asks for no exact number.
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(renders, 0);
}

} // namespace
