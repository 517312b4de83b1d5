/*
 * Checks the command that turns the bottom layer into the background. The fixture first converts
 * the background of a layered document into a normal layer, which gives the command something to
 * convert back. One test follows the result, the published changes and undo; the other walks
 * through the refusals by altering the same document step by step, so the order of its checks
 * matters.
 */
#include "commands/Velmira.Command.LayerToBackground.h"

#include "document/Core.Layer.Converter.h"
#include "tests/support/Velmira.Commands.LayerKit.h"

#include <gtest/gtest.h>

namespace {

class LayerToBackground : public TLayerCommandTest {
protected:
  std::shared_ptr<TLayerToBackgroundCommand> NewCommand() {
    return std::make_shared<TLayerToBackgroundCommand>(Localization, Check);
  }
  // The layered document with its background turned into a normal layer with new properties.
  std::shared_ptr<TRecordingDocument> OpenWithoutBackground() {
    auto document = OpenLayered(1);
    TDocumentData& data = *document->Data();
    // Name, opacity, blend mode and lock all differ from those of a background, so undo has real
    // values to restore.
    TLayerConverter(data, Background).BackgroundToNormal(QStringLiteral("Bottom"), 60, TZTKBlendMode::Screen,
                                                         TLayerColor::Create(1, 1, 1));
    data.Layer().GetLayer(0)->SetLocking({TLayerLock::Position});
    return document;
  }
};

TEST_F(LayerToBackground, TheBottomLayerBecomesTheBackgroundAndUndoGivesEverythingBack) {
  auto document = OpenWithoutBackground();
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  auto parameter = std::make_shared<TLayerToBackgroundCommandParameter>(0, TColorRGB8{0, 0, 255});
  ASSERT_EQ(NewCommand()->CanExecute(document, parameter), TCanExecuteResult::Ok);
  // A background pixel takes three bytes, with none for alpha: 40 by 30 by 3 is 3600.
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 3);
  // The run gets a replayed copy, so the recorded form must carry all that the command needs.
  ASSERT_TRUE(Run(*NewCommand(), document, Replayed(*parameter)));
  const TPixelLayer& layer = *data.Layer().GetLayer(0);
  EXPECT_TRUE(layer.IsBackground());
  EXPECT_EQ(layer.Name(), QStringLiteral("Background"));
  EXPECT_EQ(layer.Opacity(), 100);
  // The position lock set by the fixture stays, and the conversion adds the other two.
  EXPECT_EQ(layer.Locking(), (TLayerLocking{TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All}));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Convert layer"));
  // The layer's row and pixels changed, and its area shows anew.
  using Part = TDocumentChange;
  EXPECT_EQ(Published.Last().Items(Part::LayerPixels), std::vector<int32_t>{layer.ID()});
  EXPECT_TRUE(Published.Last().Contains(Part::LayerProperties));
  EXPECT_EQ(Published.Last().Area(), layer.Bounds());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(LayerToBackground, Refusals) {
  auto document = OpenWithoutBackground();
  TDocumentData& data = *document->Data();
  // The document is looked at anew on each call, so changes made between the calls take effect.
  const auto check = [&](int32_t index) {
    return NewCommand()->CanExecute(document, std::make_shared<TLayerToBackgroundCommandParameter>(index, TColorRGB8{}));
  };
  // Layer 1 exists but is not the bottom one, so it is refused like an index outside the list.
  EXPECT_EQ(check(1), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(check(-1), TCanExecuteResult::InvalidParameter);
  // Smaller than the document, or away from the origin.
  data.Layer().GetLayer(0)->SetLocation({1, 0, 41, 30});
  EXPECT_EQ(check(0), TCanExecuteResult::NotSupported);
  data.Layer().GetLayer(0)->SetLocation({0, 0, 40, 30});
  EXPECT_EQ(check(0), TCanExecuteResult::Ok);
  Check->MemoryLimit = 40 * 30 * 3;
  EXPECT_EQ(check(0), TCanExecuteResult::OutOfMemory);
  // Already the background.
  auto other = OpenLayered(2);
  // The limit of 3600 bytes still applies, yet the answer is NotSupported: the kind of layer is
  // judged before the memory.
  EXPECT_EQ(NewCommand()->CanExecute(other, std::make_shared<TLayerToBackgroundCommandParameter>(0, TColorRGB8{})),
            TCanExecuteResult::NotSupported);
  // Built from no document: -1 and white.
  TLayerToBackgroundCommandParameter none(std::shared_ptr<IDocument>(), TColorRGB8{1, 2, 3});
  EXPECT_EQ(none.LayerIndex, -1);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(none.FillColor), (TColorRGB8{255, 255, 255}));
}

}  // namespace
