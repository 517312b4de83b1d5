/*
 * Cuts the selected pixels of the active layer: they go to the clipboard first, and the layer is
 * cleared only once the clipboard has taken them. The tests follow this through both colour
 * depths, compare the document before, after, and through undo and redo, and check the change set
 * that is published. A normal layer loses its pixels, while the background is filled with the
 * background colour from Colors. The kit's objects are shared by all commands of a test, so a
 * refusing clipboard or a new colour set on them affects the runs that follow.
 */
#include "commands/Velmira.Command.CutToClipboard.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class CutToClipboard : public TDocumentCommandTest {
protected:
  std::shared_ptr<TCutToClipboardCommand> NewCommand() {
    return std::make_shared<TCutToClipboardCommand>(Clipboard, Check, Localization, Progress, Colors);
  }
  static TCommandParameterPtr Parameter() { return std::make_shared<TCutToClipboardCommandParameter>(); }
};

TEST_F(CutToClipboard, ClearsTheSelectedPixelsAndUndoRedoRestoreThemExactly) {
  for (const TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    auto document = Open(int32_t(mode), 40, 30, mode);
    TDocumentData& data = *document->Data();
    // The layer carries impasto too, so the state comparison covers more than its colour pixels.
    data.Layer().GetLayer(1)->AddImpasto();
    PaintPattern(data.Layer().GetLayer(1)->Impasto(), 21);
    Select(data, {6, 7, 16, 12}, 5);
    data.Layer().SetActiveIndex(1);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
    // The selection is 10 by 5 and is counted twice: 10 * 5 * 4 * 2 = 400 bytes at eight bits, 800
    // at sixteen.
    EXPECT_EQ(Check->LastRequired, 10 * 5 * (mode == TZTKColorMode::RGB8 ? 4 : 8) * 2);
    const TDocumentState after = CaptureState(data);
    EXPECT_NE(after.Layers[1].Pixel, before.Layers[1].Pixel);
    EXPECT_EQ(Clipboard->GetContent(), TClipboardContent::Bitmap);
    EXPECT_EQ(LastCaption(data), QStringLiteral("Cut"));
    EXPECT_TRUE(data.Modified());
    const int32_t id = data.Layer().GetLayer(1)->ID();
    // The layer's pixels changed in an entry, and its area shows anew.
    EXPECT_EQ(Published.Last().Kinds(),
              (TDocumentChangeKinds{TDocumentChange::LayerPixels, TDocumentChange::History, TDocumentChange::Pixels}));
    EXPECT_EQ(Published.Last().Items(TDocumentChange::LayerPixels), std::vector<int32_t>{id});
    // The published area is the whole layer's bounds, not just the selected part.
    EXPECT_EQ(Published.Last().Area(), data.Layer().GetLayer(1)->Bounds());
    ExpectUndoRedo(data, before, after);
  }
}

TEST_F(CutToClipboard, OnTheBackgroundClearsWithTheBackgroundColourAtSixteenBits) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  // Selects pixels (0, 0) and (1, 0) at full strength, so the cleared value can be compared
  // exactly with no blend of old and new.
  data.Selection().CreateMask({0, 0, 2, 1}, ZTKChannel16Full);
  data.Layer().SetActiveIndex(0);
  Colors->Background = TColorRGB8{10, 20, 30};
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  TColorRGB16 pixel{};
  TZTKBitmapHelper(data.Layer().GetLayer(0)->Pixel()).GetPixel(1, 0, &pixel);
  // The eight-bit background colour is widened channel by channel through the table.
  EXPECT_EQ(pixel, (TColorRGB16{Channel8To16[10], Channel8To16[20], Channel8To16[30]}));
  TZTKBitmapHelper(data.Layer().GetLayer(0)->Pixel()).GetPixel(2, 0, &pixel);
  // Pixel (2, 0) lies just past the selection and keeps its old value.
  EXPECT_EQ(pixel, (TColorRGB16{32768, 32768, 32768}));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(CutToClipboard, ARefusingClipboardLeavesTheLayerAndTheHistoryAlone) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  Select(data, {6, 7, 16, 12}, 5);
  const TDocumentState before = CaptureState(data);
  Clipboard->Refuse = true;
  // Unlike a plain copy, which answers true when refused, a cut must fail here: going on would
  // remove pixels that exist nowhere else but in the history.
  EXPECT_FALSE(Run(*NewCommand(), document, Parameter()));
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_EQ(data.History().EntryIndex(), 0);
  EXPECT_FALSE(data.Modified());
}

TEST_F(CutToClipboard, RefusesTextAndGroupLayersAndMissingSelections) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  Select(data, {6, 7, 16, 12}, 5);
  // This Ok proves that selection and layer were fine, so the two refusals below come from the
  // kind of the new active layer.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::Ok);
  data.Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 3);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  // The group is still active, yet the answer is InvalidParameter: the parameter's type is judged
  // first.
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedEventsParameter>()),
            TCanExecuteResult::InvalidParameter);
}

TEST_F(CutToClipboard, TheEstimateOfAHugeDeepSelectionDoesNotOverflow) {
  // 50000 * 50000 = 2.5 billion is already more than a 32-bit signed integer holds, so the product
  // has to be 64-bit from its first step.
  EXPECT_EQ(CutMemoryEstimate(50000, 50000, TZTKColorMode::RGB16), 40'000'000'000);
  EXPECT_EQ(CutMemoryEstimate(50000, 50000, TZTKColorMode::RGB8), 20'000'000'000);
}

} // namespace
