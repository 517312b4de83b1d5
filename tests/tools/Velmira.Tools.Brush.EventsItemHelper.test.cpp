/*
 * Checks how a stroke being painted is collected into an events item and handed to its document.
 * Init opens the item with the settings and first point, Insert appends points, and Add appends
 * the last point, puts the item into the document and ends the recording. Discard ends it without
 * leaving an item. The helper is built on a real brush variant whose brush and paper come from
 * test libraries.
 */
#include "tools/Velmira.Tools.Brush.EventsItemHelper.h"

#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.TestPaintPresets.h"

#include <gtest/gtest.h>

namespace {

const QUuid HelperPaperID{QStringLiteral("{33333333-0000-0000-0000-000000000001}")};

TPaintCorePaintInput Point(int32_t x) {
  return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, 0, 1.0f, 0.0f, 0.0f);
}

class BrushToolEventsItemHelper : public testing::Test {
protected:
  // The ids returned by the library matter: the paper must be stored under HelperPaperID, because
  // the recorded item is later expected to name it. A failed assertion here keeps the test body
  // from running.
  void SetUp() override {
    FBrushes.AddActive(QUuid::createUuid());
    const uint8_t grey = 128;
    ASSERT_EQ(FPresets->PaperLibrary->AddActive(HelperPaperID, QStringLiteral("paper"),
                                                TPaintCoreBuffer::CreateFromMemory(&grey, 1, 1, TZTKColorFormat::Gray8)),
              HelperPaperID);
  }

  // Declaration order is construction order: the presets need the brush library, the clone source
  // needs the documents, the variant needs both clone source and presets, and the helper needs the
  // variant.
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  TBrushLibraryKit FBrushes;
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>(FBrushes.Library);
  TBrushToolCloneSource FCloneSource{FDocuments};
  TBrushToolBrushVariant FVariant{FCloneSource, std::make_shared<TFakeColors>(), FPresets,
                                  std::make_shared<TStandInLocalization>()};
  TBrushToolEventsItemHelper FHelper{FVariant};
};

TEST_F(BrushToolEventsItemHelper, RecordsEveryPointIntoThePaintedDocument) {
  const auto document = FDocuments->Open(1);
  auto settings = FVariant.GetPaintSettings(document->Data());
  // Changed after the variant produced the settings, so the item's colour has to come from what
  // Init receives.
  settings.ForegroundColor = {1, 1, 1};
  FHelper.Init(settings, Point(0));
  FHelper.Insert(Point(1));
  FHelper.Insert(Point(2));
  EXPECT_EQ(document->Data()->Events().Count(), 0) << "the item joins the document at the stop";
  FHelper.Add(Point(3));
  EXPECT_FALSE(FHelper.IsRecording());

  ASSERT_EQ(document->Data()->Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(document->Data()->Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Points(), (std::vector<TPaintCorePaintInput>{Point(0), Point(1), Point(2), Point(3)}));
  EXPECT_EQ(item->ForegroundColor(), (TColorRGB8{1, 1, 1}));
  EXPECT_EQ(item->PaperPreset(), HelperPaperID);
  EXPECT_TRUE(item->ColorSetPreset().isNull());
}

TEST_F(BrushToolEventsItemHelper, AddWithoutInitRaises) {
  // FAIL returns from this lambda only, so the test goes on to its next step. An exception of
  // another type escapes and fails the test.
  const auto expectRaise = [this] {
    try {
      FHelper.Add(Point(0));
      FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Events item was already added"));
    }
  };
  expectRaise();
  const auto document = FDocuments->Open(1);
  FHelper.Init(FVariant.GetPaintSettings(document->Data()), Point(0));
  FHelper.Add(Point(1));
  // Add has used up the item, so a second call raises just as it does before the first Init, and
  // the document keeps a single item.
  expectRaise();
  EXPECT_EQ(document->Data()->Events().Count(), 1);
}

TEST_F(BrushToolEventsItemHelper, DiscardedStrokeIsNotRecorded) {
  const auto document = FDocuments->Open(1);
  FHelper.Init(FVariant.GetPaintSettings(document->Data()), Point(0));
  FHelper.Discard();
  EXPECT_FALSE(FHelper.IsRecording());
  EXPECT_EQ(document->Data()->Events().Count(), 0);
}

}  // namespace
