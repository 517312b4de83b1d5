#include "app/standins/Velmira.StandIn.PresetLibraries.h"

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"
#include "presets/Velmira.PaperLibrary.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StandInPresetLibraries : public testing::Test {
protected:
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TTestPresetLibraries Libraries{Messenger};
  std::shared_ptr<TPaperLibrary> Paper = Libraries.Paper;
  std::shared_ptr<TStandInCapturedLibrary> Captured = std::make_shared<TStandInCapturedLibrary>(Messenger);
  std::shared_ptr<TImagestampLibrary> Imagestamp = Libraries.Imagestamp;
  std::shared_ptr<TGradientLibrary> Gradient = Libraries.Gradient;
  TStandInPresetPreview Preview{Paper, Captured, Imagestamp, Gradient};
};

TEST_F(StandInPresetLibraries, ListASmallLibraryWithTheFirstItemActiveUnderLastingIdentities) {
  ASSERT_EQ(Captured->Count(), 4);
  EXPECT_EQ(Captured->GetActiveItem(), Captured->GetItemID(0));
  EXPECT_EQ(Captured->GetItemID(4), QUuid());
  EXPECT_EQ(Captured->GetItemID(-1), QUuid());
  QString name;
  ASSERT_TRUE(Captured->GetItemName(Captured->GetItemID(1), name));
  EXPECT_EQ(name, QStringLiteral("Square"));
  EXPECT_FALSE(Captured->GetItemName(QUuid::createUuid(), name));
  // A new start names the same items the same way.
  EXPECT_EQ(TStandInCapturedLibrary(Messenger).GetItemID(2), Captured->GetItemID(2));
}

TEST_F(StandInPresetLibraries, AnnounceOnlyARealChangeOfTheActiveItem) {
  const size_t before = Messenger->Sent().size();
  const QUuid second = Captured->GetItemID(1);
  Captured->SetActiveItem(second);
  Captured->SetActiveItem(second);
  Captured->SetActiveItem(QUuid::createUuid());
  Captured->SetActiveItem(QUuid());
  EXPECT_EQ(Captured->GetActiveItem(), second);
  EXPECT_EQ(std::vector<TMessageClass>(Messenger->Sent().begin() + std::ptrdiff_t(before), Messenger->Sent().end()),
            std::vector<TMessageClass>{MessageClassOf<TCapturedLibraryActiveChangedMessage>()});
}

TEST_F(StandInPresetLibraries, DrawEachKindsItemsAtTheSizeAskedAndNothingForOthers) {
  TPreviewSettings settings = TPreviewSettings::Create({30, 20}, {});
  settings.Color = 0xFFFF0000u;
  TPaintCoreBuffer solid = TPaintCoreBuffer::Create(2, 2, TZTKColorFormat::Gray8);
  solid.Fill(255);
  const QUuid tipID = Captured->AddItem(QUuid::createUuid(), QStringLiteral("solid"), solid);
  const struct {
    const char* Kind;
    TPresetPreviewBitmap Held;
    TPresetPreviewBitmap Foreign;
  } cases[] = {
      {"paper", Preview.GetPaperPreview(Paper->GetItemID(3), settings),
       Preview.GetPaperPreview(Captured->GetItemID(0), settings)},
      {"captured", Preview.GetCapturedPreview(tipID, settings),
       Preview.GetCapturedPreview(Paper->GetItemID(0), settings)},
      {"image stamp", Preview.GetImagestampPreview(Imagestamp->GetItemID(1), settings),
       Preview.GetImagestampPreview(QUuid(), settings)},
      {"gradient", Preview.GetGradientPreview(Gradient->GetItemID(1), settings),
       Preview.GetGradientPreview(QUuid::createUuid(), settings)},
      {"texture", Preview.GetPreview(Paper->GetItemID(0), settings), Preview.GetPreview(Gradient->GetItemID(0), settings)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    EXPECT_EQ(c.Held.Width, 30);
    EXPECT_EQ(c.Held.Height, 20);
    EXPECT_EQ(c.Held.Pixels.size(), 600u);
    EXPECT_TRUE(c.Foreign.IsEmpty());
  }
  // The captured tip fitted and centred, in the settings' colour over their fill; the gradient
  // in its own colours, red towards yellow.
  const TPresetPreviewBitmap& tip = cases[1].Held;
  EXPECT_EQ(tip.Pixels[10 * 30 + 15], settings.Color);
  EXPECT_EQ(tip.Pixels[0], settings.Fill);
  const TPresetPreviewBitmap& gradient = cases[3].Held;
  EXPECT_GT(gradient.Pixels[10 * 30] >> 16 & 0xFF, 0xC0u);
  EXPECT_LT(gradient.Pixels[10 * 30] >> 8 & 0xFF, 0x40u);
  EXPECT_GT(gradient.Pixels[10 * 30 + 29] >> 8 & 0xFF, 0xC0u);
  EXPECT_TRUE(Preview.GetPaperPreview(Paper->GetItemID(0), TPreviewSettings::Create({0, 5}, {})).IsEmpty());
}

TEST_F(StandInPresetLibraries, AStoredStampShowsItsOwnSegments) {
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(4, 2, TZTKColorFormat::RGBA8);
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 0; y < 2; ++y) {
      uint8_t* pixel = strip.Pixel(x, y);
      pixel[0] = x < 2 ? 255 : 0;
      pixel[1] = 0;
      pixel[2] = x < 2 ? 0 : 255;
      pixel[3] = 255;
    }
  TPaintCoreImagestamp stamp;
  stamp.CreateFromStrip(strip.View(), 2, 2, 2);
  const QUuid id = Imagestamp->AddItem(QUuid::createUuid(), QStringLiteral("two"), stamp);
  ASSERT_FALSE(id.isNull());
  const TPresetPreviewBitmap preview = Preview.GetImagestampPreview(id, TPreviewSettings::Create({30, 30}, {}));
  ASSERT_EQ(preview.Width, 30);
  EXPECT_EQ(preview.Pixels[5 * 30 + 5], 0xFFFF0000u);    // the first segment, red
  EXPECT_EQ(preview.Pixels[15 * 30 + 15], 0xFF0000FFu);  // the second, blue
  EXPECT_EQ(preview.Pixels[25 * 30 + 25], 0xFFFF0000u);  // the first again
  EXPECT_EQ(preview.Pixels[25 * 30 + 5], TPreviewSettings::DefaultFill);
}

TEST(StandInPresetPreviewOfPapers, TheTextureOfALibraryPaperIsItsAdjustedPixelsTiled) {
  QTemporaryDir dir;
  const auto messenger = std::make_shared<TTestMessenger>();
  const auto papers = std::make_shared<TPaperLibrary>(
      std::make_shared<TStandardResources>(), messenger, nullptr,
      TPresetFileFolders{dir.filePath(QStringLiteral("Standard")), dir.filePath(QStringLiteral("User"))});
  TPaintCoreBuffer raw = TPaintCoreBuffer::Create(3, 2, TZTKColorFormat::Gray8);
  for (size_t i = 0; i < raw.Size(); ++i)
    raw.Data()[i] = uint8_t(40 * i);
  const QUuid id = papers->AddItem(QUuid::createUuid(), QStringLiteral("p"), raw);
  papers->SetActiveItem(id);
  papers->AdjustActiveItem(2.0f, 0, 20, true);
  TTestPresetLibraries others(messenger);
  TStandInPresetPreview preview(papers, std::make_shared<TStandInCapturedLibrary>(messenger), others.Imagestamp,
                                others.Gradient);
  const TPaintCoreBuffer expected =
      ApplyPaperAdjustments(TPaintCoreBuffer::CreateCopy(raw.View()), 2.0f, 0, 20, true);
  const TPresetPreviewBitmap texture = preview.GetPreview(id, TPreviewSettings::Create({10, 10}, {}));
  ASSERT_EQ(texture.Width, 10);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{5, 3}, std::pair{9, 9}}) {
    const uint8_t grey = *expected.Pixel(x % expected.Width(), y % expected.Height());
    EXPECT_EQ(texture.Pixels[size_t(y) * 10 + size_t(x)], 0xFF000000u | grey << 16 | grey << 8 | grey);
  }
  // The thumbnail shows the paper as stored.
  const TPresetPreviewBitmap thumbnail = preview.GetPaperPreview(id, TPreviewSettings::Create({3, 2}, {}));
  EXPECT_EQ(thumbnail.Pixels[1], 0xFF282828u);
}

}  // namespace

namespace {

TEST_F(StandInPresetLibraries, TheLibraryAnswersThePaintingFacetOverTheSameItems) {
  IPaintPresetLibrary<TPaintCoreBuffer>& painting = *Captured;
  TPaintCoreBuffer grain = TPaintCoreBuffer::Create(3, 2, TZTKColorFormat::Gray8);
  grain.Fill(77);
  const QUuid id = QUuid::createUuid();
  ASSERT_EQ(painting.AddItem(id, QStringLiteral("Grain"), grain), id);
  QString name;
  ASSERT_TRUE(Captured->GetItemName(id, name));
  EXPECT_EQ(name, QStringLiteral("Grain"));
  // Chosen in one facet, active in the other, with its data.
  painting.SetActiveItem(id);
  EXPECT_EQ(Captured->GetActiveItem(), id);
  const TPaintCoreBuffer active = painting.GetActiveItemData(false);
  ASSERT_EQ(active.Width(), 3);
  EXPECT_EQ(*active.Pixel(2, 1), 77);
  ASSERT_TRUE(painting.GetItem(id));
  EXPECT_EQ(painting.GetItem(id)->GetName(), QStringLiteral("Grain"));
  EXPECT_FALSE(painting.GetItem(QUuid::createUuid()));
}

TEST_F(StandInPresetLibraries, AddItemRefusesWhatNoPresetCanHold) {
  TPaintCoreBuffer grey = TPaintCoreBuffer::Create(2, 2, TZTKColorFormat::Gray8);
  TPaintCoreBuffer colour = TPaintCoreBuffer::Create(2, 2, TZTKColorFormat::RGB8);
  grey.Fill(1);
  colour.Fill(1);
  const TPaintCoreBuffer empty;
  const QUuid taken = QUuid::createUuid();
  ASSERT_EQ(Captured->AddItem(taken, QStringLiteral("Taken"), grey), taken);
  const struct {
    const char* Name;
    QUuid ID;
    QString ItemName;
    const TPaintCoreBuffer* Data;
  } cases[] = {{"no id", QUuid(), QStringLiteral("A"), &grey},
               {"a used id", taken, QStringLiteral("A"), &grey},
               {"no name", QUuid::createUuid(), QString(), &grey},
               {"no pixels", QUuid::createUuid(), QStringLiteral("A"), &empty},
               {"not grey", QUuid::createUuid(), QStringLiteral("A"), &colour}};
  for (const auto& c : cases)
    EXPECT_TRUE(Captured->AddItem(c.ID, c.ItemName, *c.Data).isNull()) << c.Name;
}

}  // namespace
