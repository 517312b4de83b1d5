/*
 * Drives a TBrushSelectorFrame against an in-memory library and checks which category and variant
 * it lists, selects and announces. The fixture fills the library first and each test then builds
 * its own frame, which takes its starting selection from the library's active ids. Most changes
 * take two steps: the test edits the library, then sends the matching message and drains the main
 * thread before looking at the frame. What the frame announces comes back through the same
 * messenger and collects in Selections.
 */
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"

#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.SelectorKit.h"

#include <gtest/gtest.h>

namespace PresetSelectorTests {

class BrushSelectorFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Drained before anything is subscribed, so that work still queued from earlier cannot add to
    // this test's Selections.
    DrainMainThread();
    Pencils = Library->Append(QStringLiteral("Pencils"));
    for (const char* name : {"Pencil", "HB", "2B", "6B"})
      Pencils->Append(QString::fromLatin1(name));
    // Index 2 is 2B. Being neither first nor last, it tells the stored active variant from a
    // default choice and has neighbours on both sides for the deletion test.
    Pencils->Active = Pencils->List[2]->GetID();
    Inks = Library->Append(QStringLiteral("Inks"), true);
    for (const char* name : {"Dip Pen", "Brush Pen"})
      Inks->Append(QString::fromLatin1(name));
    Inks->Active = Inks->List[1]->GetID();
    Messenger->SubscribeToMessage(MessageClassOf<TBrushesSelectorChangedMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    // The cast is unchecked and relies on the subscription naming
                                    // this message class. ValueA is the category id and ValueB the
                                    // variant id, the order used in the make_pair expectations.
                                    const auto& changed = static_cast<const TBrushesSelectorChangedMessage&>(message);
                                    Selections.emplace_back(changed.ValueA(), changed.ValueB());
                                  });
  }
  // Drains while the fixture's members still exist, because the subscriber made in SetUp captures
  // this.
  void TearDown() override { DrainMainThread(); }

  // Called by the tests and not by SetUp, so that a test can change the library or the messenger
  // first. With the German localization the name Pencil is expected on screen as Bleistift, while
  // HB and Dip Pen stay as they are.
  std::unique_ptr<TBrushSelectorFrame> Frame(bool messaging = true) {
    return std::make_unique<TBrushSelectorFrame>(
        nullptr, messaging,
        TSelectorFrameServices{Messenger, nullptr, Library, Preview, PresetManagerHelperTests::GermanLocalization()});
  }
  void SendVariant(const QUuid& id, TBrushVariantChangedContent content) {
    Messenger->SendMessage(nullptr, TBrushVariantChangedMessage(id, int32_t(content)));
  }
  void SendCategory(const QUuid& id, TBrushCategoryChangedContent content) {
    Messenger->SendMessage(nullptr, TBrushCategoryChangedMessage(id, int32_t(content)));
  }
  // Looks up by current position, so the same index gives another id after Remove or Swap. Take
  // the id before removing the variant.
  QUuid Variant(const std::shared_ptr<TKitCategory>& category, size_t index) const {
    return category->List[index]->GetID();
  }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TKitBrushLibrary> Library = std::make_shared<TKitBrushLibrary>();
  std::shared_ptr<TKitPreview> Preview = std::make_shared<TKitPreview>();
  std::shared_ptr<TKitCategory> Pencils;
  std::shared_ptr<TKitCategory> Inks;
  std::vector<std::pair<QUuid, QUuid>> Selections;
};

TEST_F(BrushSelectorFrameTest, StartsOnTheActiveCategoryAndVariant) {
  const auto frame = Frame();
  EXPECT_EQ(frame->GetContent(), TPresetSelectorPreset::Brushes);
  EXPECT_EQ(Texts(*frame->CategoryView()), QStringList({"Pencils", "Inks"}));
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"Bleistift", "HB", "2B", "6B"}));
  EXPECT_EQ(frame->GetCategory(), Pencils->Id());
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 2));
  EXPECT_EQ(frame->GetValue(), frame->GetVariant());
  EXPECT_EQ(frame->VariantView()->GetSelectedID(), Variant(Pencils, 2));
  EXPECT_TRUE(Selections.empty());
}

TEST_F(BrushSelectorFrameTest, ChoosingACategoryShowsItsActiveVariantAndSaysSo) {
  const auto frame = Frame();
  // One choice must give one announcement, (Inks, Brush Pen), and not one for the category
  // followed by another for the variant.
  frame->CategoryView()->SelectItem(Inks->Id());
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"Dip Pen", "Brush Pen"}));
  EXPECT_EQ(frame->GetVariant(), Variant(Inks, 1));
  ASSERT_EQ(Selections.size(), 1u);
  EXPECT_EQ(Selections[0], std::make_pair(Inks->Id(), Variant(Inks, 1)));

  frame->VariantView()->SelectItem(Variant(Inks, 0));
  frame->VariantView()->SelectItem(Variant(Inks, 0));
  ASSERT_EQ(Selections.size(), 2u) << "the same variant again says nothing";
  EXPECT_EQ(Selections[1], std::make_pair(Inks->Id(), Variant(Inks, 0)));
  EXPECT_EQ(Library->Active, Pencils->Id()) << "a frame never changes the library";
}

TEST_F(BrushSelectorFrameTest, ActivatingAVariantElsewhereSelectsItsCategory) {
  const auto frame = Frame();
  // This message crosses from Pencils to Inks, so the variant list has to change too. The second
  // one stays within Inks and moves only the variant.
  Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage(Inks->Id(), Variant(Inks, 1)));
  DrainMainThread();
  EXPECT_EQ(frame->GetCategory(), Inks->Id());
  EXPECT_EQ(frame->GetVariant(), Variant(Inks, 1));
  Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage(Inks->Id(), Variant(Inks, 0)));
  DrainMainThread();
  EXPECT_EQ(frame->GetVariant(), Variant(Inks, 0));
  EXPECT_EQ(Selections.back(), std::make_pair(Inks->Id(), Variant(Inks, 0)));
}

TEST_F(BrushSelectorFrameTest, RenamesRefreshTheTextOnly) {
  const auto frame = Frame();
  // The pointer is kept to check identity: a rename has to update this very item, not replace it
  // with a new one.
  TOVTPresetViewItem* category = frame->CategoryView()->GetItem(Pencils->Id());
  const size_t previews = Preview->Calls.size();
  Pencils->Name = QStringLiteral("Graphite");
  SendCategory(Pencils->Id(), TBrushCategoryChangedContent::Name);
  Pencils->List[1]->Name = QStringLiteral("H");
  SendVariant(Variant(Pencils, 1), TBrushVariantChangedContent::Name);
  SendVariant(Variant(Pencils, 1), TBrushVariantChangedContent::Settings);
  DrainMainThread();
  EXPECT_EQ(frame->CategoryView()->GetItem(Pencils->Id()), category);
  EXPECT_EQ(category->Text, QStringLiteral("Graphite"));
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"Bleistift", "H", "2B", "6B"}));
  EXPECT_EQ(Preview->Calls.size(), previews) << "the previews stay";
}

TEST_F(BrushSelectorFrameTest, DeletingAVariantSelectsTheOneBeforeTheFormerPosition) {
  const auto frame = Frame();
  // Not the selected one: still the position before the former selection.
  const QUuid last = Variant(Pencils, 3);
  // The library entry goes first, so that the frame finds the shortened list when it handles the
  // message. 2B stays at index 2, yet the selection goes to 2 - 1 = 1, which is HB.
  Pencils->Remove(last);
  SendVariant(last, TBrushVariantChangedContent::Delete);
  DrainMainThread();
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 1));
  EXPECT_EQ(Selections.back(), std::make_pair(Pencils->Id(), Variant(Pencils, 1)));

  // Moving a variant out of the category acts like deleting it: the former index is 1, so the
  // selection goes to 0.
  const QUuid moved = Variant(Pencils, 1);
  Pencils->Remove(moved);
  SendVariant(moved, TBrushVariantChangedContent::Move);
  DrainMainThread();
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 0));
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"Bleistift", "2B"}));
}

TEST_F(BrushSelectorFrameTest, DeletingCategoriesFollowsDownToAnEmptyLibrary) {
  const auto frame = Frame();
  frame->CategoryView()->SelectItem(Inks->Id());
  Library->Remove(Inks->Id());
  SendCategory(Inks->Id(), TBrushCategoryChangedContent::Delete);
  DrainMainThread();
  EXPECT_EQ(frame->GetCategory(), Pencils->Id());
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 2));
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"Bleistift", "HB", "2B", "6B"}));

  // With no category left the variant list must empty as well, and the change is announced as a
  // pair of null ids.
  Library->Remove(Pencils->Id());
  SendCategory(Pencils->Id(), TBrushCategoryChangedContent::Delete);
  DrainMainThread();
  EXPECT_EQ(frame->CategoryView()->Count(), 0);
  EXPECT_EQ(frame->VariantView()->Count(), 0);
  EXPECT_TRUE(frame->GetCategory().isNull());
  EXPECT_TRUE(frame->GetVariant().isNull());
  EXPECT_EQ(Selections.back(), std::make_pair(QUuid(), QUuid()));
}

TEST_F(BrushSelectorFrameTest, NewAddedAndArrangedEntriesKeepTheSelection) {
  const auto frame = Frame();
  Library->Append(QStringLiteral("Chalks"));
  SendCategory(KitId(QStringLiteral("Chalks")), TBrushCategoryChangedContent::New);
  Pencils->Append(QStringLiteral("8B"));
  SendCategory(Pencils->Id(), TBrushCategoryChangedContent::Add);
  // Inks is not the selected category, so Fineliner must not turn up in the variant list checked
  // below.
  Inks->Append(QStringLiteral("Fineliner"));
  SendCategory(Inks->Id(), TBrushCategoryChangedContent::Add);
  // Turns Pencil, HB, 2B, 6B, 8B into 2B, HB, Pencil, 6B, 8B. The selected 2B is now at index 0,
  // and the selection has to follow its id and not stay at index 2.
  Pencils->Swap(0, 2);
  SendVariant(Variant(Pencils, 0), TBrushVariantChangedContent::Arrange);
  DrainMainThread();
  EXPECT_EQ(Texts(*frame->CategoryView()), QStringList({"Pencils", "Inks", "Chalks"}));
  EXPECT_EQ(Texts(*frame->VariantView()), QStringList({"2B", "HB", "Bleistift", "6B", "8B"}));
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 0));
  EXPECT_EQ(frame->VariantView()->GetSelectedID(), Variant(Pencils, 0));
  EXPECT_TRUE(Selections.empty());
}

TEST_F(BrushSelectorFrameTest, OnlyTheVariantListTakesStrokeThumbnails) {
  const auto frame = Frame();
  frame->SetCategoryViewStyle(TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(frame->GetCategoryViewStyle(), TOVTPresetViewStyle::List);
  frame->SetCategoryViewStyle(TOVTPresetViewStyle::Icons);
  EXPECT_EQ(frame->GetCategoryViewStyle(), TOVTPresetViewStyle::Icons);
  // Cleared so that the search below finds only calls made by the variant list's change of style.
  Preview->Calls.clear();
  frame->SetVariantViewStyle(TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(frame->GetViewStyle(), TOVTPresetViewStyle::Detailed);
  const auto stroke = std::find_if(Preview->Calls.begin(), Preview->Calls.end(), [](const auto& call) { return call.Stroke; });
  ASSERT_NE(stroke, Preview->Calls.end());
  EXPECT_EQ(stroke->Kind, QStringLiteral("Variant"));
  EXPECT_EQ(stroke->Size, QSize(100, 30));
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 2));
}

TEST_F(BrushSelectorFrameTest, UnknownCategoriesAndIdsListNothingAndGoOn) {
  // Set before the frame is built, so that it starts on an id the library does not hold: both
  // categories are listed, but none is selected.
  Library->Active = KitId(QStringLiteral("Gone"));
  const auto frame = Frame();
  EXPECT_EQ(frame->VariantView()->Count(), 0);
  EXPECT_TRUE(frame->CategoryView()->GetSelectedID().isNull());
  SendVariant(KitId(QStringLiteral("Unknown")), TBrushVariantChangedContent::Name);
  SendCategory(KitId(QStringLiteral("Unknown")), TBrushCategoryChangedContent::Add);
  Messenger->SendMessage(nullptr, TBrushLibraryActiveChangedMessage(KitId(QStringLiteral("Unknown")), QUuid()));
  DrainMainThread();
  EXPECT_EQ(frame->CategoryView()->Count(), 2);
  frame->CategoryView()->SelectItem(Pencils->Id());
  EXPECT_EQ(frame->GetVariant(), Variant(Pencils, 2));
}

TEST_F(BrushSelectorFrameTest, TenThousandVariantsAndOddNames) {
  const auto big = Library->Append(QStringLiteral("Big"));
  for (int index = 0; index < 10000; ++index) big->Append(QStringLiteral("V%1").arg(index));
  // Right-to-left letters and a control character: the item must carry the long name unchanged,
  // neither shortened nor filtered.
  big->List[5]->Name = QString(1000, QChar(u'\u0627')) + QChar(u'\u0007');
  Library->Active = big->Id();
  big->Active = Variant(big, 9999);
  const auto frame = Frame();
  ASSERT_EQ(frame->VariantView()->Count(), 10000);
  EXPECT_EQ(frame->VariantView()->Item(5)->Text, big->List[5]->Name);
  EXPECT_EQ(frame->GetVariant(), Variant(big, 9999));
  // The last of 10000 entries is selected and deleted, so the position before it, 9998, is the new
  // end of the list.
  const QUuid gone = Variant(big, 9999);
  big->Remove(gone);
  SendVariant(gone, TBrushVariantChangedContent::Delete);
  DrainMainThread();
  EXPECT_EQ(frame->GetVariant(), Variant(big, 9998));
}

TEST_F(BrushSelectorFrameTest, WithoutMessagingChangesAreIgnored) {
  // SetUp has already subscribed for Selections. Clearing the record leaves it to show only what
  // the frame subscribes to.
  Messenger->Subscribed.clear();
  const auto frame = Frame(false);
  EXPECT_TRUE(Messenger->Subscribed.empty());
  Pencils->Remove(Variant(Pencils, 0));
  SendVariant(QUuid(), TBrushVariantChangedContent::Delete);
  DrainMainThread();
  // The library now holds three pencils, but the frame still shows the four it listed when it was
  // built.
  EXPECT_EQ(frame->VariantView()->Count(), 4);
}

} // namespace PresetSelectorTests
