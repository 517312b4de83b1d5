/*
 * Scales a whole document, or changes only its resolution, and checks the pixels, guides,
 * selection, history and published changes. The parameter's resample flag chooses between the two,
 * and the size must fit the choice: a new one with resampling, the present one without. Run
 * carries a command through to an entry, and the captured whole states before and after serve the
 * undo and redo check. The estimate and the refusals are tested through CanExecute, which changes
 * nothing.
 */
#include "commands/Velmira.Command.ScaleDocument.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ScaleDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TScaleDocumentCommand> NewCommand() {
    return std::make_shared<TScaleDocumentCommand>(Localization, Check, Progress);
  }
  // Quality falls back to Linear, the same value that a freshly made parameter holds.
  static std::shared_ptr<TScaleDocumentCommandParameter> Parameter(
      int32_t width, int32_t height, int32_t dpi, bool resample,
      TBitmapScaleQuality quality = TBitmapScaleQuality::Linear) {
    return std::make_shared<TScaleDocumentCommandParameter>(width, height, dpi, resample, quality);
  }
};

TEST_F(ScaleDocument, ResamplesEveryLayerAndTheResolutionAndUndoRedoAreExact) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  Select(data, {4, 4, 14, 12}, 5);
  const TWholeDocumentState before = CaptureWholeState(data);
  // Doubles both sides, from 40 x 30 to 80 x 60, so the expected values below are twice the old
  // ones.
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(80, 60, 144, true, TBitmapScaleQuality::Lanczos)));
  EXPECT_EQ(data.Width(), 80);
  EXPECT_EQ(data.Height(), 60);
  EXPECT_EQ(data.Dpi(), 144);
  // The layer was 20 pixels wide, not the document's 40, so it is scaled from its own size.
  EXPECT_EQ(data.Layer().GetLayer(1)->Pixel().Width(), 40);
  // Guides move with the picture: at a factor of two, 13 becomes 26.
  EXPECT_EQ(data.Grid().GetGuide(0).Position, 26);
  // Resampling ends the live selection, and undo has to bring it back.
  EXPECT_FALSE(data.Selection().IsPresent());
  EXPECT_EQ(LastCaption(data), QStringLiteral("Document size"));
  // The views are not called directly; they learn of the change from the published set.
  EXPECT_TRUE(document->Calls().isEmpty());
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size, TDocumentChange::Resolution});
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(ScaleDocument, WithoutResamplingOnlyTheResolutionChanges) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  Select(data, {4, 4, 14, 12}, 5);
  const TWholeDocumentState before = CaptureWholeState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(40, 30, 300, false)));
  EXPECT_EQ(Check->LastRequired, 0);
  // Starts from the old state and changes one field, so a difference anywhere else in the captured
  // state fails the comparison.
  TWholeDocumentState expected = before;
  expected.Dpi = 300;
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), expected);
  // The live selection stays: its removal is not recorded, or redo would drop it.
  EXPECT_EQ(RecordedKinds(data), (QStringList{"ActiveLayer", "DocumentSnapshot", "ActiveSelection", "SelectionData"}));
  EXPECT_TRUE(data.Selection().IsPresent());
  // This record and the next may be taken going back only. Redo therefore gets no snapshot or
  // selection data from them and must reach the new resolution without them.
  EXPECT_EQ(NewestItem(data)->DocumentSnapshot().PopDirections(), TRestoreDirections{TRestoreDirection::Back});
  EXPECT_EQ(NewestItem(data)->SelectionData().PopDirections(), TRestoreDirections{TRestoreDirection::Back});
  EXPECT_TRUE(document->Calls().isEmpty());
  // No pixel moves: the view and the layer and selection palettes stay as they are.
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Resolution, TDocumentChange::History}));
  ExpectWholeUndoRedo(data, before, expected);
}

TEST_F(ScaleDocument, EstimatesTheScaledBitmapsInSixtyFourBits) {
  auto document = OpenRich(1, 40, 30);
  Select(*document->Data(), {0, 0, 10, 10}, 1);
  // Background, layer, its impasto and two masks at four times their area, the live mask as it is.
  const int64_t expected = (40 * 30 * 3 + 20 * 10 * 4 + 20 * 10 * 3 + 2 * 10 * 8) * 4 + 10 * 10;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(80, 60, 72, true)), TCanExecuteResult::Ok);
  // In numbers: 3600 + 800 + 600 + 160 = 5160 bytes, times 4 is 20640, plus 100 for the live mask
  // gives 20740.
  EXPECT_EQ(Check->LastRequired, expected);
  // A need equal to the limit is already refused; memory has to exceed the estimate.
  Check->MemoryLimit = expected;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(80, 60, 72, true)), TCanExecuteResult::OutOfMemory);
  const int32_t most = std::numeric_limits<int32_t>::max();
  // Both sides at the 32-bit maximum give about 4.6e18 pixels. At three bytes each the background
  // alone passes the 64-bit range of about 9.2e18, so the estimate stops at the largest value and
  // does not wrap to a small or negative one that would be let through.
  EXPECT_EQ(TScaleDocumentCommand::Estimate(*document->Data(), *Parameter(most, most, 72, true)),
            std::numeric_limits<int64_t>::max());
}

TEST_F(ScaleDocument, RefusesNothingToChangeAndBadValues) {
  auto document = OpenRich(1, 40, 30);
  Check->MaxSide = 25000;
  // With resampling, the size has to change: 40 x 30 is what the document already has, and the new
  // resolution of 300 does not rescue the request.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(40, 30, 300, true)), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(80, 60, 72, false)), TCanExecuteResult::InvalidParameter);
  for (int32_t dpi : {0, -1, std::numeric_limits<int32_t>::min()})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(80, 60, dpi, true)), TCanExecuteResult::InvalidParameter);
  // Six lies outside the enumeration and must be caught here, before a scaler is chosen by it.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(80, 60, 72, true, TBitmapScaleQuality(6))),
            TCanExecuteResult::InvalidParameter);
  // Sizes get an answer of their own, SizeNotSupported. 25001 is one past the limit set above.
  for (const auto& [w, h] : {std::pair{0, 30}, {40, -1}, {25001, 30}})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(w, h, 72, true)), TCanExecuteResult::SizeNotSupported);
  // The size is asked about without resampling too.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(0, 0, 300, false)), TCanExecuteResult::SizeNotSupported);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(80, 60, 72, true)), TCanExecuteResult::InvalidParameter);
}

TEST_F(ScaleDocument, EveryValueIsRecorded) {
  auto copy = Replayed(*Parameter(800, 600, 150, true, TBitmapScaleQuality::Mitchell));
  EXPECT_EQ(copy->Width, 800);
  EXPECT_EQ(copy->Height, 600);
  EXPECT_EQ(copy->Dpi, 150);
  EXPECT_TRUE(copy->Resample);
  EXPECT_EQ(copy->Quality, TBitmapScaleQuality::Mitchell);
  auto defaults = NewEventsItem<TScaleDocumentCommandParameter>();
  // A width of 0 is refused, so a parameter that never received its values cannot run.
  EXPECT_EQ(defaults->Width, 0);
  EXPECT_FALSE(defaults->Resample);
  EXPECT_EQ(defaults->Quality, TBitmapScaleQuality::Linear);
}

}  // namespace
