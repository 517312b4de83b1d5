/*
 * Runs the selection validator on a small document with a real selection mask and checks what it
 * announces, what it removes and whether the info frame is updated. Each case fills the mask with
 * one strongest value, or makes no selection, calls Validate once and compares message counts, the
 * selection left and the recorded updates. A further test covers the situation with no document at
 * all. The document wraps a raw pointer to its data, which sets the order in which the fixture
 * builds and releases them.
 */
#include "app/services/Velmira.SelectionValidator.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/app/services/CountingMessenger.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"

#include <gtest/gtest.h>

namespace {

class TInfoFrames : public IFrames {
public:
  // The bits of each info update in the order received, so a comparison checks both how many came
  // and what they asked for.
  std::vector<uint32_t> Infos;
  void UpdateLayers(TFrameUpdateOptions) override {}
  void UpdateHistory(TFrameUpdateOptions) override {}
  void UpdateInfo(TFrameInfoUpdateOptions options, int32_t, int32_t) override { Infos.push_back(options.Bits()); }
};

struct TValidateCase {
  const char* Name;
  TZTKColorMode Mode;  // RGB8 documents keep 8-bit masks, RGB16 documents 16-bit ones
  int Mask;            // the strongest value; -1 without a selection
  bool Force;
  bool PassDocument;
  int NoneMessages, InvisibleMessages;
  bool SelectionAfter;
  bool InfoUpdated;
};

class SelectionValidator : public TEngineTest, public testing::WithParamInterface<TValidateCase> {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // The colour mode of the case decides the format of the mask, and with it which branch of the
    // test fills it.
    Data = std::make_unique<TDocumentData>(QString(), 40, 30, 72, GetParam().Mode, false, QString());
    Document = std::make_shared<TDataDocument>(1, Data.get());
  }
  void TearDown() override {
    // The document holds a raw pointer to Data, so it is let go first.
    Document.reset();
    Data.reset();
    TEngineTest::TearDown();
  }
  std::unique_ptr<TDocumentData> Data;
  std::shared_ptr<TDataDocument> Document;
};

TEST_P(SelectionValidator, RemovesOnlyASelectionThatSelectsNothing) {
  const TValidateCase& c = GetParam();
  if (c.Mask >= 0) {
    // The mask starts at zero and only a patch inside it gets the value of the case, which makes
    // that value the maximum. With 0 the selection exists but selects nothing; with -1 no mask is
    // made.
    Data->Selection().CreateMask(TRect{2, 2, 12, 12}, 0);
    TZTKBitmap& mask = Data->Selection().Mask();
    if (mask.ColorFormat() == TZTKColorFormat::Gray8)
      TZTKBitmapHelper(mask).FillRect(3, 3, 5, 5, TColorGray8(c.Mask));
    else
      TZTKBitmapHelper(mask).FillRect(3, 3, 5, 5, TColorGray16(c.Mask));
  }
  auto messenger = std::make_shared<TCountingMessenger>();
  auto documents = std::make_shared<TDataDocuments>();
  documents->Documents = {Document};
  auto frames = std::make_shared<TInfoFrames>();
  TSelectionValidator validator(messenger, documents, frames);
  // Without a passed document the validator falls back on the document list, as the forced case
  // shows: it passes nullptr and is still announced.
  validator.Validate(c.PassDocument ? Document : nullptr, c.Force);
  EXPECT_EQ(messenger->Count<TSelectionToolNoneSelectedMessage>(), c.NoneMessages);
  EXPECT_EQ(messenger->Count<TSelectionToolInvisibleMessage>(), c.InvisibleMessages);
  EXPECT_EQ(Data->Selection().IsPresent(), c.SelectionAfter);
  EXPECT_EQ(frames->Infos,
            c.InfoUpdated ? std::vector<uint32_t>{TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Selection}.Bits()}
                          : std::vector<uint32_t>{});
}

// The pairs pin the border from both sides: 127 sends one invisible message and 128 none, likewise
// 16447 and 16448. Both keep the selection; only 0 removes it, with one none-selected message and
// one info update.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionValidator,
    testing::Values(
        TValidateCase{"Strongest16447IsHidden", TZTKColorMode::RGB16, 16447, false, true, 0, 1, true, false},
        TValidateCase{"Strongest16448IsNormal", TZTKColorMode::RGB16, 16448, false, true, 0, 0, true, false},
        TValidateCase{"FullySelectedIsNormal", TZTKColorMode::RGB16, 32768, false, false, 0, 0, true, false},
        TValidateCase{"Strongest127IsHidden", TZTKColorMode::RGB8, 127, false, true, 0, 1, true, false},
        TValidateCase{"Strongest128IsNormal", TZTKColorMode::RGB8, 128, false, true, 0, 0, true, false},
        TValidateCase{"ZeroEverywhereIsRemoved", TZTKColorMode::RGB8, 0, false, true, 1, 0, false, true},
        TValidateCase{"NoSelectionIsLeftAlone", TZTKColorMode::RGB8, -1, false, true, 0, 0, false, false},
        TValidateCase{"NoSelectionForcedIsAnnounced", TZTKColorMode::RGB8, -1, true, false, 1, 0, false, true}),
    [](const testing::TestParamInfo<TValidateCase>& info) { return std::string(info.param.Name); });

TEST(SelectionValidatorNoDocument, DoesNothing) {
  auto messenger = std::make_shared<TCountingMessenger>();
  auto frames = std::make_shared<TInfoFrames>();
  TSelectionValidator validator(messenger, std::make_shared<TDataDocuments>(), frames);
  // Force is on, which would announce a missing selection if there were a document; with an empty
  // list nothing may be sent.
  validator.Validate(nullptr, true);
  EXPECT_EQ(messenger->Total(), 0);
  EXPECT_TRUE(frames->Infos.empty());
}

} // namespace
