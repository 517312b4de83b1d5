#include "presets/Velmira.PresetPreviewGenerator.h"

#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.GradientLibrary.Item.h"
#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PresetPreviewGenerator.Captured.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "presets/Velmira.PresetPreviewGenerator.Imagestamp.h"
#include "presets/Velmira.PresetPreviewGenerator.Paper.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <QFile>

#include <gtest/gtest.h>

namespace PresetPreviewGeneratorTests {

// A picture of one colour per request: green for a stroke, red for a tip; the last request kept.
class TRecordingVariantGenerator : public IBrushVariantPreviewGenerator {
public:
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                  const TPreviewSettings& settings) override {
    LastVariant = variant ? variant->GetID() : QUuid();
    LastSettings = settings;
    return PreviewFilled(settings.Size.width(), settings.Size.height(),
                         settings.Flags.Contains(TPreviewFlag::Stroke) ? 0xFF00FF00u : 0xFFFF0000u);
  }
  QUuid LastVariant;
  TPreviewSettings LastSettings;
};

// QUuid writes its hex digits in lower case; the log lines checked here have them in upper case
// and in braces.
QString Registry(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

class PresetPreviewGenerator : public testing::Test {
protected:
  std::vector<QString> Logged() const {
    // Lines without the class's prefix are left out, so the tests can compare the whole list.
    std::vector<QString> lines;
    for (const TLoggedLine& line : Capture.Lines())
      if (line.Msg.startsWith(QStringLiteral("{TPresetPreviewGenerator}")))
        lines.push_back(line.Msg);
    return lines;
  }

  TBrushLibraryKit Kit;
  TTestPresetLibraries Libraries{nullptr};
  std::shared_ptr<TCapturedLibrary> Captured = std::make_shared<TCapturedLibrary>(
      std::make_shared<TStandardResources>(), nullptr, std::make_shared<TStandInLocalization>(), Libraries.Folders());
  std::shared_ptr<TPreviewImaging> Imaging = std::make_shared<TPreviewImaging>();
  std::shared_ptr<TRecordingVariantGenerator> Variants = std::make_shared<TRecordingVariantGenerator>();
  TPresetPreviewGenerator Generator{
      Libraries.Paper,
      std::make_shared<TBrushCategoryPreviewGenerator>(Kit.Resources, Imaging, Kit.StandardFolder(), Kit.UserFolder()),
      Variants, nullptr};
  TLoggerCapture Capture;
};

} // namespace PresetPreviewGeneratorTests

using namespace PresetPreviewGeneratorTests;

TEST_F(PresetPreviewGenerator, AMissingPresetGivesNone) {
  const TPreviewSettings settings = TPreviewSettings::Default();
  // The null pointers carry a type to pick the overload; a bare nullptr would fit several and not
  // compile.
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<IBrushCategory>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<IBrushVariant>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<ICapturedItem>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<IPaperItem>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<IImagestampItem>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<IGradientItem>(), settings).IsEmpty());
  EXPECT_TRUE(Generator.GetPreview(std::shared_ptr<ICustomShapeItem>(), settings).IsEmpty());
  // The overload that takes an id looks up a paper for painting, and this new id belongs to none.
  EXPECT_TRUE(Generator.GetPreview(QUuid::createUuid(), settings).IsEmpty());
  // A missing preset leaves no line, so the log lists just the presets that were found.
  EXPECT_TRUE(Logged().empty());
  // Without the brush generators brushes give none too.
  TPresetPreviewGenerator bare(nullptr, nullptr, nullptr, nullptr);
  const auto variant = Kit.AddActive(QUuid::createUuid());
  // The variant and its category exist, so the empty bitmaps come from the generators that bare
  // was built without.
  EXPECT_TRUE(bare.GetPreview(variant, settings).IsEmpty());
  EXPECT_TRUE(bare.GetPreview(Kit.Library->GetCategoryOfVariant(variant->GetID()), settings).IsEmpty());
  EXPECT_TRUE(bare.GetPreview(Libraries.Paper->GetActiveItem(), settings).IsEmpty()) << "no paper library";
}

TEST_F(PresetPreviewGenerator, EachPixelKindIsDrawnByItsOwnGeneratorAndLogged) {
  TPaintCoreBuffer tip = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray8);
  // Sixteen bytes run from 0 to 17 * 15 = 255, so no two pixels of the tip are equal and none
  // wraps.
  for (size_t i = 0; i < tip.Size(); ++i)
    tip.Data()[i] = uint8_t(17 * i);
  const QUuid tipID = Captured->AddItem(QUuid::createUuid(), QStringLiteral("ramp"), tip);
  ASSERT_FALSE(tipID.isNull());
  const TPreviewSettings settings = TPreviewSettings::Create({10, 6}, {TPreviewFlag::Segment});

  const std::shared_ptr<ICapturedItem> captured = Captured->GetItem(tipID);
  EXPECT_EQ(Generator.GetPreview(captured, settings).Pixels,
            TCapturedPreviewGenerator::GetPreview(*captured->GetData(), settings).Pixels);
  const std::shared_ptr<IImagestampItem> stamp = Libraries.Imagestamp->GetItem(Libraries.Imagestamp->GetItemID(1));
  // Kept in a variable because a second call would add another line to the log compared below.
  const TPresetPreviewBitmap stampPicture = Generator.GetPreview(stamp, settings);
  EXPECT_EQ(stampPicture.Width, 2) << "the first segment";
  EXPECT_EQ(stampPicture.Pixels, TImagestampPreviewGenerator::GetPreview(*stamp->GetData(), settings).Pixels);

  // Exactly two lines in call order: the direct calls to the static generators add none with this
  // prefix.
  EXPECT_EQ(Logged(), (std::vector<QString>{
                          QStringLiteral("{TPresetPreviewGenerator} Generating captured preview for ") + Registry(tipID),
                          QStringLiteral("{TPresetPreviewGenerator} Generating imagestamp preview for ") +
                              Registry(stamp->Id())}));
}

TEST_F(PresetPreviewGenerator, APaperShowsItsStoredTextureAndPaintingItsAdjustedOne) {
  const QUuid id = Libraries.Paper->GetActiveItem();
  // The last argument inverts the paper, which makes the adjusted texture differ from the stored
  // one.
  Libraries.Paper->AdjustActiveItem(1.0f, 0, 0, true);
  // GetRawData gives the texture as stored and GetData the adjusted one; the test reads both from
  // the concrete class.
  const auto item = std::dynamic_pointer_cast<TPaperItem>(Libraries.Paper->GetItem(id));
  ASSERT_NE(item, nullptr);
  const TPreviewSettings settings = TPreviewSettings::Create({9, 5}, {});

  const TPresetPreviewBitmap stored = Generator.GetPreview(std::shared_ptr<IPaperItem>(item), settings);
  EXPECT_EQ(stored.Pixels, TPaperPreviewGenerator::GetPreview(*item->GetRawData(), settings).Pixels);
  const TPresetPreviewBitmap painted = Generator.GetPreview(id, settings);
  EXPECT_EQ(painted.Pixels, TPaperPreviewGenerator::GetPreview(*item->GetData(), settings).Pixels);
  // Guards the two checks above: with equal textures they would pass even if both overloads drew
  // the same one.
  EXPECT_NE(painted.Pixels, stored.Pixels) << "inverted for painting only";
  // The item overload logs; the call by id leaves no line.
  EXPECT_EQ(Logged(), std::vector<QString>{QStringLiteral("{TPresetPreviewGenerator} Generating paper preview for ") +
                                           Registry(id)});
}

TEST_F(PresetPreviewGenerator, AGradientShowsItsIconOrIsDrawnAtTheRequestsSize) {
  const std::shared_ptr<IGradientItem> item = Libraries.Gradient->GetItem(Libraries.Gradient->GetItemID(1));
  const auto file = std::dynamic_pointer_cast<TGradientItem>(item);
  ASSERT_NE(file, nullptr);

  const TPresetPreviewBitmap icon = Generator.GetPreview(item, TPreviewSettings::Create({30, 10}, {TPreviewFlag::Icon}));
  const TPaintCoreBuffer stored = file->GetPreview();
  ASSERT_EQ(icon.Width, stored.Width()) << "the icon keeps its own size";
  ASSERT_EQ(icon.Height, stored.Height());
  // Byte 0 goes to the lowest bits, so the icon is stored with blue first. The expected alpha is
  // opaque and takes nothing from the buffer.
  const uint8_t* pixel = stored.Pixel(3, 5);
  EXPECT_EQ(icon.Pixels[size_t(5 * icon.Width + 3)],
            0xFF000000u | pixel[0] | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16);

  const TPreviewSettings settings = TPreviewSettings::Create({30, 10}, {});
  const TPresetPreviewBitmap drawn = Generator.GetPreview(item, settings);
  ASSERT_EQ(drawn.Width, 30);
  ASSERT_EQ(drawn.Height, 10);
  const TPreviewSurface surface =
      TGradientPreviewGenerator::GetRenderedPreview(*item->GetData(), settings, TPreviewCheckerboard());
  // The pixel (29, 9) is the last of 30 by 10 and so belongs to Pixels.back(). A wrong row length
  // would put another pixel there. Unlike the icon, the drawn picture takes its alpha from the
  // surface.
  const uint8_t* rendered = surface.Pixel(29, 9);
  EXPECT_EQ(drawn.Pixels.back(), uint32_t(rendered[0]) | uint32_t(rendered[1]) << 8 | uint32_t(rendered[2]) << 16 |
                                     uint32_t(rendered[3]) << 24);
}

TEST_F(PresetPreviewGenerator, BrushesGoToTheCategoryPictureAndTheVariantsGenerator) {
  const auto variant = Kit.AddActive(QUuid::createUuid());
  const auto category = Kit.Library->GetCategoryOfVariant(variant->GetID());
  QDir().mkpath(Kit.UserFolder());
  QFile picture(QDir(Kit.UserFolder()).filePath(QStringLiteral("Kit.png")));
  ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
  picture.write(Imaging->EncodePng(PreviewFilled(64, 32, 0xFF0000FFu)));
  // The file has to be closed before it is read, or part of the picture may still be in the
  // buffer.
  picture.close();

  const TPresetPreviewBitmap shown = Generator.GetPreview(category, TPreviewSettings::Default());
  // The request was for 22 by 22, yet the picture keeps its 64 by 32; TPresetPreview does the
  // fitting.
  EXPECT_EQ(shown.Width, 64) << "not fitted here";
  EXPECT_EQ(shown.Height, 32);
  const TPresetPreviewBitmap stroke =
      Generator.GetPreview(variant, TPreviewSettings::Create({200, 60}, {TPreviewFlag::Stroke}));
  EXPECT_EQ(stroke.Pixels.front(), 0xFF00FF00u);
  EXPECT_EQ(Variants->LastVariant, variant->GetID());
  EXPECT_EQ(Variants->LastSettings.Size, QSize(200, 60));
  EXPECT_EQ(Generator.GetPreview(variant, TPreviewSettings::Default()).Pixels.front(), 0xFFFF0000u) << "the tip";

  // One line for the category and one for each of the two variant requests, compared literally:
  // the category line says Generating, the variant lines Generate.
  EXPECT_EQ(Logged(), (std::vector<QString>{
                          QStringLiteral("{TPresetPreviewGenerator} Generating brush category preview for ") +
                              Registry(category->Id()),
                          QStringLiteral("{TPresetPreviewGenerator} Generate brush variant preview for ") +
                              Registry(variant->GetID()),
                          QStringLiteral("{TPresetPreviewGenerator} Generate brush variant preview for ") +
                              Registry(variant->GetID())}));
}
