/*
 * An event filter on the viewer turns mouse and pen events into Press, Move and Release, which
 * hand them to a tool through the helper and then set the viewer's cursor. Press remembers the
 * tool and the pointer source; Move and Release reuse both until Release forgets them, so a drag
 * stays with one tool even if the active one changes meanwhile. Keys, enter, leave, close queries
 * and document updates go to the active tool instead.
 */
#include "tests/support/Velmira.StandIn.DocumentFrame.h"

#include "document/Core.DocumentData.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "ui/controls/OVT.FMX.Cursor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>

TStandInDocumentFrame::TStandInDocumentFrame(int32_t id, int32_t width, int32_t height, TToolsEventHelper& helper,
                                             ITools& tools, TStandInDocuments& documents, IMessenger& messenger)
    : FHelper(helper), FTools(tools), FDocuments(documents), FMessenger(messenger) {
  FData = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, false, QString());
  FViewer = new TZTKCustomImageRotatingViewer(this);
  FViewer->SetDocument(&FData->Data());
  FViewer->installEventFilter(this);
  // The document keeps references to the data and the viewer, so both are made first.
  FDocument = std::make_shared<TStandInDocument>(id, *FData, *FViewer);
  FDocuments.Add(FDocument);
  FUpdatedSubscription = FMessenger.SubscribeToMessage(
      MessageClassOf<TDocumentsUpdatedMessage>(), [this](const void*, const TMessageBase& message) {
        FHelper.SendDocumentUpdatedToActive(static_cast<const TDocumentsUpdatedMessage&>(message).Value());
      });
}

TStandInDocumentFrame::~TStandInDocumentFrame() {
  FMessenger.Unsubscribe(MessageClassOf<TDocumentsUpdatedMessage>(), FUpdatedSubscription, true);
  FDocuments.Remove(FDocument->ID());
  FViewer->removeEventFilter(this);
  // The viewer is a child widget, deleted by the QWidget destructor after FData has been freed, so
  // it must let go of the document here.
  FViewer->SetDocument(nullptr);
}

std::shared_ptr<IToolMouseEvents> TStandInDocumentFrame::ActiveMouseEvents() const {
  return ToolFacet<IToolMouseEvents>(FTools.GetActive());
}

void TStandInDocumentFrame::SetViewerCursor(const std::shared_ptr<IToolMouseEvents>& tool,
                                            const TToolMouseEventData& data) {
  FViewer->setCursor(TOVTCursorService::Cursor(FHelper.GetMouseCursor(tool, FDocument->ID(), data)));
}

void TStandInDocumentFrame::Press(const TToolMouseEventData& pointer) {
  FSource = pointer.Source;
  const TToolMouseEventData data = TToolMouseEventData::WithKeyboardData(pointer, FHelper.FLastKeyboardEventData);
  FPressedTool = ActiveMouseEvents();
  const std::shared_ptr<ITool> active = FTools.GetActive();
  const TToolName activeName = active ? active->Name() : TToolName::Unknown;
  FHelper.SendMouseDown(FPressedTool, FDocument->ID(), data);
  const std::shared_ptr<ITool> now = FTools.GetActive();
  // When the press itself switched tools, the drag goes to the new one: with tool A active before
  // the mouse down and B after it, B gets the moves and the release. Having no tool counts as
  // Unknown on both sides.
  if ((now ? now->Name() : TToolName::Unknown) != activeName)
    FPressedTool = ActiveMouseEvents();
  SetViewerCursor(FPressedTool, data);
}

void TStandInDocumentFrame::Move(const TToolMouseEventData& pointer) {
  TToolMouseEventData data = pointer;
  data.Source = FSource;
  // Without a remembered tool, as when the pointer hovers, the move goes to the active one.
  const std::shared_ptr<IToolMouseEvents> target = FPressedTool ? FPressedTool : ActiveMouseEvents();
  FHelper.SendMouseMove(target, FDocument->ID(), data);
  SetViewerCursor(target, data);
}

void TStandInDocumentFrame::Release(const TToolMouseEventData& pointer) {
  TToolMouseEventData data = pointer;
  data.Source = FSource;
  FHelper.SendMouseUp(FPressedTool, FDocument->ID(), data);
  // The cursor comes from the tool active now, which need not be the one that got the release.
  SetViewerCursor(ActiveMouseEvents(), data);
  FPressedTool.reset();
  FSource = TToolMouseEventSource::Mouse;
}

bool TStandInDocumentFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FViewer)
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      Press(ToolMouseEventDataOf(*FViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::MouseMove:
      Move(ToolMouseEventDataOf(*FViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::MouseButtonRelease:
      Release(ToolMouseEventDataOf(*FViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
      auto& tablet = static_cast<QTabletEvent&>(*event);
      const TToolMouseEventData data = ToolMouseEventDataOf(*FViewer, tablet);
      if (event->type() == QEvent::TabletPress)
        Press(data);
      else if (event->type() == QEvent::TabletMove)
        Move(data);
      else
        Release(data);
      // Taken: Qt would otherwise repeat the pen as a mouse.
      tablet.accept();
      return true;
    }
    case QEvent::Enter:
      FHelper.SendMouseEnterToActive(FDocument->ID());
      break;
    case QEvent::Leave:
      FHelper.SendMouseLeaveToActive(FDocument->ID());
      break;
    default:
      break;
  }
  // Mouse, enter and leave events are only observed: the base filter returns false, so the viewer
  // still handles them itself.
  return QWidget::eventFilter(watched, event);
}

void TStandInDocumentFrame::keyPressEvent(QKeyEvent* event) {
  FHelper.SendKeyDownToActive(FDocument->ID(), ToolKeyboardEventDataOf(*event));
}

void TStandInDocumentFrame::keyReleaseEvent(QKeyEvent* event) {
  FHelper.SendKeyUpToActive(FDocument->ID(), ToolKeyboardEventDataOf(*event));
  // Cleared only after the key up is sent; Press merges this data into the pointer data, so a
  // later press starts without the old keys.
  FHelper.FLastKeyboardEventData.Clear();
}

bool TStandInDocumentFrame::QueryClose() {
  // Stays true unless the helper's call changes it, so the frame may close when nothing objects.
  bool canClose = true;
  FHelper.SendDocumentCloseToActive(FDocument->ID(), canClose);
  if (!canClose)
    LastMessage = QStringLiteral("Could not complete your request because a tool is still in use.");
  return canClose;
}
