/*
 * Checks the thumbnail generator of the layers palette from the pure size arithmetic up to
 * finished images. The fixture opens documents in a shared list, the generator looks a layer up
 * there by document ID and layer ID, and the tests read single pixels of the image it returns. The
 * later tests turn to what the generator keeps between calls: its samples have to follow changes
 * of the pixels and must not hold on to the engine.
 */
#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.PixelsLock.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QColor>
#include <QSet>

namespace {

TEST(PreviewFit, FitsTheLongerSideAndRoundsTheOtherUp) {
  struct TCase {
    const char* Name;
    int32_t Width, Height;
    QSize Size, Expected;
  };
  // The scale comes from the longer side of the document and the other side is rounded up: 30 /
  // 640 = 0.046875, and 480 × 0.046875 = 22.5 gives 23. Rounding up also keeps a thin line
  // visible, since 1 × 40 / 4000 = 0.01 becomes 1. A square takes the height of the box, so 10 ×
  // 10 in 40 × 20 gives 20 × 20.
  const TCase cases[] = {
      {"landscape", 640, 480, {30, 30}, {30, 23}},
      {"portrait", 480, 640, {30, 30}, {23, 30}},
      {"square", 500, 500, {30, 30}, {30, 30}},
      {"square uses the height", 10, 10, {40, 20}, {20, 20}},
      {"thin line", 4000, 1, {40, 40}, {40, 1}},
      {"small document grows", 2, 1, {20, 20}, {20, 10}},
      {"no width", 0, 10, {30, 30}, {0, 0}},
      {"negative height", 10, -1, {30, 30}, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FitPreviewSize(c.Width, c.Height, c.Size).Size, c.Expected);
  }
  EXPECT_TRUE(FitPreviewSize(0, 10, {30, 30}).IsEmpty());
  EXPECT_FLOAT_EQ(FitPreviewSize(640, 480, {30, 30}).Scale, 0.046875f);
}

TEST(PreviewFit, WidensNarrowMarksToFourPixels) {
  // The mark grows to the right and downwards while its top-left corner stays: width 1 and height
  // 0 at (3, 5) both become 4, which gives (7, 9). Sides of four pixels or more are left alone.
  EXPECT_EQ(WidenPreviewMark({3, 5, 4, 5}), (TRect{3, 5, 7, 9}));
  EXPECT_EQ(WidenPreviewMark({0, 0, 10, 12}), (TRect{0, 0, 10, 12}));
}

class LayerPreviewGenerator : public TEngineTest {
protected:
  void TearDown() override {
    // The documents go before the base fixture is torn down, so their layers release their pixels
    // while the engine set up for the test still exists.
    FDocuments->Documents.clear();
    TEngineTest::TearDown();
  }

  TDocumentData& Open(int32_t id, int32_t width, int32_t height) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                                100, false, QString());
    // The reference is taken before the pointer is moved away. Moving changes the owner and not
    // the address, so it stays valid for as long as the document is in the list.
    TDocumentData& added = *data;
    FDocuments->Documents.push_back(std::make_shared<TDataDocument>(id, std::move(data)));
    return added;
  }
  // An opaque red layer of width × height at (left, top).
  static TPixelLayer& AddRed(TDocumentData& data, int32_t left, int32_t top, int32_t width, int32_t height) {
    // The colour's first field is blue, so {0, 0, 255, 255} comes out as qRgb(255, 0, 0) in the
    // thumbnails.
    data.Layer().NewPixel(QStringLiteral("Red"), width, height, data.ToColorFormat(TZTKColorFormat::RGBA8),
                          TColorRGBA8{0, 0, 255, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    TPixelLayer& layer = *data.Layer().Active();
    // Right and bottom are exclusive: a layer one pixel wide at 320 spans 320 to 321.
    layer.SetLocation({float(left), float(top), float(left + width), float(top + height)});
    return layer;
  }

  std::shared_ptr<TDataDocuments> FDocuments = std::make_shared<TDataDocuments>();
  // Declared after the document list because members are initialised in order and the generator is
  // built from that list.
  TLayerPreviewGenerator FGenerator{FDocuments, std::make_shared<TStandInPreferences>()};
};

// Tells whether all four edges are opaque black, one pixel deep. An image without pixels would
// pass, as neither loop runs, so callers assert the size first.
bool IsFramed(const QImage& image) {
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, 0) != qRgb(0, 0, 0) || image.pixel(x, image.height() - 1) != qRgb(0, 0, 0)) {
      return false;
    }
  }
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(0, y) != qRgb(0, 0, 0) || image.pixel(image.width() - 1, y) != qRgb(0, 0, 0)) {
      return false;
    }
  }
  return true;
}

TEST_F(LayerPreviewGenerator, AWhiteBackgroundShowsWhiteInsideTheFrame) {
  TDocumentData& data = Open(1, 640, 480);
  data.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  const QImage image = FGenerator.Get(1, data.Layer().GetLayer(0)->ID(), {30, 30});
  ASSERT_EQ(image.size(), QSize(30, 23));
  EXPECT_TRUE(IsFramed(image));
  EXPECT_EQ(image.pixel(15, 11), qRgb(255, 255, 255));
  // (1, 1) is the first pixel inside the frame, which shows that the frame is one pixel thick.
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(LayerPreviewGenerator, AnEmptyBackgroundShowsTheCheckerboard) {
  TDocumentData& data = Open(1, 64, 64);
  // A background without pixels: no alpha channel, no size.
  data.Layer().NewPixel(QStringLiteral("Background"), 0, 0, TZTKColorFormat::RGB8, TColorRGBA8{}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  const TPixelLayer& background = *data.Layer().Active();
  ASSERT_TRUE(background.IsBackground());
  const QImage image = FGenerator.Get(1, background.ID(), {40, 40});
  ASSERT_EQ(image.size(), QSize(40, 40));
  EXPECT_TRUE(IsFramed(image));
  // Collecting the colours in a set makes a single blended or stray pixel between 1 and 38 fail
  // the comparison below.
  QSet<QRgb> inside;
  for (int y = 1; y < 39; ++y) {
    for (int x = 1; x < 39; ++x) {
      inside.insert(image.pixel(x, y));
    }
  }
  // The light grid's two colours, nothing else.
  EXPECT_EQ(inside, (QSet<QRgb>{qRgb(204, 204, 204), qRgb(255, 255, 255)}));
}

TEST_F(LayerPreviewGenerator, AOnePixelLayerLeavesAFourPixelMark) {
  TDocumentData& data = Open(1, 640, 480);
  // At this scale the layer would be 0.047 pixels wide in the thumbnail, so it is the widening to
  // four pixels that makes it visible.
  const TPixelLayer& line = AddRed(data, 320, 0, 1, 480);
  const QImage image = FGenerator.Get(1, line.ID(), {30, 30});
  ASSERT_EQ(image.size(), QSize(30, 23));
  // 320 × 0.046875 = 15: columns 15 to 18 red, their neighbours the checkerboard.
  for (int x = 15; x < 19; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image.pixel(x, 10), qRgb(255, 0, 0));
  }
  EXPECT_NE(image.pixel(14, 10), qRgb(255, 0, 0));
  EXPECT_NE(image.pixel(19, 10), qRgb(255, 0, 0));
}

TEST_F(LayerPreviewGenerator, LeavesTheLayersOpacityAndVisibilityOut) {
  TDocumentData& data = Open(1, 100, 100);
  TPixelLayer& layer = AddRed(data, 0, 0, 100, 100);
  // Either setting would change the red if it were applied: 10 percent would let the checkerboard
  // through, and a hidden layer would leave nothing but the checkerboard.
  layer.SetOpacity(10);
  layer.SetVisible(false);
  EXPECT_EQ(FGenerator.Get(1, layer.ID(), {20, 20}).pixel(10, 10), qRgb(255, 0, 0));
}

TEST_F(LayerPreviewGenerator, AnswersNothingForWhatIsNoPixelLayer) {
  TDocumentData& data = Open(1, 100, 50);
  data.Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  const int32_t text = data.Layer().Active()->ID();
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  const int32_t group = data.Layer().Active()->ID();
  // The null answers cover a text layer, a group, a layer ID the document does not have, a real
  // layer ID asked of a document that is not open, and no document at all.
  EXPECT_TRUE(FGenerator.Get(1, text, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.Get(1, group, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.Get(1, 123456, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.Get(2, text, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.Get(NoDocumentID, text, {30, 30}).isNull());
}

// The generator keeps a sample of each layer; whatever changes the layer shows in its next
// thumbnail, which is what a generator that keeps nothing draws.
TEST_F(LayerPreviewGenerator, AThumbnailFollowsEveryChangeOfItsLayer) {
  TDocumentData& data = Open(1, 4000, 3000);
  TPixelLayer& layer = AddRed(data, 0, 0, 4000, 3000);
  const int32_t id = layer.ID();
  // Builds a new generator for each call, so its image cannot come from an earlier sample and
  // serves as the reference for the one under test.
  const auto fresh = [&] {
    return TLayerPreviewGenerator(FDocuments, std::make_shared<TStandInPreferences>()).Get(1, id, {40, 40});
  };
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    const QImage image = FGenerator.Get(1, id, {40, 40});
    EXPECT_EQ(image, fresh());
    return image;
  };
  const QImage red = check("first");
  check("again");
  // Two requests for the same layer share one sample.
  EXPECT_EQ(FGenerator.KeptSamples(), 1);

  // A dab, as the painting thread writes it.
  std::shared_ptr<TZTKTileManager> pixels = layer.Pixel().SharedTileManager();
  auto record = std::make_shared<TZTKTileManager>(4000, 3000, pixels->ColorFormat(), TZTKTileSlots::Empty);
  // The record takes the tiles before the dab is painted; taken later, it would hold the blue ones
  // and could not undo anything.
  record->MapFilledTiles(*pixels, 0, 0, 4000, 3000);
  {
    // The write lock ends with this block, before the generator reads the pixels again.
    const auto painting = TZTKPixelsLock::Write();
    TZTKBitmapHelper(layer.Pixel()).FillRectClipped(1000, 1000, 3000, 2000, TColorRGBA8{255, 0, 0, 255});
  }
  const QImage painted = check("painted");
  EXPECT_NE(painted, red);
  // The dab undone: its recorded tiles put back.
  pixels->MapRecordedTiles(*record, 0, 0, 4000, 3000);
  EXPECT_EQ(check("undone"), red);
  // Here the test asks just that the kept sample and a fresh one agree, whatever the pixels now
  // hold.
  pixels->Invalidate(0, 0, 4000, 3000);
  check("thrown away");

  // The layer deleted and another added: the new layer has its own thumbnail, and the
  // deleted layer's sample goes once its pixels are gone.
  data.Layer().NewPixel(QStringLiteral("Blue"), 4000, 3000, data.ToColorFormat(TZTKColorFormat::RGBA8),
                        TColorRGBA8{255, 0, 0, 255}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  const int32_t blue = data.Layer().Active()->ID();
  // Delete takes an index, so the ID is looked up first. The layer reference from above is
  // dangling from here on.
  data.Layer().Delete(data.Layer().GetByID(id)->Index(), false);
  // These two pointers share ownership of the pixel data. Unless both are let go, the deleted
  // layer's pixels live on and its sample is not dropped.
  pixels.reset();
  record.reset();
  EXPECT_TRUE(FGenerator.Get(1, id, {40, 40}).isNull());
  const QImage image = FGenerator.Get(1, blue, {40, 40});
  EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 255));
  // One sample is left, that of the blue layer; a count of two would mean that the deleted layer's
  // sample had stayed.
  EXPECT_EQ(FGenerator.KeptSamples(), 1);
}

// The palette's generator may be destroyed after the documents and the engine, as at the
// program's end: what it keeps holds no engine object.
TEST(LayerPreviewGeneratorLifetime, AGeneratorOutlivesTheEngine) {
  // This test does without the fixture because it has to choose the order of destruction itself:
  // documents, engine, then generator.
  InitCompositeTables();
  auto documents = std::make_shared<TDataDocuments>();
  auto generator = std::make_unique<TLayerPreviewGenerator>(documents, std::make_shared<TStandInPreferences>());
  auto engine = std::make_unique<TTestEngine>(64 * MiB);
  {
    auto data = std::make_unique<TDocumentData>(QString(), 1000, 800, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                                false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    data->Layer().NewPixel(QStringLiteral("Red"), 1000, 800, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 255, 255}, 100,
                           TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    const int32_t background = data->Layer().GetLayer(0)->ID(), red = data->Layer().Active()->ID();
    documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    EXPECT_EQ(generator->Get(1, background, {30, 30}).pixel(15, 12), qRgb(255, 255, 255));
    EXPECT_EQ(generator->Get(1, red, {30, 30}).pixel(15, 12), qRgb(255, 0, 0));
    // Both samples are held at this point, so the generator really has something to release after
    // the engine is gone.
    EXPECT_EQ(generator->KeptSamples(), 2);
  }
  documents->Documents.clear();
  engine->ShutDown();
  engine.reset();
  generator.reset();
}

TEST_F(LayerPreviewGenerator, DefaultsToBlackOfTheDocumentsProportions) {
  Open(1, 480, 640);
  const QImage image = FGenerator.GetDefault(1, {30, 30});
  ASSERT_EQ(image.size(), QSize(23, 30));
  // The document has no layers at all; the default picture needs just its proportions, 480 × 640
  // giving 23 × 30.
  EXPECT_EQ(image.pixel(11, 15), qRgba(0, 0, 0, 255));
  EXPECT_TRUE(FGenerator.GetDefault(2, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.GetDefault(1, {0, 0}).isNull());
}

} // namespace
