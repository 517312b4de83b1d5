/*
 * Renders thumbnails of saved selections from a 640 x 480 document and probes their size and
 * single pixels. The generator finds documents by ID in a list it shares with the fixture, which
 * fills the list before each test.
 */
#include "ui/palettes/SelectionsFrameUnit.PreviewGenerator.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QColor>

namespace {

class SelectionPreviewGenerator : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    auto data = std::make_unique<TDocumentData>(QString(), 640, 480, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                                100, false, QString());
    // Taken before the move; valid as long as the list keeps the document, so until TearDown.
    FData = data.get();
    FDocuments->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
  }
  void TearDown() override {
    FDocuments->Documents.clear();
    TEngineTest::TearDown();
  }

  // Declared before the generator, whose initialiser uses it.
  std::shared_ptr<TDataDocuments> FDocuments = std::make_shared<TDataDocuments>();
  TSelectionPreviewGenerator FGenerator{FDocuments, std::make_shared<TStandInPreferences>()};
  TDocumentData* FData = nullptr;
};

TEST_F(SelectionPreviewGenerator, DrawsTheMaskAtItsPlaceOnBlack) {
  TZTKBitmap mask;
  mask.SetSize(10, 10, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(mask).Clear(TColorGray8(255));
  const TSelectionItem* selection = FData->Selections().Add(QStringLiteral("Saved"), mask, {100, 100, 110, 110});
  ASSERT_NE(selection, nullptr);
  const QImage image = FGenerator.Get(1, selection->ID(), {30, 30});
  // The scale is 30 / 640 = 0.046875, and 480 times that is 22.5, rounded up to 23.
  ASSERT_EQ(image.size(), QSize(30, 23));
  // 100 × 0.046875 truncates to 4; the mark is widened to four pixels.
  EXPECT_NE(image.pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_NE(image.pixel(7, 7), qRgb(0, 0, 0));
  // Four pixels from 4 on end at 7, so 8 is already background.
  EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 0));
}

TEST_F(SelectionPreviewGenerator, AnswersNothingForAMissingSelectionOrDocument) {
  EXPECT_TRUE(FGenerator.Get(1, 4711, {30, 30}).isNull());
  EXPECT_TRUE(FGenerator.Get(2, 0, {30, 30}).isNull());
  // The default needs no selection, only the document's proportions.
  EXPECT_EQ(FGenerator.GetDefault(1, {30, 30}).size(), QSize(30, 23));
}

} // namespace
