#pragma once
// The part of the main window that shows the open documents: each one a document frame with a
// tab, in one, two or four tiles. The area forwards to its tiles container and re-raises its
// events with itself as sender; drags that carry local files are offered to its owner.

#include "ui/controls/OVT.FMX.StyledControl.h"
#include "ui/docking/OVT.FMX.DocumentAreaGroups.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QDropEvent;
class QMimeData;
class TOVTDocumentAreaBackground;

class TOVTCustomDocumentArea : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  // The drop action for the dragged data (Qt::IgnoreAction refuses the drag).
  using TDragOverEvent = std::function<Qt::DropAction(const QMimeData& data)>;
  using TDragDropEvent = std::function<void(const QMimeData& data)>;

  explicit TOVTCustomDocumentArea(QWidget* parent = nullptr);
  // Closes every frame that agrees to close first, tile by tile.
  ~TOVTCustomDocumentArea() override;

  static QString DefaultStyleLookupName();

  // Adds to the active tile; false without one.
  bool AddFrame(TOVTDocumentCustomFrame* frame) { return FGroups->AddFrame(frame); }
  bool RemoveFrame(TOVTDocumentCustomFrame* frame) { return FGroups->RemoveFrame(frame); }
  bool SelectFrame(TOVTDocumentCustomFrame* frame) { return FGroups->SelectFrame(frame); }
  void RemoveFrames() { FGroups->RemoveFrames(); }
  void SelectPreviousFrame() { FGroups->SelectPreviousFrame(); }
  void SelectNextFrame() { FGroups->SelectNextFrame(); }
  // By area index; null outside 0 .. FrameCount() - 1.
  TOVTDocumentCustomFrame* GetFrame(int32_t index) const { return FGroups->GetFrame(index); }
  int32_t IndexOfFrame(TOVTDocumentCustomFrame* frame) const { return FGroups->IndexOfFrame(frame); }
  int32_t FrameCount() const { return FGroups->FrameCount(); }
  void UpdateTab(TOVTDocumentCustomFrame* frame) { FGroups->UpdateTab(frame); }
  void UpdateTabs() { FGroups->UpdateTabs(); }
  TOVTDocumentCustomFrame* SelectedFrame() const { return FGroups->SelectedFrame(); }

  // True when there are at least as many frames as the arrangement has tiles.
  bool SupportsArrangement(TOVTDocumentAreaArrangement value) const;
  TOVTDocumentAreaArrangement Arrangement() const { return FGroups->Arrangement(); }
  // An arrangement the area does not support is ignored.
  void SetArrangement(TOVTDocumentAreaArrangement value);
  TOVTPopupMenu* FrameMenu() const { return FGroups->FrameMenu(); }
  void SetFrameMenu(TOVTPopupMenu* value);
  // While locked the user cannot switch or close tabs; the program still can.
  bool TabsLocked() const { return FGroups->TabsLocked(); }
  void SetTabsLocked(bool value) { FGroups->SetTabsLocked(value); }
  // Frames added to any tile since the program started.
  static int32_t TotalFrameCount() { return DocumentAreaFrameCounter(); }

  TOVTDocumentAreaGroups& Groups() const { return *FGroups; }
  TOVTDocumentAreaBackground& Background() const { return *FBackground; }

  TOVTDocumentAreaOnFrameEventEx OnSelectedFrameChange;
  TOVTDocumentAreaOnFrameEvent OnSelectFrame;
  TOVTDocumentAreaOnFrameEvent OnRemoveFrame;
  TOVTDocumentAreaOnFrameEvent OnAddFrame;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  // A double click on a tile without documents.
  TOVTDocumentAreaNotifyEvent OnDblClick;

protected:
  void applyStyle() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  // Accepts the event with the action OnDragOver answers when the data carries local files.
  bool AcceptDrop(QDropEvent* event) const;
  void UpdateBackground();

  TOVTDocumentAreaBackground* FBackground = nullptr;
  QWidget* FContent = nullptr;
  TOVTDocumentAreaGroups* FGroups = nullptr;
};

// The document area the main window holds.
class TOVTDocumentArea : public TOVTCustomDocumentArea {
  Q_OBJECT

public:
  using TOVTCustomDocumentArea::TOVTCustomDocumentArea;
};
