/*
 * Drives the documents service against a fake main window whose tabs are the open documents, and
 * checks its answers and the messages it sends. The fixture records each activation as a pair of
 * IDs in Changes and each update in Updated; a test opens documents, often clears Changes, acts
 * once and compares. SetUp builds a new service for each test and IDs count from 1, so the literal
 * IDs follow the order of opening, while frame indexes count from 0.
 */
#include "ui/mainwindow/MainformUnit.Documents.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/mainwindow/MainFormTestKit.h"
#include "ui/controls/OVT.FMX.TabControl.h"


#include <utility>
#include <vector>

namespace {

class MainFormDocuments : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // The service is not handed the window but finds it by itself, so the fake has to exist before
    // Initialize.
    FMainForm = std::make_unique<TFakeMainForm>();
    FDocuments = std::make_shared<TMainFormDocuments>(FMessenger, FFrames);
    // Subscribed before Initialize, so nothing the service sends from then on is missed.
    FMessenger->SubscribeToMessage(MessageClassOf<TDocumentsActiveChangedMessage>(),
                                   [this](const void*, const TMessageBase& message) {
                                     // The cast is unchecked; it holds because the subscription is
                                     // for this message class.
                                     const auto& changed = static_cast<const TDocumentsActiveChangedMessage&>(message);
                                     // The ID active before comes first and the new one second:
                                     // opening a second document records {1, 2}.
                                     Changes.emplace_back(changed.ValueA(), changed.ValueB());
                                   });
    FMessenger->SubscribeToMessage(MessageClassOf<TDocumentsUpdatedMessage>(),
                                   [this](const void*, const TMessageBase& message) {
                                     Updated.push_back(static_cast<const TDocumentsUpdatedMessage&>(message).Value());
                                   });
    FDocuments->Initialize();
  }
  void TearDown() override {
    // The service goes first, while the area whose handler it gives back still exists.
    FDocuments.reset();
    FMainForm.reset();
    TEngineTest::TearDown();
  }

  std::shared_ptr<IDocument> Open() { return FDocuments->New(SmallDocumentData()); }
  TOVTDocumentArea& Area() { return FMainForm->DocumentArea(); }
  // Unchecked cast: use it only for frames made by FFrames, not for a plain frame added by hand.
  TFakeFrame* Frame(int32_t index) { return static_cast<TFakeFrame*>(Area().GetFrame(index)); }

  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TFakeDocumentFrames> FFrames = std::make_shared<TFakeDocumentFrames>();
  std::unique_ptr<TFakeMainForm> FMainForm;
  std::shared_ptr<TMainFormDocuments> FDocuments;
  std::vector<std::pair<int32_t, int32_t>> Changes;
  std::vector<int32_t> Updated;
};

using TChanges = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(MainFormDocuments, HandsOutIDsOneTwoThreeAndActivatesEachNewDocument) {
  // The frame counter runs on across tests, so the expected names are built from its present
  // value: with 4 counted so far, the new frames are numbered 5, 6 and 7.
  const int32_t counted = TOVTDocumentArea::TotalFrameCount();
  std::vector<int32_t> ids;
  for (int i = 0; i < 3; ++i)
    ids.push_back(DocumentID(Open()));
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Changes, (TChanges{{NoDocumentID, 1}, {1, 2}, {2, 3}}));
  EXPECT_EQ(DocumentID(FDocuments->GetActive()), 3);
  EXPECT_EQ(Area().Groups().Group(0)->TabControl().tabText(0), QStringLiteral("Doc 1"));
  QStringList calls;
  for (int32_t i = 1; i <= 3; ++i)
    calls << QStringLiteral("Create") << QStringLiteral("InitDocumentViewer TOVTDocumentFrame_Frame%1").arg(counted + i);
  // The order matters too: each frame is created and its viewer set up before the next document
  // begins.
  EXPECT_EQ(FFrames->Calls, calls);
}

TEST_F(MainFormDocuments, NewWithoutDataAddsNoTab) {
  EXPECT_EQ(FDocuments->New(nullptr), nullptr);
  EXPECT_EQ(Area().FrameCount(), 0);
  EXPECT_TRUE(Changes.empty());
}

TEST_F(MainFormDocuments, ClosingTheLastDocumentSendsOneMessageWithNoDocumentTwice) {
  Open();
  Changes.clear();
  EXPECT_TRUE(FDocuments->Close(1));
  // The old ID is not reported as 1: once the last document is gone, both sides say there is none.
  EXPECT_EQ(Changes, (TChanges{{NoDocumentID, NoDocumentID}}));
  EXPECT_EQ(FDocuments->GetActive(), nullptr);
  EXPECT_TRUE(FDocuments->GetAll().empty());
}

TEST_F(MainFormDocuments, SetActiveOfTheActiveDocumentSendsNothing) {
  Open();
  Open();
  Changes.clear();
  // Document 2 was opened last and is already active.
  FDocuments->SetActive(2);
  EXPECT_TRUE(Changes.empty());
}

TEST_F(MainFormDocuments, SetActiveOfAnotherDocumentSelectsItsTabAndSendsOneMessage) {
  Open();
  Open();
  Open();
  Changes.clear();
  FDocuments->SetActive(1);
  EXPECT_EQ(Changes, (TChanges{{3, 1}}));
  EXPECT_EQ(Area().SelectedFrame(), Frame(0));
}

TEST_F(MainFormDocuments, CloseAllStopsAtTheFirstRefusalAndKeepsTheRest) {
  Open();
  Open();
  Open();
  // Frame 1 is document 2. Closing runs from the last to the first: 3 closes, 2 refuses, and 1 is
  // left as it was.
  Frame(1)->CanClose = false;
  EXPECT_FALSE(FDocuments->CloseAll());
  std::vector<int32_t> left;
  for (const auto& document : FDocuments->GetAll())
    left.push_back(DocumentID(document));
  EXPECT_EQ(left, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(DocumentID(FDocuments->GetActive()), 2);
}

TEST_F(MainFormDocuments, CloseAllClosesEveryDocument) {
  Open();
  Open();
  EXPECT_TRUE(FDocuments->CloseAll());
  EXPECT_EQ(Area().FrameCount(), 0);
  // With nothing open there is nobody to refuse, so the answer is true again.
  EXPECT_TRUE(FDocuments->CloseAll());
}

TEST_F(MainFormDocuments, UnknownIDsAndTheNoDocumentIDNameNothing) {
  Open();
  Changes.clear();
  // Only document 1 is open. The value 2 is the ID the next document would get, so it must not
  // match yet.
  for (const int32_t id : {NoDocumentID, 0, 2, 99}) {
    EXPECT_EQ(FDocuments->Get(id), nullptr) << id;
    EXPECT_FALSE(FDocuments->Close(id)) << id;
    // Update and SetActive are not checked here; the empty message lists after the loop show that
    // they did nothing.
    FDocuments->Update(id);
    FDocuments->SetActive(id);
  }
  EXPECT_TRUE(Changes.empty());
  EXPECT_TRUE(Updated.empty());
  EXPECT_EQ(Area().FrameCount(), 1);
}

TEST_F(MainFormDocuments, UpdateRefreshesTheTabAndAnnounces) {
  Open();
  // The title is spoiled by hand, so the check below passes only if Update writes it again.
  Area().Groups().Group(0)->TabControl().setTabText(0, QStringLiteral("stale"));
  FDocuments->Update(1);
  EXPECT_EQ(Area().Groups().Group(0)->TabControl().tabText(0), QStringLiteral("Doc 1"));
  EXPECT_EQ(Updated, (std::vector<int32_t>{1}));
}

TEST_F(MainFormDocuments, AFrameThatIsNoDocumentIsSkipped) {
  Open();
  auto* plain = new TOVTDocumentFrame;
  Area().AddFrame(plain);
  const auto all = FDocuments->GetAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(DocumentID(all[0]), 1);
  // The plain frame keeps its place in the list as a null entry, so whoever walks GetAll has to
  // expect null.
  EXPECT_EQ(all[1], nullptr);
  // The added frame is now the selected one, and as it has no document, none is active.
  EXPECT_EQ(FDocuments->GetActive(), nullptr);
  EXPECT_TRUE(FDocuments->CloseAll());
}

TEST_F(MainFormDocuments, TheAreasOwnHandlerRunsAfterTheServicesAndComesBackAtTheEnd) {
  // The service from SetUp has to go first, so that the handler below is in place before a new
  // service puts its own in front.
  FDocuments.reset();
  std::vector<TOVTDocumentCustomFrame*> seen;
  Area().OnSelectedFrameChange = [&](QObject*, TOVTDocumentCustomFrame*, TOVTDocumentCustomFrame* newFrame) {
    seen.push_back(newFrame);
  };
  FDocuments = std::make_shared<TMainFormDocuments>(FMessenger, FFrames);
  FDocuments->Initialize();
  // A second Initialize must not chain the handler twice; otherwise one Open would give two
  // entries in seen or in Changes.
  FDocuments->Initialize();
  Open();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Frame(0));
  EXPECT_EQ(Changes, (TChanges{{NoDocumentID, 1}}));
  FDocuments.reset();
  // With the service gone the area calls the test's handler directly: seen grows to 2, while
  // Changes stays at 1.
  Area().AddFrame(new TOVTDocumentFrame);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(Changes.size(), 1u);
}

TEST_F(MainFormDocuments, WithoutAMainWindowThereIsNoDocument) {
  Open();
  // The documents go with the window, but the service lives on and must answer without it.
  FMainForm.reset();
  EXPECT_EQ(FDocuments->New(SmallDocumentData()), nullptr);
  EXPECT_EQ(FDocuments->GetActive(), nullptr);
  EXPECT_EQ(FDocuments->Get(1), nullptr);
  EXPECT_TRUE(FDocuments->GetAll().empty());
  EXPECT_FALSE(FDocuments->Close(1));
  // True although Close(1) is false: Close needs a document to find, CloseAll only needs that none
  // refuses.
  EXPECT_TRUE(FDocuments->CloseAll());
}

TEST_F(MainFormDocuments, NewPreferencesRepaintEveryDocumentWithItsGrid) {
  Open();
  Open();
  FMessenger->SendMessage(nullptr, std::make_unique<TPreferencesChangedMessage>());
  for (const int32_t id : {1, 2}) {
    // Comparing whole lists shows that each document got one grid update and one repaint, and no
    // more.
    EXPECT_EQ(FFrames->Fake(id)->Grids, QList<int>{int(TDocumentGridOption::Update)});
    EXPECT_EQ(FFrames->Fake(id)->Updates, QList<int>{int(TDocumentUpdateOption::Repaint)});
  }
  // One viewer update for each of the two documents.
  EXPECT_EQ(FFrames->Calls.count(QStringLiteral("UpdateDocumentViewer")), 2);
}

} // namespace
