/*
 * Checks the two views that stand between a captured library and its users: one hands out paint
 * buffers, the other plain preset records for recordings. Both work on the same kind of library,
 * so items added through a view can be made active in the library and read back. The last test
 * leaves libraries aside and sends stamps and gradients through the plain record and back,
 * including records damaged on purpose.
 */
#include "presets/Velmira.PresetLibrary.Views.h"

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "tests/presets/CBRTestFiles.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PresetLibraryViews : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  // Its initialiser takes paths from FDir, so FDir must stay declared first; it also outlives the
  // library, as members are destroyed in reverse order.
  std::shared_ptr<TCapturedLibrary> FLibrary = std::make_shared<TCapturedLibrary>(
      std::make_shared<TStandardResources>(), std::make_shared<TTestMessenger>(), nullptr,
      TPresetFileFolders{FDir.filePath(QStringLiteral("Standard")), FDir.filePath(QStringLiteral("User"))});
};

TEST_F(PresetLibraryViews, PaintingReadsCopiesOfTheLibrarysOwnItems) {
  TPaintPresetLibraryView<ICapturedLibrary> view(FLibrary);
  EXPECT_EQ(view.AddItem(BrushA, QStringLiteral("tip"), Tip(3, 2)), BrushA);
  EXPECT_TRUE(view.GetActiveItemData(true).IsEmpty());
  FLibrary->SetActiveItem(BrushA);
  const TPaintCoreBuffer active = view.GetActiveItemData(false);
  ASSERT_EQ(active.Size(), 6u);
  // Different addresses show that the view hands out a copy, which later changes in the library
  // can't reach.
  EXPECT_NE(active.Data(), FLibrary->GetActiveItemData()->Data());
  EXPECT_EQ(active.Data()[5], 6);
  const auto item = view.GetItem(BrushA);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetName(), QStringLiteral("tip"));
  EXPECT_EQ(item->GetData().Width(), 3);
  EXPECT_FALSE(view.GetItem(BrushB));
}

TEST_F(PresetLibraryViews, RecordingsCarryPlainPixelsAndAddOnlyConsistentOnes) {
  TRecordingPresetLibraryView<ICapturedLibrary> view(FLibrary);
  TPresetData data;
  data.Pixels = PresetPixelsOf(Tip(2, 2));
  EXPECT_EQ(data.Pixels.Data.toHex(), QByteArray("01020304"));
  EXPECT_EQ(view.AddItem(BrushA, QStringLiteral("tip"), data), BrushA);
  const std::optional<TPresetData> read = view.GetItem(BrushA);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Name, QStringLiteral("tip"));
  EXPECT_EQ(read->Pixels.Data, data.Pixels.Data);
  EXPECT_EQ(read->Pixels.Format, TZTKColorFormat::Gray8);
  TPresetData wrong = data;
  // Four bytes fill 2 by 2 Gray8 pixels, but a width of 3 would need six.
  wrong.Pixels.Width = 3;
  EXPECT_TRUE(view.AddItem(BrushB, QStringLiteral("wrong"), wrong).isNull());
  // Starts again from the good record, so the wrong Bpp is the single fault.
  wrong = data;
  wrong.Pixels.Bpp = 3;
  EXPECT_TRUE(view.AddItem(BrushB, QStringLiteral("wrong"), wrong).isNull());
  EXPECT_FALSE(view.GetItem(BrushB));
}

TEST(PresetDataOfRecordings, StampsAndGradientsTravelWholeAndUnfitOnesAreRefused) {
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(4, 2, TZTKColorFormat::RGBA8);
  strip.Fill(9);
  TPaintCoreImagestamp stamp;
  stamp.CreateFromStrip(strip.View(), 2, 2, 2);
  TPresetData carried;
  FillPresetData(carried, stamp);
  TPaintCoreImagestamp back;
  ASSERT_TRUE(FromPresetData(carried, back));
  EXPECT_EQ(back.SegmentCount(), 2);
  EXPECT_EQ(back.SegmentSize().cx, 2);
  // Two segments of 2 by 2 pixels at 4 bytes each make 32 bytes, the whole strip.
  EXPECT_EQ(back.Stamp().Size(), 32u);
  // Two RGBA8 segments of 8 by 2 would need 128 bytes, far more than were carried.
  carried.SegmentWidth = 8;
  EXPECT_FALSE(FromPresetData(carried, back));

  TGradientData gradient = TGradientData::Create(TGradientType::Square, -30, TGradientBlendMode::Custom);
  gradient.AddSegment(0, 0.25f, 1, TGradientColor::Create(0.5f, 0, 1, 1), TGradientColor::Create(0, 0, 0, 0),
                      TGradientSegmentStyle::Sine);
  TPresetData recorded;
  FillPresetData(recorded, gradient);
  EXPECT_EQ(recorded.Gradient.size(), 24 + 45);
  TGradientData read;
  ASSERT_TRUE(FromPresetData(recorded, read));
  EXPECT_EQ(read, gradient);
  // The record is 69 bytes long; at 68 it must be refused, not read in part.
  recorded.Gradient.chop(1);
  EXPECT_FALSE(FromPresetData(recorded, read));
}

} // namespace
