/*
 * Checks when TDocumentChangesScope sends the changes recorded on a document and when it stays
 * silent. The fixture subscribes to TDocumentChangedMessage and stores what arrives, so a test
 * opens a scope, alters the document, publishes, and then inspects the stored messages. The cases
 * cover a repeated publish, a scope left without publishing, nested scopes, a worker thread, a
 * window closed midway, and a missing document or messenger.
 */
#include "document/Core.DocumentData.ChangesScope.h"

#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

// A window whose data the test can take away, as closing it does.
class TClosableDocument : public IDocument {
public:
  explicit TClosableDocument(TDocumentData* data) : FData(data) {}
  int32_t ID() const override { return 1; }
  TDocumentData* Data() const override { return FData; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }
  void Close() { FData = nullptr; }

private:
  // Not owned: the fixture's Doc keeps the data alive, so Close only makes Data() return null.
  TDocumentData* FData;
};

class DocumentChangesScope : public TDocumentTest {
protected:
  void SetUp() override {
    TDocumentTest::SetUp();
    NewDocument(20, 10);
    // Each message adds one entry to all three vectors, so the same index in each describes the
    // same message.
    Messenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(), [this](const void*, const TMessageBase& m) {
      const auto& changed = static_cast<const TDocumentChangedMessage&>(m);
      Published.push_back(changed.Changes());
      Documents.push_back(changed.Document());
      OnMainThread.push_back(TMainThread::IsMainThread());
    });
  }

  void Change() { Doc->Grid().AddGuide(3, TZTKGuideOrientation::Horizontal); }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::vector<TDocumentChanges> Published;
  std::vector<const TDocumentData*> Documents;
  std::vector<bool> OnMainThread;
};

TEST_F(DocumentChangesScope, PublishSendsTheCollectedSetOnceForItsDocument) {
  {
    TDocumentChangesScope scope(Doc.get(), Messenger);
    Change();
    scope.Publish();
    // The first call already sent the set, so this one must add no second message.
    scope.Publish();
  }
  ASSERT_EQ(Published.size(), 1u);
  EXPECT_TRUE(Published[0].Contains(TDocumentChange::Guides));
  EXPECT_EQ(Documents[0], Doc.get());
}

TEST_F(DocumentChangesScope, AScopeEndedWithoutPublishOrWithNothingRecordedSendsNothing) {
  {
    TDocumentChangesScope dropped(Doc.get(), Messenger);
    Change();
  }
  {
    TDocumentChangesScope empty(Doc.get(), Messenger);
    empty.Publish();
  }
  EXPECT_TRUE(Published.empty());
  // The dropped changes are gone: the next collection starts empty.
  TDocumentChangesScope next(Doc.get(), Messenger);
  // This records a different kind from the dropped guide, so a leftover from the first scope would
  // show up as an extra Guides entry.
  Doc->SetDpi(300);
  next.Publish();
  ASSERT_EQ(Published.size(), 1u);
  EXPECT_EQ(Published[0].Kinds(), TDocumentChangeKinds{TDocumentChange::Resolution});
}

TEST_F(DocumentChangesScope, AnInnerScopeJoinsTheOuterOne) {
  TDocumentChangesScope outer(Doc.get(), Messenger);
  {
    TDocumentChangesScope inner(Doc.get(), Messenger);
    Change();
    inner.Publish();
  }
  // The inner Publish is held back while the outer scope is open. Its guide change goes out later,
  // together with the outer scope's resolution change.
  EXPECT_TRUE(Published.empty());
  Doc->SetDpi(300);
  outer.Publish();
  ASSERT_EQ(Published.size(), 1u);
  EXPECT_EQ(Published[0].Kinds(), (TDocumentChangeKinds{TDocumentChange::Guides, TDocumentChange::Resolution}));
}

TEST_F(DocumentChangesScope, AWorkerPublishesOnTheMainThread) {
  auto window = std::make_shared<TClosableDocument>(Doc.get());
  std::thread worker([&] {
    TDocumentChangesScope scope(window, Messenger);
    Change();
    scope.Publish();
  });
  while (Published.empty()) TMainThread::CheckSynchronize();
  // Join only after the loop above has seen the message: delivery runs on this thread from within
  // CheckSynchronize, so this thread has to keep pumping until it arrives.
  worker.join();
  EXPECT_EQ(OnMainThread, std::vector<bool>{true});
}

TEST_F(DocumentChangesScope, AWindowClosedBeforeTheEndPublishesNothing) {
  auto window = std::make_shared<TClosableDocument>(Doc.get());
  {
    TDocumentChangesScope scope(window, Messenger);
    Change();
    // The change is already recorded when Data() turns null, so what is tested is the look at the
    // window at publishing time, not an empty set.
    window->Close();
    scope.Publish();
  }
  EXPECT_TRUE(Published.empty());
}

TEST_F(DocumentChangesScope, WithoutDocumentOrMessengerNothingIsCollected) {
  {
    TDocumentChangesScope noMessenger(Doc.get(), nullptr);
    EXPECT_FALSE(Doc->Changes().Collecting());
    noMessenger.Publish();
  }
  // The empty pointer is typed so that the call takes the window constructor and not the one for a
  // raw document pointer.
  TDocumentChangesScope noDocument(std::shared_ptr<IDocument>(), Messenger);
  noDocument.Publish();
  EXPECT_TRUE(Published.empty());
}

}  // namespace
