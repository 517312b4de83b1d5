#include "presets/Velmira.PresetPreview.h"

#include "core/base/Core.Exception.h"
#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.h"
#include "presets/Velmira.PresetPreviewGenerator.CustomShape.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"
#include "presets/Velmira.PresetPreviewGenerator.h"
#include "tests/support/Velmira.BrushLibraryKit.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>

namespace PresetPreviewBrushTests {

// Pictures of one colour per request kind, every request counted.
class TCountingVariantGenerator : public IBrushVariantPreviewGenerator {
public:
  // The Stroke flag alone picks the colour: green with it, red for any other flags. A null variant
  // is recorded as a null id.
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                  const TPreviewSettings& settings) override {
    ++Calls;
    LastVariant = variant ? variant->GetID() : QUuid();
    return PreviewFilled(settings.Size.width(), settings.Size.height(),
                         settings.Flags.Contains(TPreviewFlag::Stroke) ? 0xFF00FF00u : 0xFFFF0000u);
  }
  int Calls = 0;
  QUuid LastVariant;
};

// Pixels are stored row by row, so (3, 2) in a 22 wide picture is index 2 * 22 + 3 = 47. The range
// is not checked: x and y must lie inside the picture.
uint32_t PixelOf(const TPresetPreviewBitmap& bitmap, int32_t x, int32_t y) {
  return bitmap.Pixels[size_t(y) * size_t(bitmap.Width) + size_t(x)];
}

class PresetPreviewBrushes : public testing::Test {
protected:
  // The members are complete before this body runs, so Preview already shares the Cache that is
  // initialized here.
  PresetPreviewBrushes() {
    Cache->Initialize(Kit.Dir.filePath(QStringLiteral("Preview Cache")));
    Variant = Kit.AddActive(QUuid::createUuid())->GetID();
    Category = Kit.Library->GetCategoryOfVariant(Variant)->Id();
  }
  // A picture file of one colour for the category "Kit" in the folder.
  void WriteImage(const QString& folder, const QString& extension, int32_t width, int32_t height, uint32_t color) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("Kit") + extension));
    // A failed assertion leaves this helper but not the calling test, which then goes on without
    // the picture.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are PNG whatever the extension says. QFile closes and flushes when it goes out of
    // scope, so the picture is complete for the reader.
    file.write(Imaging->EncodePng(PreviewFilled(width, height, color)));
  }

  TBrushLibraryKit Kit;
  std::shared_ptr<TPreviewImaging> Imaging = std::make_shared<TPreviewImaging>();
  std::shared_ptr<TBitmapCache> Cache = std::make_shared<TBitmapCache>(Imaging);
  std::shared_ptr<TCountingVariantGenerator> Variants = std::make_shared<TCountingVariantGenerator>();
  TPresetPreview Preview{Cache, Imaging, nullptr,
                         TPresetPreview::TSources{
                             nullptr, nullptr, nullptr, nullptr, Kit.Library, nullptr,
                             std::make_shared<TPresetPreviewGenerator>(
                                 nullptr,
                                 std::make_shared<TBrushCategoryPreviewGenerator>(Kit.Resources, Imaging,
                                                                                  Kit.StandardFolder(), Kit.UserFolder()),
                                 Variants, nullptr)}};
  QUuid Variant;
  QUuid Category;
};

} // namespace PresetPreviewBrushTests

using namespace PresetPreviewBrushTests;

// The scale is 22 / 64, so 32 rows become 11 and 11 are left over. Five go above the picture,
// which then covers rows 5 to 15, and six go below.
TEST_F(PresetPreviewBrushes, AWideCategoryPictureIsFittedCentredAndCached) {
  WriteImage(Kit.UserFolder(), QStringLiteral(".png"), 64, 32, 0xFF0000FFu);
  const TPresetPreviewBitmap picture = Preview.GetBrushCategoryPreview(Category, TPreviewSettings::Default());
  ASSERT_EQ(picture.Width, 22);
  ASSERT_EQ(picture.Height, 22);
  EXPECT_EQ(PixelOf(picture, 0, 4), 0xFFDBDBDBu);
  EXPECT_EQ(PixelOf(picture, 0, 5), 0xFF0000FFu);
  EXPECT_EQ(PixelOf(picture, 21, 15), 0xFF0000FFu);
  EXPECT_EQ(PixelOf(picture, 21, 16), 0xFFDBDBDBu);
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::BrushCategory, Category, {22, 22}));
}

TEST_F(PresetPreviewBrushes, TheInstallationsPictureComesFirstThenJpegBeforePng) {
  WriteImage(Kit.UserFolder(), QStringLiteral(".png"), 8, 8, 0xFF0000FFu);
  WriteImage(Kit.StandardFolder(), QStringLiteral(".png"), 8, 8, 0xFF00FF00u);
  TBrushCategoryPreviewGenerator generator(Kit.Resources, Imaging, Kit.StandardFolder(), Kit.UserFolder());
  EXPECT_EQ(PixelOf(generator.GetPreview(QStringLiteral("Kit")), 3, 3), 0xFF00FF00u);
  WriteImage(Kit.UserFolder(), QStringLiteral(".jpeg"), 8, 8, 0xFFFF0000u);
  // Now the installation has Kit.png and the user has Kit.png and Kit.jpeg. The user's jpeg wins,
  // so here the extension is weighed before the folder.
  EXPECT_EQ(generator.ImageFileOf(QStringLiteral("Kit")), QDir(Kit.UserFolder()).filePath(QStringLiteral("Kit.jpeg")));
  // Names that would leave the brushes folders name no picture.
  for (const char* name : {"", "..", "../Kit", "a/Kit"})
    EXPECT_TRUE(generator.ImageFileOf(QString::fromLatin1(name)).isEmpty()) << name;
}

TEST_F(PresetPreviewBrushes, ACategoryWithoutAPictureOrAPictureThatDoesNotDecodeGivesThePlaceholder) {
  EXPECT_EQ(PixelOf(Preview.GetBrushCategoryPreview(Category, TPreviewSettings::Default()), 4, 4), 0xFF000000u);
  QDir().mkpath(Kit.UserFolder());
  QFile broken(QDir(Kit.UserFolder()).filePath(QStringLiteral("Kit.jpg")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  EXPECT_EQ(PixelOf(Preview.GetBrushCategoryPreview(Category, TPreviewSettings::Default()), 4, 4), 0xFF000000u);
  // Both failures must leave the cache empty. A stored placeholder could be read back later, after
  // a usable picture has been put in the folder.
  EXPECT_TRUE(Cache->Entries().empty());
}

TEST_F(PresetPreviewBrushes, TipsAndStrokesOfEachSizeAreCachedApart) {
  const TPreviewSettings tip = TPreviewSettings::Create({22, 22}, {TPreviewFlag::Tip});
  const TPreviewSettings stroke = TPreviewSettings::Create({22, 22}, {TPreviewFlag::Stroke});
  EXPECT_EQ(PixelOf(Preview.GetBrushVariantPreview(Variant, tip), 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(Preview.GetBrushVariantPreview(Variant, stroke), 0, 0), 0xFF00FF00u);
  Preview.GetBrushVariantPreview(Variant, tip.Resized(QSize(11, 11)));
  // Three requests that differ in kind or size give three generator calls: tip at 22, stroke at
  // 22, tip at 11. None can stand in for another.
  EXPECT_EQ(Variants->Calls, 3);
  EXPECT_EQ(Variants->LastVariant, Variant);
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::BrushVariantTip, Variant, {22, 22}));
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::BrushVariantTip, Variant, {11, 11}));
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::BrushVariantStroke, Variant, {22, 22}));
  // Read back, not generated again.
  EXPECT_EQ(PixelOf(Preview.GetBrushVariantPreview(Variant, stroke), 5, 5), 0xFF00FF00u);
  EXPECT_EQ(Variants->Calls, 3);
  // An unknown variant is the placeholder and is not stored.
  const QUuid unknown = QUuid::createUuid();
  EXPECT_EQ(PixelOf(Preview.GetBrushVariantPreview(unknown, tip), 4, 4), 0xFF000000u);
  EXPECT_FALSE(Cache->Exists(TBitmapCacheGroup::BrushVariantTip, unknown, {22, 22}));
}

TEST_F(PresetPreviewBrushes, ABrushIsItsCategoryWithTheHalfSizeTipInTheLowerRightCorner) {
  WriteImage(Kit.UserFolder(), QStringLiteral(".png"), 22, 22, 0xFF0000FFu);
  const TPresetPreviewBitmap brush = Preview.GetBrushPreview(Category, Variant, TPreviewSettings::Default());
  ASSERT_EQ(brush.Width, 22);
  // Half of 22 is 11, so the tip covers columns and rows 11 to 21. The probes stand on both sides
  // of that border; (21, 10) is the pixel just above the tip at the right edge.
  EXPECT_EQ(PixelOf(brush, 10, 10), 0xFF0000FFu);
  EXPECT_EQ(PixelOf(brush, 11, 11), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(brush, 21, 21), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(brush, 21, 10), 0xFF0000FFu);
  EXPECT_TRUE(Cache->Exists(TBitmapCacheGroup::BrushVariantTip, Variant, {11, 11}));
  std::string message;
  // The exception has to be caught inside the worker, since one that leaves a thread's function
  // ends the process. The text is read after join, so the two threads do not touch it at once.
  // Without a throw it stays empty and the comparison fails.
  std::thread worker([&] {
    try {
      Preview.GetBrushPreview(Category, Variant, TPreviewSettings::Default());
    } catch (const EVelmiraError& e) {
      message = e.what();
    }
  });
  worker.join();
  EXPECT_EQ(message, "PresetPreview.Get invalid thread");
}

TEST(CustomShapePreview, TheFiguresFillTheRequestWithinATwoPixelMargin) {
  TVectorFigureGroup group;
  TVectorFigure square{0, 255, {}};
  square.AddPath({TVectorFigurePathKind::Rect, {-1, -1}, {1, 1}, {}, {}, {}});
  group.AddFigure(square);
  const TPresetPreviewBitmap shape = TCustomShapePreviewGenerator::GetPreview(group, TPreviewSettings::Default());
  ASSERT_EQ(shape.Width, 22);
  EXPECT_EQ(PixelOf(shape, 11, 11), 0xFF000000u);
  EXPECT_EQ(PixelOf(shape, 4, 17), 0xFF000000u);
  EXPECT_EQ(PixelOf(shape, 0, 0), 0xFFDBDBDBu);
  // The middle of the right edge is fill too, so the margin runs along the side and is not just a
  // cut corner.
  EXPECT_EQ(PixelOf(shape, 21, 11), 0xFFDBDBDBu);
  EXPECT_TRUE(TCustomShapePreviewGenerator::GetPreview(TVectorFigureGroup(), TPreviewSettings::Default()).IsEmpty());
}
