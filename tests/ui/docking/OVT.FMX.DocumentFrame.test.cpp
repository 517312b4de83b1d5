// The document frame's events: title, close query, parent changes, activation and the report
// of a failing destroy handler.

#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <stdexcept>

// Drives a document frame through its callbacks and checks what each one sees and what its result
// changes. Handlers are plain function members that may be left empty, in which case the frame
// answers with defaults; the create handler is the exception and goes to the constructor. The
// tests record calls in order, so they also fix when each event fires relative to parenting and
// destruction.
TEST(OVTDocumentFrame, TitleAndCloseQueryWithAndWithoutHandlers) {
  TOVTDocumentFrame frame;
  EXPECT_TRUE(frame.FreeOnRemove());
  EXPECT_EQ(frame.Title(), QStringLiteral("???"));
  EXPECT_TRUE(frame.CloseQuery());

  frame.OnGetTitle = [](TOVTDocumentCustomFrame*) { return QStringLiteral("photo.png @ 100%"); };
  bool asked = false;
  frame.OnCloseQuery = [&](TOVTDocumentCustomFrame* sender, bool& canClose) {
    // True only if the handler gets this frame and canClose arrives as true, so the default answer
    // is checked along with the sender.
    asked = sender == &frame && canClose;
    canClose = false;
  };
  EXPECT_EQ(frame.Title(), QStringLiteral("photo.png @ 100%"));
  EXPECT_FALSE(frame.CloseQuery());
  EXPECT_TRUE(asked);
}

TEST(OVTDocumentFrame, EventsFireOnCreateActivationAndEveryParentChange) {
  QStringList calls;
  QWidget tabA, tabB;
  auto frame = std::make_unique<TOVTDocumentFrame>(&tabA, [&](QObject*) { calls << "create"; });
  // Assigned after construction, so the first placement under tabA is not recorded; the two
  // setParent calls below give the two parent entries.
  frame->OnSetParent = [&](QObject* sender) {
    auto* widget = static_cast<QWidget*>(sender);
    calls << (widget->parentWidget() == nullptr ? "parent:none" : widget->parentWidget() == &tabB ? "parent:B" : "parent:?");
  };
  frame->OnActivate = [&](QObject*) { calls << "activate"; };
  frame->OnDeactivate = [&](QObject*) { calls << "deactivate"; };
  frame->OnDestroy = [&](QObject*) { calls << "destroy"; };

  // Taken out of its tab for a new arrangement, then shown in another group.
  frame->setParent(nullptr);
  frame->setParent(&tabB);
  frame->Activated();
  frame->Deactivated();
  // Deletes the frame while tabB still exists, which takes it off the tab's child list, so the tab
  // will not delete it a second time.
  frame.reset();
  EXPECT_EQ(calls, (QStringList{"create", "parent:none", "parent:B", "activate", "deactivate", "destroy"}));
}

TEST(OVTDocumentFrame, CreateHandlerExceptionLeavesTheConstructorButDestroyHandlerExceptionIsReported) {
  EXPECT_THROW(TOVTDocumentFrame(nullptr, [](QObject*) { throw std::runtime_error("no frame"); }), std::runtime_error);

  QString reported;
  SetExceptionHook([&](const QString& className, const std::exception& error) {
    reported = className + ": " + QString::fromUtf8(error.what());
  });
  {
    // The inner scope ends the frame's life while the hook is still installed; the destroy
    // handler's exception must reach the hook instead of leaving the destructor.
    TOVTDocumentFrame frame;
    frame.OnDestroy = [](QObject*) { throw std::runtime_error("handler failed"); };
  }
  // The hook holds a reference to the local string, so it is cleared before the test returns.
  SetExceptionHook({});
  EXPECT_EQ(reported, QStringLiteral("TOVTDocumentFrame: handler failed"));
}
