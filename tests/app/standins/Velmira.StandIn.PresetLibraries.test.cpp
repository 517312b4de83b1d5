/*
 * Checks a small captured library that starts with ready items, the first of them active. The same
 * items can be reached through its own methods and through the painting interface, so an item
 * added or chosen by one is visible to the other. Changes of the active item go out through the
 * shared messenger, and a test compares what it recorded. Requests that cannot be met are answered
 * with a null identifier, an empty item or false.
 */
#include "tests/support/Velmira.StandIn.PresetLibraries.h"

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.PaperLibrary.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StandInPresetLibraries : public testing::Test {
protected:
  // Messenger comes first because the libraries below are built with it.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TTestPresetLibraries Libraries{Messenger};
  std::shared_ptr<TPaperLibrary> Paper = Libraries.Paper;
  std::shared_ptr<TStandInCapturedLibrary> Captured = std::make_shared<TStandInCapturedLibrary>(Messenger);
  std::shared_ptr<TImagestampLibrary> Imagestamp = Libraries.Imagestamp;
  std::shared_ptr<TGradientLibrary> Gradient = Libraries.Gradient;
};

TEST_F(StandInPresetLibraries, ListASmallLibraryWithTheFirstItemActiveUnderLastingIdentities) {
  ASSERT_EQ(Captured->Count(), 4);
  EXPECT_EQ(Captured->GetActiveItem(), Captured->GetItemID(0));
  // Valid positions run from 0 to 3; one past the end and one before the start both give a null
  // identifier.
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
  // Takes the count so that messages sent while the fixture was built stay out of the comparison.
  const size_t before = Messenger->Sent().size();
  const QUuid second = Captured->GetItemID(1);
  // Four calls give one message: the repeated item, the unknown one and the null one change
  // nothing and are not announced.
  Captured->SetActiveItem(second);
  Captured->SetActiveItem(second);
  Captured->SetActiveItem(QUuid::createUuid());
  Captured->SetActiveItem(QUuid());
  EXPECT_EQ(Captured->GetActiveItem(), second);
  EXPECT_EQ(std::vector<TMessageClass>(Messenger->Sent().begin() + std::ptrdiff_t(before), Messenger->Sent().end()),
            std::vector<TMessageClass>{MessageClassOf<TCapturedLibraryActiveChangedMessage>()});
}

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
  // In a buffer 3 wide and 2 high, (2, 1) is the last pixel, so the fill is seen to have come
  // through to the end.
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
  // Each case spoils one argument and keeps the others acceptable, so a refusal points to that
  // argument. The used identifier depends on the item Taken having been added above.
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
