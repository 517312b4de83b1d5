/*
 * Keeps a tab bar and a widget stack in step: a frame has the same index in both, and the stack is
 * what counts and finds frames. Switching goes through the tab bar, whose currentChanged leads to
 * Select, which shows the frame, tells the old and the new one, and then fires
 * OnSelectedFrameChange. RemoveFrame instead mutes the tab bar and calls Select itself. Drags are
 * judged by the OnDragOver handler.
 */
#include "ui/docking/Velmira.StandIn.DocumentArea.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

TStandInDocumentArea::TStandInDocumentArea(QWidget* parent)
    : QWidget(parent), FTabBar(new QTabBar(this)), FStack(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("DocumentArea"));
  setAcceptDrops(true);
  FTabBar->setObjectName(QStringLiteral("DocumentTabs"));
  FTabBar->setTabsClosable(true);
  FTabBar->setExpanding(false);
  FTabBar->setDocumentMode(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FTabBar);
  layout->addWidget(FStack, 1);
  connect(FTabBar, &QTabBar::currentChanged, this, &TStandInDocumentArea::CurrentChanged);
  connect(FTabBar, &QTabBar::tabCloseRequested, this, [this](int index) {
    if (!FTabsLocked)
      RemoveFrame(GetFrame(index));
  });
}

int32_t TStandInDocumentArea::FrameCount() const { return FStack->count(); }

TOVTDocumentCustomFrame* TStandInDocumentArea::GetFrame(int32_t index) const {
  if (index < 0 || index >= FrameCount())
    return nullptr;
  // The cast holds because AddFrame, which takes document frames, is what fills the stack.
  return static_cast<TOVTDocumentCustomFrame*>(FStack->widget(index));
}

TOVTDocumentCustomFrame* TStandInDocumentArea::SelectedFrame() const { return FSelected; }

int32_t TStandInDocumentArea::IndexOf(TOVTDocumentCustomFrame* frame) const {
  return frame ? int32_t(FStack->indexOf(frame)) : -1;
}

void TStandInDocumentArea::SelectFrame(TOVTDocumentCustomFrame* frame) {
  const int32_t index = IndexOf(frame);
  if (index >= 0)
    FTabBar->setCurrentIndex(index);
}

void TStandInDocumentArea::AddFrame(TOVTDocumentCustomFrame* frame) {
  if (!frame || IndexOf(frame) >= 0)
    return;
  frame->setObjectName(QStringLiteral("DocumentFrame%1").arg(++FNameCounter));
  // The stack is filled before the tab is added: the first tab raises currentChanged at once, and
  // CurrentChanged looks the frame up in the stack.
  FStack->addWidget(frame);
  // Adding the first tab makes it current by itself; later ones are selected here.
  const int index = FTabBar->addTab(frame->GetTitle());
  FTabBar->setCurrentIndex(index);
}

bool TStandInDocumentArea::RemoveFrame(TOVTDocumentCustomFrame* frame) {
  const int32_t index = IndexOf(frame);
  if (index < 0 || !frame->CloseQuery())
    return false;
  if (frame->OnClose)
    frame->OnClose(FTabBar);
  // Taken out of the stack first, so that FrameCount() below is already the new count. The stack
  // does not delete the frame.
  FStack->removeWidget(frame);
  {
    // The tab bar would pick a neighbour itself; the area selects one below, once.
    const QSignalBlocker quiet(FTabBar);
    FTabBar->removeTab(index);
    // With three frames and the last one selected, removing index 2 leaves a count of 2 and
    // selects min(2, 1) = 1. With none left, -1 makes GetFrame answer null, and Select announces
    // that no frame is selected.
    if (frame == FSelected)
      FTabBar->setCurrentIndex(FrameCount() == 0 ? -1 : std::min<int>(index, FrameCount() - 1));
  }
  // The removed frame is still alive while the change is announced from it.
  if (frame == FSelected)
    Select(GetFrame(FTabBar->currentIndex()));
  // A frame that is not freed here loses its parent, so that the area no longer destroys it; from
  // then on its owner is whoever holds it.
  if (frame->FreeOnRemove())
    delete frame;
  else
    frame->setParent(nullptr);
  return true;
}

void TStandInDocumentArea::UpdateTab(TOVTDocumentCustomFrame* frame) {
  const int32_t index = IndexOf(frame);
  if (index >= 0)
    FTabBar->setTabText(index, frame->GetTitle());
}

void TStandInDocumentArea::SelectPreviousFrame() {
  // Adding the count before the modulo keeps the value from going negative: from index 0 of 3, (0
  // + 3 - 1) % 3 = 2.
  if (FrameCount() > 1)
    FTabBar->setCurrentIndex((FTabBar->currentIndex() + FrameCount() - 1) % FrameCount());
}

void TStandInDocumentArea::SelectNextFrame() {
  if (FrameCount() > 1)
    FTabBar->setCurrentIndex((FTabBar->currentIndex() + 1) % FrameCount());
}

void TStandInDocumentArea::SetTabsLocked(bool value) {
  FTabsLocked = value;
  // A disabled tab bar takes neither clicks nor wheel turns; the program still selects.
  FTabBar->setEnabled(!value);
}

bool TStandInDocumentArea::SupportsArrangement(TOVTDocumentAreaArrangement arrangement) const {
  return arrangement == TOVTDocumentAreaArrangement::OneTile;
}

void TStandInDocumentArea::SetArrangement(TOVTDocumentAreaArrangement) {}

void TStandInDocumentArea::CurrentChanged(int index) { Select(GetFrame(index)); }

void TStandInDocumentArea::Select(TOVTDocumentCustomFrame* newFrame) {
  if (newFrame == FSelected)
    return;
  TOVTDocumentCustomFrame* oldFrame = FSelected;
  // Set before the callbacks, so that they already see the new frame through SelectedFrame().
  FSelected = newFrame;
  if (newFrame)
    FStack->setCurrentWidget(newFrame);
  if (oldFrame)
    oldFrame->Deactivated();
  if (newFrame)
    newFrame->Activated();
  if (OnSelectedFrameChange)
    OnSelectedFrameChange(this, oldFrame, newFrame);
}

bool TStandInDocumentArea::AcceptDrop(QDropEvent* event) const {
  // Without data or a handler the drag is refused, as it is when the source does not offer the
  // action answered.
  const Qt::DropAction action = event->mimeData() && OnDragOver ? OnDragOver(*event->mimeData()) : Qt::IgnoreAction;
  if (action == Qt::IgnoreAction || !(event->possibleActions() & action)) {
    event->ignore();
    return false;
  }
  event->setDropAction(action);
  event->accept();
  return true;
}

void TStandInDocumentArea::dragEnterEvent(QDragEnterEvent* event) { AcceptDrop(event); }

void TStandInDocumentArea::dragMoveEvent(QDragMoveEvent* event) { AcceptDrop(event); }

void TStandInDocumentArea::dropEvent(QDropEvent* event) {
  // The handler is asked again at the drop itself; an earlier acceptance while dragging does not
  // count.
  if (AcceptDrop(event) && OnDragDrop)
    OnDragDrop(*event->mimeData());
}

void TStandInDocumentArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks inside a frame belong to the frame, even those it lets through.
  QWidget* under = childAt(event->position().toPoint());
  // Walks up from the innermost child to the area, since the click may land on a control deep
  // inside a frame. The empty stack is neither a frame nor the tab bar, so a click on it reaches
  // OnDblClick.
  for (QWidget* widget = under; widget && widget != this; widget = widget->parentWidget())
    if (qobject_cast<TOVTDocumentCustomFrame*>(widget) || widget == FTabBar) {
      QWidget::mouseDoubleClickEvent(event);
      return;
    }
  event->accept();
  if (OnDblClick)
    OnDblClick();
}
