/*
 * Resizes a single layer by seam carving and checks its new size and place, the redrawn area, the
 * memory estimates, the refusals and the recorded parameter. The command asks Estimates about
 * memory, which notes each question in order, so a test can compare both the amounts and whether a
 * question was asked at all. The size and the layer are judged first, and memory only for a
 * request that is otherwise sound. The resizing test runs each case on a document of its own and
 * ends with undo and redo.
 */
#include "commands/Velmira.Command.SeamCarveLayer.h"

#include "core/Core.MemoryStream.h"
#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"
#include "core/Core.StreamHelper.h"
#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

namespace {

class SeamCarveLayer : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TSeamCarveLayerCommand> NewCommand() {
    return std::make_shared<TSeamCarveLayerCommand>(Localization, Estimates, Progress);
  }
  // The index counts through the layer list and the size is in pixels, for the layer and not for
  // the document.
  static TCommandParameterPtr Parameter(int32_t index, int32_t width, int32_t height) {
    return std::make_shared<TSeamCarveLayerCommandParameter>(index, width, height);
  }
};

TEST_F(SeamCarveLayer, TheLayerTakesTheNewSizeAtItsCornerInOneUndoableStep) {
  // Layer 1 is 20 x 15 at (2, 3); Layer 2 40 x 30 with impasto.
  const struct {
    // The cases cover shrinking, growing and doing one of each in a single step; the last runs on
    // the layer with impasto.
    const char* Name;
    int32_t Layer, Width, Height;
  } cases[] = {{"narrower", Layer1, 14, 15}, {"lower", Layer1, 20, 9},  {"both smaller", Layer1, 12, 10},
               {"wider", Layer1, 27, 15},    {"taller and narrower", Layer2, 31, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto document = OpenLayered(1);
    TDocumentData& data = *document->Data();
    Select(data, {4, 4, 12, 12}, 3);
    // A reference taken before the command runs: the checks below read the new size through it, so
    // the command has to change this layer and not put another in its place.
    const TPixelLayer& layer = *data.Layer().GetLayer(c.Layer);
    // The place and the bounds are copied, because the layer's own values change with the command.
    const TFloatRect place = layer.Location();
    const TRect old = layer.Bounds();
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(c.Layer, c.Width, c.Height)));
    EXPECT_EQ(layer.Pixel().Width(), c.Width);
    EXPECT_EQ(layer.Pixel().Height(), c.Height);
    // The impasto lies over the pixels one to one, so it must take exactly the same size.
    if (layer.HasImpasto()) {
      EXPECT_EQ(layer.Impasto().Width(), c.Width);
      EXPECT_EQ(layer.Impasto().Height(), c.Height);
    }
    // The left and top stay put. For "narrower", the layer at (2, 3) ends at 2 + 14 = 16 and 3 +
    // 15 = 18.
    EXPECT_EQ(layer.Location(), (TFloatRect{place.Left, place.Top, place.Left + c.Width, place.Top + c.Height}));
    EXPECT_FALSE(data.Selection().IsPresent());
    EXPECT_EQ(LastCaption(data), QStringLiteral("Content-Aware scale"));
    // The old place is drawn again too, so nothing stale stays after a shrink.
    const TRect area = Published.Last().Area();
    EXPECT_LE(area.Left, old.Left);
    // Takes the farther edge of both places. For "narrower" the old edge at 22 counts, not the new
    // one at 16; for "wider" it is the new one at 2 + 27 = 29.
    EXPECT_GE(area.Right, std::max<int64_t>(old.Right, old.Left + c.Width));
    EXPECT_GE(area.Bottom, std::max<int64_t>(old.Bottom, old.Top + c.Height));
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(SeamCarveLayer, TheEstimatesCountTheLargerOfBothSizesIn64Bits) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // An 8-bit document's mask takes a byte a pixel.
  Select(data, {4, 4, 12, 12}, 3);
  // Layer 2: 40 x 30 RGBA8 with impasto, widened to 25000 and lowered to 20.
  ASSERT_EQ(NewCommand()->CanExecute(document, Parameter(Layer2, 25000, 20)), TCanExecuteResult::Ok);
  // Asks the layer for its impasto format, so the expected sum follows the format in use.
  const int64_t impasto = BytesPerPixel(data.Layer().GetLayer(Layer2)->GetImpastoFormat());
  // Each side is the larger of old and new: max(40, 25000) and max(30, 20). That makes 750,000
  // pixels, or 3,000,000 bytes for the RGBA data alone.
  const int64_t wide = 25000, high = 30;
  // The bitmaps and the 8 x 8 selection mask are asked for as virtual memory, the working data of
  // the seams as physical, in this order.
  const std::vector<std::pair<TCheckMemory, int64_t>> expected{
      {TCheckMemory::Virtual, wide * high * 4 + wide * high * impasto + wide * high * 2 + 8 * 8},
      {TCheckMemory::Physical, wide * high * TSeams::TempBpp()}};
  EXPECT_EQ(Estimates->Asked(), expected);

  // Beyond 32 bits: 25000 x 25000 x 4 alone is 2.5e9.
  ASSERT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1, 25000, 25000)), TCanExecuteResult::Ok);
  // The first call left two questions, so index 2 is the first of this call. Layer 1 has no
  // impasto, which leaves its pixels and the mask: 2,500,000,064 bytes, past the 32-bit maximum of
  // 2,147,483,647.
  EXPECT_EQ(Estimates->Asked()[2].second, 25000LL * 25000 * 4 + 8 * 8);
  // The limit lacks just the 64 bytes of the mask, so the refusal shows that the mask is counted.
  Estimates->MemoryLimit = 25000LL * 25000 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1, 25000, 25000)), TCanExecuteResult::OutOfMemory);
}

TEST_F(SeamCarveLayer, Refusals) {
  auto document = OpenLayered(1);
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, Parameter(Layer1, 10, 10), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"the layer's own size", document, Parameter(Layer1, 20, 15), TCanExecuteResult::InvalidParameter},
      {"zero wide", document, Parameter(Layer1, 0, 15), TCanExecuteResult::InvalidParameter},
      {"negative high", document, Parameter(Layer1, 10, -1), TCanExecuteResult::InvalidParameter},
      {"a million wide", document, Parameter(Layer1, 1000000, 15), TCanExecuteResult::InvalidParameter},
      {"one past the largest side", document, Parameter(Layer1, 10, 25001), TCanExecuteResult::InvalidParameter},
      {"index -1", document, Parameter(-1, 10, 10), TCanExecuteResult::InvalidParameter},
      {"past the last", document, Parameter(LayerCount, 10, 10), TCanExecuteResult::InvalidParameter},
      {"group", document, Parameter(Group, 10, 10), TCanExecuteResult::NotSupported},
      {"text", document, Parameter(Text, 10, 10), TCanExecuteResult::NotSupported},
      // A layer smaller than the document may take the document's size.
      {"the document's size", document, Parameter(Layer1, 40, 30), TCanExecuteResult::Ok},
  };
  // The table has one accepted row, and an accepted request asks two questions, virtual and
  // physical. The refused rows must add none.
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // No estimate was asked for before the size was known to be sound.
  EXPECT_EQ(Estimates->Asked().size(), 2u);
  // The second limit on a side comes from Estimates and has its own answer; 25001 in the table
  // failed the command's fixed bound as a bad parameter.
  Estimates->MaxSide = 100;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1, 101, 10)), TCanExecuteResult::SizeNotSupported);
  // The new size would take only 10 x 10 x 4 = 400 bytes, but the larger sides of both sizes
  // count: 20 x 15 x 4 = 1200, which is over the limit.
  Estimates->MemoryLimit = 1000;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1, 10, 10)), TCanExecuteResult::OutOfMemory);
}

TEST_F(SeamCarveLayer, TheItemRecordsItsValuesAndAnItemWithoutThemIsRefused) {
  auto document = OpenLayered(1);
  const auto replayed = Replayed(TSeamCarveLayerCommandParameter(Layer1, 12, 9));
  EXPECT_EQ(replayed->LayerIndex, Layer1);
  EXPECT_EQ(replayed->Width, 12);
  EXPECT_EQ(replayed->Height, 9);
  EXPECT_EQ(NewCommand()->CanExecute(document, replayed), TCanExecuteResult::Ok);

  // As older recordings stored it: no properties at all.
  TMemoryStream stream;
  TStreamHelper(stream).WriteCardinal(0);
  // The stream stands behind the written count, so it is wound back for loading to start at it.
  stream.SetPosition(0);
  auto old = NewEventsItem<TSeamCarveLayerCommandParameter>();
  // Loading such an item succeeds and leaves the values unset; the refusal comes from CanExecute,
  // so old recordings still open.
  ASSERT_TRUE(old->LoadFrom(&stream));
  EXPECT_EQ(NewCommand()->CanExecute(document, old), TCanExecuteResult::InvalidParameter);
  // This constructor takes the layer itself and works out its index.
  EXPECT_EQ(TSeamCarveLayerCommandParameter(*document->Data()->Layer().GetLayer(Layer2), 5, 6).LayerIndex, Layer2);
}

}  // namespace
