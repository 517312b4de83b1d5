/*
 * Drives a preset selector frame over in-memory libraries and checks what it lists, which item it
 * holds and which selection messages it sends. A test changes a library first, then sends the
 * matching message, and calls DrainMainThread before looking, because the frame follows messages
 * on a later turn of the main thread. The fixture shares one messenger and one set of presets
 * between frame and test, and collects the reported selections in Selections. The last two tests
 * build their own objects: one for a list of ten thousand items, one for messages that come from
 * other threads.
 */
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"

#include "app/services/Velmira.Messenger.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.SelectorKit.h"

#include <gtest/gtest.h>

#include <thread>

namespace PresetSelectorTests {

class PresetSelectorFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Turns still queued by an earlier test are run first, so that they cannot fall into this one.
    DrainMainThread();
    for (const char* name : {"Canvas", "Pencil", "Laid", "Dimples"})
      Presets->PaperLibrary->Append(QString::fromLatin1(name));
    // Laid stands at index 2, neither first nor last, so a frame that simply took an end of the
    // list would be noticed.
    Presets->PaperLibrary->Active = KitId(QStringLiteral("Laid"));
    Messenger->SubscribeToMessage(MessageClassOf<TPresetSelectorChangedMessage>(),
                                  [this](const void*, const TMessageBase& message) {
                                    // static_cast checks nothing; it relies on the subscription
                                    // delivering this message class. Null ids are kept as well,
                                    // since selecting nothing is also reported.
                                    Selections.push_back(static_cast<const TPresetSelectorChangedMessage&>(message).Value());
                                  });
  }
  void TearDown() override { DrainMainThread(); }

  TSelectorFrameServices Services() const {
    return {Messenger, Presets, Presets->BrushLibrary, Preview, PresetManagerHelperTests::GermanLocalization()};
  }
  std::unique_ptr<TPresetSelectorFrame> Frame(TPresetSelectorPreset preset = TPresetSelectorPreset::Paper,
                                              bool messaging = true) {
    // The parent is null, so the returned pointer is the sole owner and a test can end the frame
    // with reset().
    return std::make_unique<TPresetSelectorFrame>(nullptr, preset, messaging, Services());
  }
  // The library removed the paper and says so.
  void DeletePaper(const QString& name) {
    // The removal comes before the message: a frame that rereads the library on hearing it must no
    // longer find the paper.
    Presets->PaperLibrary->RemoveItem(KitId(name));
    Messenger->SendMessage(nullptr, TPaperItemChangedMessage(KitId(name), TPresetItemChangedContent::Delete));
  }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TKitPresets> Presets = std::make_shared<TKitPresets>();
  std::shared_ptr<TKitPreview> Preview = std::make_shared<TKitPreview>();
  std::vector<QUuid> Selections;
};

TEST_F(PresetSelectorFrameTest, ListsTheLibraryTranslatedAndStartsOnItsActiveItem) {
  const auto frame = Frame();
  EXPECT_EQ(frame->GetContent(), TPresetSelectorPreset::Paper);
  EXPECT_EQ(Texts(*frame->PresetView()),
            QStringList({"Canvas", "Bleistift", "Laid", "Dimples"}));
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Laid")));
  EXPECT_EQ(frame->PresetView()->GetSelectedID(), KitId(QStringLiteral("Laid")));
  // Fatal, since front() on an empty vector would be undefined.
  ASSERT_FALSE(Preview->Calls.empty());
  EXPECT_EQ(Preview->Calls.front().Kind, QStringLiteral("Paper"));
  EXPECT_EQ(Preview->Calls.front().Size, QSize(22, 22));
  EXPECT_TRUE(Selections.empty()) << "starting is no choice of the user";
}

TEST_F(PresetSelectorFrameTest, EachKindReadsItsOwnLibraryAndBrushesNone) {
  Presets->GradientLibrary->Append(QStringLiteral("Black, White"));
  Presets->CustomShapeLibrary->Append(QStringLiteral("Star"));
  // The temporary frame lives until the end of the full expression, so Texts can still read its
  // view.
  EXPECT_EQ(Texts(*Frame(TPresetSelectorPreset::Gradient)->PresetView()), QStringList({"Black, White"}));
  EXPECT_EQ(Texts(*Frame(TPresetSelectorPreset::CustomShape)->PresetView()), QStringList({"Star"}));
  EXPECT_EQ(Frame(TPresetSelectorPreset::Captured)->PresetView()->Count(), 0);
  // Forgets what the fixture and the three frames above subscribed, so that the empty list below
  // speaks for the brushes frame alone.
  Messenger->Subscribed.clear();
  const auto brushes = Frame(TPresetSelectorPreset::Brushes);
  EXPECT_EQ(brushes->PresetView()->Count(), 0);
  EXPECT_TRUE(brushes->GetValue().isNull());
  EXPECT_TRUE(Messenger->Subscribed.empty());
}

TEST_F(PresetSelectorFrameTest, DeletingSelectsTheItemBeforeTheFormerPosition) {
  const auto frame = Frame();
  // The list is Canvas, Pencil, Laid, Dimples. Laid goes from index 2, so index 1, Pencil, takes
  // over.
  DeletePaper(QStringLiteral("Laid"));
  DrainMainThread();
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Pencil")));
  ASSERT_FALSE(Selections.empty());
  EXPECT_EQ(Selections.back(), KitId(QStringLiteral("Pencil")));

  // Puts the selection at index 0, which has no item before it to fall back on.
  frame->PresetView()->SelectItem(KitId(QStringLiteral("Canvas")));
  DeletePaper(QStringLiteral("Canvas"));
  DrainMainThread();
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Pencil"))) << "the first gone: the new first";

  // The last ones gone: nothing to select, and the owner hears of it.
  DeletePaper(QStringLiteral("Pencil"));
  // Both deletions are queued before one drain, so the library is already empty when the frame
  // gets to the first of them.
  DeletePaper(QStringLiteral("Dimples"));
  DrainMainThread();
  EXPECT_EQ(frame->PresetView()->Count(), 0);
  EXPECT_TRUE(frame->GetValue().isNull());
  EXPECT_TRUE(Selections.back().isNull());
}

TEST_F(PresetSelectorFrameTest, AddingOrArrangingKeepsTheSelection) {
  const auto frame = Frame();
  Presets->PaperLibrary->Append(QStringLiteral("Rough"));
  Messenger->SendMessage(nullptr, TPaperItemChangedMessage(KitId(QStringLiteral("Rough")), TPresetItemChangedContent::Add));
  // Canvas and Laid change places, 0 and 2. A frame that kept its index instead of the id would
  // end up on Canvas.
  std::swap(Presets->PaperLibrary->List[0], Presets->PaperLibrary->List[2]);
  Messenger->SendMessage(nullptr,
                         TPaperItemChangedMessage(KitId(QStringLiteral("Laid")), TPresetItemChangedContent::Arrange));
  EXPECT_EQ(frame->PresetView()->Count(), 4) << "followed on the main thread's next turn, not at once";
  DrainMainThread();
  EXPECT_EQ(Texts(*frame->PresetView()), QStringList({"Laid", "Bleistift", "Canvas", "Dimples", "Rough"}));
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Laid")));
  EXPECT_EQ(frame->PresetView()->GetSelectedID(), KitId(QStringLiteral("Laid")));
  EXPECT_TRUE(Selections.empty());
}

TEST_F(PresetSelectorFrameTest, FollowsNamesAndTheActiveItemOfItsOwnKindOnly) {
  const auto frame = Frame();
  // Kept to tell an item that was updated from one that was created again under the same id.
  TOVTPresetViewItem* canvas = frame->PresetView()->GetItem(KitId(QStringLiteral("Canvas")));
  Presets->PaperLibrary->List[0]->Name = QStringLiteral("Linen");
  Messenger->SendMessage(nullptr,
                         TPaperItemChangedMessage(KitId(QStringLiteral("Canvas")), TPresetItemChangedContent::Name));
  Messenger->SendMessage(nullptr, TPaperItemChangedMessage(KitId(QStringLiteral("Canvas")), TPresetItemChangedContent::Data));
  // Dimples is also a paper, so a paper frame that listened to gradient messages would move its
  // selection there.
  Messenger->SendMessage(nullptr, TGradientLibraryActiveChangedMessage(KitId(QStringLiteral("Dimples"))));
  DrainMainThread();
  EXPECT_EQ(frame->PresetView()->GetItem(KitId(QStringLiteral("Canvas"))), canvas) << "a rename rebuilds nothing";
  EXPECT_EQ(canvas->Text, QStringLiteral("Linen"));
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Laid")));

  Messenger->SendMessage(nullptr, TPaperLibraryActiveChangedMessage(KitId(QStringLiteral("Dimples"))));
  // An id that is not listed leaves the selection on Dimples and reports nothing, hence the single
  // entry in Selections.
  Messenger->SendMessage(nullptr, TPaperLibraryActiveChangedMessage(KitId(QStringLiteral("Unknown"))));
  DrainMainThread();
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Dimples")));
  EXPECT_EQ(Selections, std::vector<QUuid>({KitId(QStringLiteral("Dimples"))}));
}

TEST_F(PresetSelectorFrameTest, WithoutMessagingItListsButIgnoresChanges) {
  // Drops what the fixture itself subscribed, so that an entry could come from the frame alone.
  Messenger->Subscribed.clear();
  const auto frame = Frame(TPresetSelectorPreset::Paper, false);
  EXPECT_TRUE(Messenger->Subscribed.empty());
  // The library now holds three papers, while the frame goes on showing the four it read when it
  // was made.
  DeletePaper(QStringLiteral("Canvas"));
  DrainMainThread();
  EXPECT_EQ(frame->PresetView()->Count(), 4);
  frame->PresetView()->SelectItem(KitId(QStringLiteral("Dimples")));
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Dimples"))) << "it still selects";
}

TEST_F(PresetSelectorFrameTest, ThumbnailIsAcceptedAndDetailedIgnored) {
  const auto frame = Frame();
  frame->SetViewStyle(TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(frame->GetViewStyle(), TOVTPresetViewStyle::List);
  frame->SetViewStyle(TOVTPresetViewStyle::Icons);
  EXPECT_EQ(frame->GetViewStyle(), TOVTPresetViewStyle::Icons);
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Laid"))) << "a style keeps items and selection";
  EXPECT_EQ(frame->PresetView()->Count(), 4);
}

TEST_F(PresetSelectorFrameTest, AFrameThatWentDropsWhatWasPendingAndUnsubscribes) {
  auto frame = Frame();
  // The change is queued but not drained, so the frame goes while it still has work pending.
  DeletePaper(QStringLiteral("Laid"));
  frame.reset();
  // The fixture does not unsubscribe, so both entries belong to the frame.
  EXPECT_EQ(Messenger->Unsubscribed.size(), 2u);
  DrainMainThread();
  // Had the pending deletion still been followed, Pencil would have been chosen and reported.
  EXPECT_TRUE(Selections.empty());
}

TEST_F(PresetSelectorFrameTest, AwkwardNamesAndUnknownIdsAreListedOrLogged) {
  Presets->PaperLibrary->Clear();
  const QString longName(1000, QChar(u'\u05D0'));
  Presets->PaperLibrary->Append(longName);
  Presets->PaperLibrary->Append(QStringLiteral("Tab\tand\nbreak"));
  // A null QString compares equal to an empty one, which is how the expected list below writes it.
  Presets->PaperLibrary->Append(QString());
  const auto frame = Frame();
  EXPECT_EQ(Texts(*frame->PresetView()), QStringList({longName, "Tab\tand\nbreak", ""}));
  EXPECT_TRUE(frame->GetValue().isNull()) << "no active item: none selected";
  Messenger->SendMessage(nullptr, TPaperItemChangedMessage(KitId(QStringLiteral("Unknown")), TPresetItemChangedContent::Name));
  DrainMainThread();
  EXPECT_EQ(frame->PresetView()->Count(), 3);
}

TEST(PresetSelectorFrameLargeTest, TenThousandItemsListAndFollowADeletion) {
  DrainMainThread();
  auto messenger = std::make_shared<TTestMessenger>();
  auto presets = std::make_shared<TKitPresets>();
  for (int index = 0; index < 10000; ++index)
    presets->ImagestampLibrary->Append(QStringLiteral("Stamp %1").arg(index));
  // The selected item is the last one, at index 9999, so its deletion has to lead to index 9998.
  presets->ImagestampLibrary->Active = KitId(QStringLiteral("Stamp 9999"));
  // Brush library, preview and localization are null, so the frame has to list and select without
  // them.
  TPresetSelectorFrame frame(nullptr, TPresetSelectorPreset::Imagestamp, true,
                             {messenger, presets, nullptr, nullptr, nullptr});
  ASSERT_EQ(frame.PresetView()->Count(), 10000);
  presets->ImagestampLibrary->RemoveItem(KitId(QStringLiteral("Stamp 9999")));
  messenger->SendMessage(nullptr, TImagestampItemChangedMessage(KitId(QStringLiteral("Stamp 9999")),
                                                                TPresetItemChangedContent::Delete));
  DrainMainThread();
  EXPECT_EQ(frame.PresetView()->Count(), 9999);
  EXPECT_EQ(frame.GetValue(), KitId(QStringLiteral("Stamp 9998")));
}

// A worker's library messages while the main thread waits for that worker: the frame must not
// make the worker wait for the main thread.
TEST(PresetSelectorFrameThreads, WorkerMessagesWhileTheMainThreadWaitsAreFollowedInOrder) {
  DrainMainThread();
  auto messenger = std::make_shared<TMessenger>();
  auto presets = std::make_shared<TKitPresets>();
  for (int index = 0; index < 8; ++index)
    presets->PaperLibrary->Append(QStringLiteral("Paper %1").arg(index));
  presets->PaperLibrary->Active = KitId(QStringLiteral("Paper 7"));
  auto frame = std::make_unique<TPresetSelectorFrame>(nullptr, TPresetSelectorPreset::Paper, true,
                                                      TSelectorFrameServices{messenger, presets, nullptr, nullptr, nullptr});
  // 200 rounds of two messages and the closing one make 401, sent while the main thread runs no
  // turn. The selection starts on Paper 7, so ending on Paper 2 shows that the closing message was
  // followed.
  std::thread worker([&] {
    for (int round = 0; round < 200; ++round) {
      messenger->SendMessage(nullptr, std::make_unique<TPaperItemChangedMessage>(KitId(QStringLiteral("Paper 1")),
                                                                                 TPresetItemChangedContent::Arrange));
      messenger->SendMessage(nullptr, std::make_unique<TPaperItemChangedMessage>(KitId(QStringLiteral("Paper 1")),
                                                                                 TPresetItemChangedContent::Name));
    }
    messenger->SendMessage(nullptr, std::make_unique<TPaperLibraryActiveChangedMessage>(KitId(QStringLiteral("Paper 2"))));
  });
  // If sending waited for the main thread, each thread would wait for the other here and the test
  // would hang.
  worker.join();
  DrainMainThread();
  EXPECT_EQ(frame->GetValue(), KitId(QStringLiteral("Paper 2"))) << "the last message decides";
  EXPECT_EQ(frame->PresetView()->Count(), 8);

  // Messages still coming while the frame goes.
  std::atomic<bool> stop{false};
  // The paper announced as added is already there: this thread sends messages but does not change
  // the library.
  std::thread sender([&] {
    while (!stop)
      messenger->SendMessage(nullptr, std::make_unique<TPaperItemChangedMessage>(KitId(QStringLiteral("Paper 1")),
                                                                                 TPresetItemChangedContent::Add));
  });
  for (int round = 0; round < 20; ++round)
    DrainMainThread();
  // The frame goes before the sender is told to stop, so its destruction can overlap a delivery on
  // the other thread.
  frame.reset();
  stop = true;
  // Joined before the locals go out of scope, since the lambda uses stop and messenger by
  // reference.
  sender.join();
  // Turns queued for the frame may still be waiting here and have to run without it.
  DrainMainThread();
}

} // namespace PresetSelectorTests
