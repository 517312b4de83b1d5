#pragma once
// Stand-in for the document area, until the docking layout's own lands: a tab bar over a stack
// of document frames, one tab per frame, with the operations the main window and the documents
// service use. It shows one frame at a time (OneTile is the only arrangement).

#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QMimeData;
class QStackedWidget;
class QTabBar;

enum class TOVTDocumentAreaArrangement : uint8_t { OneTile, TwoTilesVert, TwoTilesHorz, FourTiles };

class TStandInDocumentArea : public QWidget {
  Q_OBJECT

public:
  using TSelectedFrameChangeEvent =
      std::function<void(QObject* sender, TOVTDocumentCustomFrame* oldFrame, TOVTDocumentCustomFrame* newFrame)>;
  // Answers the drop action for the dragged data (Qt::IgnoreAction refuses the drag).
  using TDragOverEvent = std::function<Qt::DropAction(const QMimeData& data)>;
  using TDragDropEvent = std::function<void(const QMimeData& data)>;
  using TDblClickEvent = std::function<void()>;

  explicit TStandInDocumentArea(QWidget* parent = nullptr);

  int32_t FrameCount() const;
  // Null outside 0 .. FrameCount() - 1.
  TOVTDocumentCustomFrame* GetFrame(int32_t index) const;
  TOVTDocumentCustomFrame* SelectedFrame() const;
  // Nothing for a frame that is not in the area.
  void SelectFrame(TOVTDocumentCustomFrame* frame);
  // Names the frame, puts it in a new last tab and selects it.
  void AddFrame(TOVTDocumentCustomFrame* frame);
  // Asks the frame's close query; on consent removes its tab, frees the frame (when it frees on
  // removal) and selects the tab now at the same index, or the last one. False when refused or
  // not in the area.
  bool RemoveFrame(TOVTDocumentCustomFrame* frame);
  // Takes the frame's title into its tab again.
  void UpdateTab(TOVTDocumentCustomFrame* frame);
  // Cycle through the tabs, wrapping around.
  void SelectPreviousFrame();
  void SelectNextFrame();

  // While locked the user cannot switch or close tabs; the program still can.
  bool TabsLocked() const { return FTabsLocked; }
  void SetTabsLocked(bool value);

  TOVTDocumentAreaArrangement Arrangement() const { return TOVTDocumentAreaArrangement::OneTile; }
  bool SupportsArrangement(TOVTDocumentAreaArrangement arrangement) const;
  // An arrangement the area does not support is ignored.
  void SetArrangement(TOVTDocumentAreaArrangement arrangement);

  QTabBar* TabBar() const { return FTabBar; }

  TSelectedFrameChangeEvent OnSelectedFrameChange;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  // A double click on the area where no frame lies.
  TDblClickEvent OnDblClick;

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  int32_t IndexOf(TOVTDocumentCustomFrame* frame) const;
  void CurrentChanged(int index);
  // Makes the frame (or none) the selected one and announces the change.
  void Select(TOVTDocumentCustomFrame* newFrame);
  // Accepts the event with the action OnDragOver answers; false when refused.
  bool AcceptDrop(QDropEvent* event) const;

  QTabBar* FTabBar = nullptr;
  QStackedWidget* FStack = nullptr;
  TOVTDocumentCustomFrame* FSelected = nullptr;
  bool FTabsLocked = false;
  int32_t FNameCounter = 0;
};
