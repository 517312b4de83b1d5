/*
 * Checks TPresetPreview for papers, captured tips and gradients, together with parts it is built
 * on: the settings, the 8-bit colour mix, the paper and stamp generators and the fitting of a
 * picture. Those parts are called directly with small hand-made inputs whose result can be worked
 * out. The fixture joins test libraries to a bitmap cache in a temporary folder, and its tests
 * look at the cache entries to tell what was stored.
 */
#include "presets/Velmira.PresetPreview.h"

#include "core/base/Core.Exception.h"
#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetPreviewGenerator.Imagestamp.h"
#include "presets/Velmira.PresetPreviewGenerator.Paper.h"
#include "presets/Velmira.PresetPreviewGenerator.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

class PresetPreviewTest : public testing::Test {
protected:
  PresetPreviewTest() { Cache->Initialize(FDir.filePath(QStringLiteral("Preview Cache"))); }

  // Declared first and so destroyed last: the temporary folder is removed after the cache that
  // works in it is gone.
  QTemporaryDir FDir;
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TTestPresetLibraries Libraries{Messenger};
  std::shared_ptr<TPreviewImaging> Imaging = std::make_shared<TPreviewImaging>();
  std::shared_ptr<TBitmapCache> Cache = std::make_shared<TBitmapCache>(Imaging);
  std::shared_ptr<TCapturedLibrary> Captured = std::make_shared<TCapturedLibrary>(
      std::make_shared<TStandardResources>(), Messenger, std::make_shared<TStandInLocalization>(),
      Libraries.Folders());
  TPresetPreview Preview{Cache, Imaging, nullptr,
                         TPresetPreview::TSources{Libraries.Paper, Captured, Libraries.Imagestamp, Libraries.Gradient,
                                                  nullptr, nullptr,
                                                  std::make_shared<TPresetPreviewGenerator>(Libraries.Paper, nullptr,
                                                                                            nullptr, nullptr)}};
};

uint32_t At(const TPresetPreviewBitmap& bitmap, int32_t x, int32_t y) {
  return bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)];
}

} // namespace

TEST(PreviewSettings, DefaultsAndResizingRoundHalfUp) {
  const TPreviewSettings settings = TPreviewSettings::Default();
  EXPECT_EQ(settings.Size, QSize(22, 22));
  EXPECT_EQ(settings.Color, 0xFF000000u);
  EXPECT_EQ(settings.Fill, 0xFFDBDBDBu);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(settings.Flags, (TPreviewFlags{TPreviewFlag::Icon, TPreviewFlag::Defaults}));
  EXPECT_EQ(settings.Resized(QSizeF(11.0, 11.0)).Size, QSize(11, 11));
  // Width and height round by themselves: 10.5 goes up to 11 and 10.49 down to 10.
  EXPECT_EQ(settings.Resized(QSizeF(10.5, 10.49)).Size, QSize(11, 10));
  EXPECT_EQ(settings.Resized(QSizeF(10.5, 10.49)).Flags, settings.Flags);
}

TEST(PreviewGenerators, TheEightBitMix) {
  // Weight 0 keeps the value and 255 must reach the colour exactly; a plain division by 256 would
  // give 10 + 190 * 255 / 256 = 199 there. Between the ends the result is not a plain division by
  // 255 either: 255 at weight 128 gives 127, not 128.
  const struct {
    uint8_t Value, Color, Weight, Mixed;
  } cases[] = {{10, 200, 0, 10}, {10, 200, 255, 200}, {0, 255, 128, 127}, {200, 0, 64, 150}, {100, 100, 77, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(PreviewMix8(c.Value, c.Color, c.Weight), c.Mixed) << int(c.Value) << " " << int(c.Weight);
  // Both inputs have alpha 0, yet the mixed pixel is opaque.
  EXPECT_EQ(PreviewMixPixel(0x00102030u, 0x00FFFFFFu, 255), 0xFFFFFFFFu);
}

TEST(PreviewGenerators, APaperIsTiledOverTheRequestOrKeepsItsSize) {
  TPaintCoreBuffer paper = TPaintCoreBuffer::Create(64, 64, TZTKColorFormat::Gray8);
  // The largest value is 63 + 3 * 63 = 252, so no byte wraps.
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x)
      *paper.Pixel(x, y) = uint8_t(x + 3 * y);
  const TPresetPreviewBitmap tiled = TPaperPreviewGenerator::GetPreview(paper, TPreviewSettings::Create({100, 30}, {}));
  ASSERT_EQ(tiled.Width, 100);
  ASSERT_EQ(tiled.Height, 30);
  // Column 70 lies in the second tile at 70 - 64 = 6, where the paper holds 6 + 3 * 5 = 21, or
  // 0x15. The multiplication and the division cancel out, leaving the grey pixel 0xFF151515.
  EXPECT_EQ(At(tiled, 70, 5), 0xFF000000u | 0x151515u * uint32_t(uint8_t(6 + 15)) / 0x15u);
  EXPECT_EQ(At(tiled, 70, 5), At(tiled, 6, 5));
  const TPresetPreviewBitmap own = TPaperPreviewGenerator::GetPreview(paper, TPreviewSettings::Create({0, 0}, {}));
  EXPECT_EQ(own.Width, 64);
  EXPECT_EQ(own.Height, 64);
}

TEST(PreviewGenerators, AStampSegmentIsItsFirstSegmentOverTheFill) {
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(120, 40, TZTKColorFormat::RGBA8);
  // The strip is three squares of 40: the first red, the other two blue. The upper half is opaque
  // and the lower half transparent, so one picture tests both the choice of segment and the
  // blending over the fill.
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 120; ++x) {
      uint8_t* pixel = strip.Pixel(x, y);
      pixel[0] = x < 40 ? 255 : 0;
      pixel[1] = 0;
      pixel[2] = x < 40 ? 0 : 255;
      pixel[3] = y < 20 ? 255 : 0;
    }
  TPaintCoreImagestamp stamp;
  stamp.CreateFromStrip(strip.View(), 40, 40, 3);
  TPreviewSettings settings = TPreviewSettings::Create({22, 22}, {TPreviewFlag::Segment});
  // The segment stays 40 by 40 although 22 by 22 was requested; fitting is not done at this level.
  const TPresetPreviewBitmap segment = TImagestampPreviewGenerator::GetPreview(stamp, settings);
  ASSERT_EQ(segment.Width, 40);
  ASSERT_EQ(segment.Height, 40);
  EXPECT_EQ(At(segment, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(At(segment, 5, 30), settings.Fill);
  settings.Flags = {};
  const TPresetPreviewBitmap whole = TImagestampPreviewGenerator::GetPreview(stamp, settings);
  ASSERT_EQ(whole.Width, 120);
  EXPECT_EQ(At(whole, 100, 5), 0xFF0000FFu);
}

TEST(PreviewImaging, AWidePictureIsFittedCentredOnTheFill) {
  TPreviewImaging imaging;
  const TPresetPreviewBitmap wide = PreviewFilled(64, 32, 0xFF0000FFu);
  const TPresetPreviewBitmap fitted = imaging.Fit(wide, {22, 22}, 0xFFDBDBDBu);
  ASSERT_EQ(fitted.Width, 22);
  ASSERT_EQ(fitted.Height, 22);
  EXPECT_EQ(At(fitted, 0, 4), 0xFFDBDBDBu);
  EXPECT_EQ(At(fitted, 0, 5), 0xFF0000FFu);
  EXPECT_EQ(At(fitted, 21, 15), 0xFF0000FFu);
  EXPECT_EQ(At(fitted, 21, 16), 0xFFDBDBDBu);
  EXPECT_EQ(imaging.Fit(wide, {0, 0}, 0).Width, 64);
}

TEST_F(PresetPreviewTest, AnUnknownItemGivesTheUncachedPlaceholder) {
  const QUuid unknown = QUuid::createUuid();
  const TPresetPreviewBitmap placeholder = Preview.GetCapturedPreview(unknown, TPreviewSettings::Default());
  ASSERT_EQ(placeholder.Width, 22);
  ASSERT_EQ(placeholder.Height, 22);
  // The black points lie on a frame from 4 to 18 and on a diagonal through it: (4, 18), (7, 15),
  // (11, 11) and (18, 4) all have x + y = 22.
  for (const auto& [x, y] : {std::pair{4, 4}, std::pair{18, 18}, std::pair{11, 4}, std::pair{4, 11}, std::pair{18, 4},
                             std::pair{4, 18}, std::pair{11, 11}, std::pair{7, 15}})
    EXPECT_EQ(At(placeholder, x, y), 0xFF000000u) << x << "," << y;
  // Three of these lie outside the frame; (11, 7) is inside it, off the diagonal.
  for (const auto& [x, y] : {std::pair{3, 3}, std::pair{2, 11}, std::pair{11, 7}, std::pair{19, 19}})
    EXPECT_EQ(At(placeholder, x, y), 0xFFDBDBDBu) << x << "," << y;
  EXPECT_FALSE(Cache->Exists(TBitmapCacheGroup::Captured, unknown, {22, 22}));
  EXPECT_TRUE(Cache->Entries().empty());
}

TEST_F(PresetPreviewTest, ACapturedTipIsFittedStoredAndReadBack) {
  TPaintCoreBuffer tip = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray8);
  // Eight bytes are the two upper rows of four, so after doubling to 8 by 8, rows 0 to 3 take the
  // colour and rows 4 to 7 stay fill.
  for (size_t i = 0; i < tip.Size(); ++i)
    tip.Data()[i] = i < 8 ? 255 : 0;
  const QUuid id = Captured->AddItem(QUuid::createUuid(), QStringLiteral("half"), tip);
  ASSERT_FALSE(id.isNull());
  TPreviewSettings settings = TPreviewSettings::Create({8, 8}, {});
  const TPresetPreviewBitmap first = Preview.GetCapturedPreview(id, settings);
  ASSERT_EQ(first.Width, 8);
  EXPECT_EQ(At(first, 1, 1), 0xFF000000u);
  EXPECT_EQ(At(first, 1, 6), 0xFFDBDBDBu);
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::Captured, id, {8, 8}));
  // The key ignores the colours: a red request of the same size reads the black picture.
  settings.Color = 0xFFFF0000u;
  EXPECT_EQ(Preview.GetCapturedPreview(id, settings).Pixels, first.Pixels);
  EXPECT_EQ(Cache->Entries().size(), 1u);
}

TEST_F(PresetPreviewTest, ANoCacheGradientIsNeverStored) {
  const QUuid id = Libraries.Gradient->GetItemID(0);
  ASSERT_FALSE(id.isNull());
  const TPreviewSettings settings = TPreviewSettings::Create({30, 10}, {TPreviewFlag::NoCache});
  const TPresetPreviewBitmap rendered = Preview.GetGradientPreview(id, settings);
  EXPECT_EQ(rendered.Width, 30);
  EXPECT_TRUE(Cache->Entries().empty());
  // The same request without the flag is stored, so the empty cache above comes from NoCache. The
  // group is GradientIcon even though no Icon flag is set.
  Preview.GetGradientPreview(id, TPreviewSettings::Create({30, 10}, {}));
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::GradientIcon, id, {30, 10}));
}

TEST_F(PresetPreviewTest, AWorkerThreadIsRefused) {
  std::string message;
  std::thread worker([&] {
    try {
      // The null id names no paper; the message shows that the thread is checked before that
      // matters.
      Preview.GetPaperPreview(QUuid(), TPreviewSettings::Default());
    } catch (const EVelmiraError& e) {
      message = e.what();
    }
  });
  worker.join();
  EXPECT_EQ(message, "PresetPreview.Get invalid thread");
}
