/*
 * Opens presets from the paper, captured and image stamp libraries as documents of their own and
 * checks the pixels, layer kind, mode and name that come out. A helper fills a library with a grey
 * ramp, another runs the command and hands back the new document, and the tests read single pixels
 * from it. No document needs to be open beforehand, so the runs start from a null pointer. Names
 * already in use are checked against the documents registered in Documents, and refusals come from
 * a table of parameters.
 */
#include "commands/Velmira.Command.EditPreset.h"

#include "engine/ZTK.BitmapHelper.h"
#include "tests/commands/Velmira.Commands.PresetKit.h"

#include <gtest/gtest.h>

namespace {

class EditPreset : public TPresetCommandTest {
protected:
  std::shared_ptr<TEditPresetCommand> NewCommand() {
    return std::make_shared<TEditPresetCommand>(Documents, Localization, Preferences, Check, Progress, Presets);
  }
  static std::shared_ptr<TEditPresetCommandParameter> Edit(const QString& name, TEditPresetPreset kind,
                                                           const QUuid& id) {
    return std::make_shared<TEditPresetCommandParameter>(name, kind, id);
  }
  // A grey ramp: each pixel's value is x + y.
  QUuid AddGrey(TKitPresetLibrary<TPaintCoreBuffer>& library, int32_t width, int32_t height) {
    TPaintCoreBuffer grey = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray8);
    // The sum is cut to 8 bits, so it wraps past 255: at (255, 255) it is 510 and is stored as
    // 254.
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) *grey.Pixel(x, y) = uint8_t(x + y);
    // The tests look the preset up by the ID returned here, and it is valid in this one library.
    return library.AddItem(QUuid::createUuid(), QStringLiteral("Grey"), grey);
  }
  // Opens the preset; the new document, or null.
  std::shared_ptr<IDocument> Opened(const std::shared_ptr<TEditPresetCommandParameter>& parameter) {
    // Starts null because the command makes its document itself; Run stores it here on success.
    std::shared_ptr<IDocument> document;
    if (!Run(*NewCommand(), document, parameter)) return nullptr;
    return document;
  }
};

TEST_F(EditPreset, APaperOpensAsAGreyBackgroundAt72Dpi) {
  const QUuid paper = AddGrey(*Presets->PaperLibrary, 256, 256);
  const auto document = Opened(Edit("Canvas", TEditPresetPreset::Paper, paper));
  ASSERT_TRUE(document);
  const TDocumentData& data = *document->Data();
  EXPECT_EQ(data.FileName(), QStringLiteral("Canvas"));
  EXPECT_EQ(data.Width(), 256);
  EXPECT_EQ(data.Height(), 256);
  EXPECT_EQ(data.Dpi(), 72);
  EXPECT_EQ(data.Mode(), TZTKColorMode::RGB8);
  // Opening a preset is not an edit: the document starts unmodified, with a single history entry
  // and no recorded events.
  EXPECT_FALSE(data.Modified());
  EXPECT_EQ(data.History().EntryCount(), 1);
  EXPECT_EQ(data.Events().Count(), 0);
  ASSERT_EQ(data.Layer().Count(), 1);
  ASSERT_TRUE(data.Layer().HasBackground());
  const TZTKBitmap& pixels = data.Layer().GetLayer(0)->Pixel();
  EXPECT_EQ(pixels.ColorFormat(), TZTKColorFormat::RGB8);
  // The three points expect 0, 127 and 255, the ends and middle of the ramp, with grey spread
  // equally over the three channels.
  for (const TPoint at : {TPoint{0, 0}, TPoint{100, 27}, TPoint{255, 0}}) {
    TColorRGB8 pixel{};
    // The helper takes a bitmap it could write to, hence the cast; ReadRect just reads. Right and
    // bottom are exclusive, so this is one pixel.
    TZTKBitmapHelper(const_cast<TZTKBitmap&>(pixels)).ReadRect(at.X, at.Y, at.X + 1, at.Y + 1, &pixel);
    const auto value = uint8_t(at.X + at.Y);
    EXPECT_EQ(pixel, (TColorRGB8{value, value, value}));
  }
  EXPECT_EQ(Progress->Hides, 1);
}

TEST_F(EditPreset, AStampOpensAsOneTransparentLayerInTheLayersChannelOrder) {
  TPaintCoreImagestamp stamp;
  stamp.Create(30, 20, 15, 20, 2);
  // Clears the whole stamp, so the one pixel set below is the sole visible one and its neighbour
  // has a known value.
  std::memset(stamp.Stamp().Data(), 0, stamp.Stamp().Size());
  uint8_t* pixel = stamp.Stamp().Pixel(3, 4);
  // The stamp stores its colours in the opposite order to the layer: 200, 100, 50 must be read
  // back as 50, 100, 200, with alpha 128 still last.
  pixel[0] = 200, pixel[1] = 100, pixel[2] = 50, pixel[3] = 128;
  const QUuid id = Presets->ImagestampLibrary->AddItem(QUuid::createUuid(), QStringLiteral("Stamp"), stamp);
  const auto document = Opened(Edit("Stamp", TEditPresetPreset::Imagestamp, id));
  ASSERT_TRUE(document);
  const TDocumentData& data = *document->Data();
  ASSERT_EQ(data.Layer().Count(), 1);
  EXPECT_FALSE(data.Layer().HasBackground());
  const TPixelLayer& layer = *data.Layer().GetLayer(0);
  EXPECT_EQ(layer.Name(), QStringLiteral("Layer 1"));
  EXPECT_EQ(layer.Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
  TColorRGBA8 read[2]{};
  // Reads two pixels of row 4, columns 3 and 4: the one that was set and its empty neighbour.
  TZTKBitmapHelper(const_cast<TZTKBitmap&>(layer.Pixel())).ReadRect(3, 4, 5, 5, read);
  EXPECT_EQ(read[0], (TColorRGBA8{50, 100, 200, 128}));
  EXPECT_EQ(read[1], (TColorRGBA8{0, 0, 0, 0}));
}

TEST_F(EditPreset, ANameAlreadyOpenGetsCopyOnceOrTwice) {
  const QUuid brush = AddGrey(*Presets->CapturedLibrary, 4, 4);
  const auto first = Opened(Edit("Brush", TEditPresetPreset::Captured, brush));
  ASSERT_TRUE(first);
  // Once it is added to Documents, its name counts as taken for the next run.
  Documents->Add(first);
  const auto second = Opened(Edit("BRUSH", TEditPresetPreset::Captured, brush));
  ASSERT_TRUE(second);
  // BRUSH clashes with Brush because letter case does not count, yet the new name keeps the
  // spelling asked for.
  EXPECT_EQ(second->Data()->FileName(), QStringLiteral("BRUSH Copy"));
  Documents->Add(second);
  const auto third = Opened(Edit("Brush", TEditPresetPreset::Captured, brush));
  ASSERT_TRUE(third);
  // Brush is taken by the first document and Brush Copy by the second one's BRUSH Copy, so a
  // further Copy is added.
  EXPECT_EQ(third->Data()->FileName(), QStringLiteral("Brush Copy Copy"));
}

TEST_F(EditPreset, Refusals) {
  const QUuid paper = AddGrey(*Presets->PaperLibrary, 4000, 10);
  // The accepted row stands last, so the estimate read after the loop is the one made for it.
  const struct {
    const char* Name;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"another class", std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"a kind past the stamp", Edit("P", TEditPresetPreset(3), paper), TCanExecuteResult::InvalidParameter},
      {"an unknown paper", Edit("P", TEditPresetPreset::Paper, QUuid::createUuid()),
       TCanExecuteResult::InvalidParameter},
      {"in another library", Edit("P", TEditPresetPreset::Captured, paper), TCanExecuteResult::InvalidParameter},
      {"known", Edit("P", TEditPresetPreset::Paper, paper), TCanExecuteResult::Ok},
  };
  // A null document is no reason for refusal, as the last row shows.
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(nullptr, c.Parameter), c.Expected) << c.Name;
  // The preset's own size: grey and RGB pixels of 4000 x 10.
  EXPECT_EQ(Check->LastRequired, 4000 * 10 * (1 + 3));
  // The limit equals the need, 160000, and is still refused: the estimate has to stay below it.
  Check->MemoryLimit = 4000 * 10 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Edit("P", TEditPresetPreset::Paper, paper)),
            TCanExecuteResult::OutOfMemory);
}

}  // namespace
