/*
 * Stacks background, content and tiles container inside the area and passes the container's events
 * on to the area's owner with the area as sender. Each forwarding lambda looks up the owner's
 * handler when the event comes, so handlers may be set or replaced after construction. The
 * background colour depends on the frame count alone and is refreshed on construction, on every
 * frame added or removed, and when a style is applied. Drags take a separate path: enter, move and
 * drop all ask AcceptDrop, and only an accepted drop reaches OnDragDrop.
 */
#include "ui/docking/OVT.FMX.DocumentArea.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void Fill(QWidget* parent, QWidget* child) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(child);
}

// Only files on this machine open; links to anything else never reach the owner.
bool CarriesLocalFiles(const QMimeData* data) {
  if (!data || !data->hasUrls())
    return false;
  const QList<QUrl> urls = data->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

TOVTCustomDocumentArea::TOVTCustomDocumentArea(QWidget* parent) : TOVTStyled(parent) {
  setAcceptDrops(true);
  FBackground = new TOVTDocumentAreaBackground(this);
  FContent = new QWidget(FBackground);
  FContent->setObjectName(QStringLiteral("content"));
  FGroups = new TOVTDocumentAreaGroups(FContent);
  Fill(this, FBackground);
  Fill(FBackground, FContent);
  Fill(FContent, FGroups);

  FGroups->OnSelectedFrameChange = [this](QObject*, TOVTDocumentCustomFrame* previous,
                                          TOVTDocumentCustomFrame* current) {
    if (OnSelectedFrameChange)
      OnSelectedFrameChange(this, previous, current);
  };
  FGroups->OnSelectFrame = [this](QObject*, TOVTDocumentCustomFrame* frame) {
    if (OnSelectFrame)
      OnSelectFrame(this, frame);
  };
  FGroups->OnAddFrame = [this](QObject*, TOVTDocumentCustomFrame* frame) {
    // The colour is brought up to date before the owner hears of the frame, so its handler finds
    // the area already repainting for the new count.
    UpdateBackground();
    if (OnAddFrame)
      OnAddFrame(this, frame);
  };
  FGroups->OnRemoveFrame = [this](QObject*, TOVTDocumentCustomFrame* frame) {
    UpdateBackground();
    if (OnRemoveFrame)
      OnRemoveFrame(this, frame);
  };
  FGroups->OnDblClick = [this] {
    if (OnDblClick)
      OnDblClick();
  };
  UpdateBackground();
}

TOVTCustomDocumentArea::~TOVTCustomDocumentArea() {
  // The tiles go first, while the area's events still reach its owner; they close the frames
  // without rebuilding anything in a window that is going away.
  delete FGroups;
}

QString TOVTCustomDocumentArea::DefaultStyleLookupName() {
  // The name comes from the concrete class, not this base: "TOVTDocumentArea" gives
  // "documentareastyle".
  return DocumentAreaStyleLookupName(TOVTDocumentArea::staticMetaObject.className());
}

bool TOVTCustomDocumentArea::SupportsArrangement(TOVTDocumentAreaArrangement value) const {
  return FrameCount() >= DocumentAreaTiles(value).FramesNeeded;
}

void TOVTCustomDocumentArea::SetArrangement(TOVTDocumentAreaArrangement value) {
  if (SupportsArrangement(value))
    FGroups->SetArrangement(value);
}

void TOVTCustomDocumentArea::SetFrameMenu(TOVTPopupMenu* value) {
  if (value != FGroups->FrameMenu())
    FGroups->SetFrameMenu(value);
}

void TOVTCustomDocumentArea::applyStyle() { UpdateBackground(); }

void TOVTCustomDocumentArea::UpdateBackground() {
  FBackground->SetColorIndex(FrameCount() > 0 ? DocumentAreaFilledColor : DocumentAreaEmptyColor);
}

bool TOVTCustomDocumentArea::AcceptDrop(QDropEvent* event) const {
  const Qt::DropAction action =
      CarriesLocalFiles(event->mimeData()) && OnDragOver ? OnDragOver(*event->mimeData()) : Qt::IgnoreAction;
  // The owner's answer counts only if the drag source offers it: a Move answered to a copy-only
  // drag is refused.
  if (action == Qt::IgnoreAction || !(event->possibleActions() & action)) {
    event->ignore();
    return false;
  }
  event->setDropAction(action);
  event->accept();
  return true;
}

void TOVTCustomDocumentArea::dragEnterEvent(QDragEnterEvent* event) { AcceptDrop(event); }

void TOVTCustomDocumentArea::dragMoveEvent(QDragMoveEvent* event) { AcceptDrop(event); }

void TOVTCustomDocumentArea::dropEvent(QDropEvent* event) {
  // The owner is asked again at the drop itself, so its answer may differ from the last move.
  if (AcceptDrop(event) && OnDragDrop)
    OnDragDrop(*event->mimeData());
}
