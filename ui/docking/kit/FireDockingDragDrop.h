#pragma once
// Dragging panels to a new place. A dragged panel is torn out into a floating window that
// follows the pointer through the kit's move loop; every move looks for a target (an edge of a
// panel or of a dock site, or a tab strip to join) and shows where the panel would land as a
// translucent highlight inside the window holding the target. The release carries the drop out
// through the manager. The move loop never blocks: a drop or a stop asked for while it runs is
// carried out when it ends.

#include "ui/docking/kit/FireDockingBase.h"
#include "ui/docking/kit/FireDockingDragSource.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <utility>

class TFireDockPanelManager;
class TFireDockWindow;
class TFireDockTabbedLayoutPanel;
class TFireDockDragDropObject;

// The drop preview: a child of the window that holds the target, painted at half opacity in
// the theme's highlight colour, with a tab at its left when the drop joins a tab group.
class TFireDockHighlightWindow : public QWidget {
  Q_OBJECT

public:
  TFireDockHighlightWindow(TFireDockDragDropObject* dragDropObject, bool frameVisible);

  TFireDockTabPosition TabPosition() const { return FTabPosition; }
  void SetTabPosition(TFireDockTabPosition position) { FTabPosition = position; }
  bool IsTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool visible) { FTabVisible = visible; }
  QRect TabRect() const { return FTabRect; }
  void SetTabRect(const QRect& rect) { FTabRect = rect; }
  // Screen rectangle in device pixels, shown inside host's window; an empty one hides.
  void SetScreenGeometry(const QRect& rect, QWidget* host);
  QRect ScreenGeometry() const { return FScreenRect; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TFireDockDragDropObject* FDragDropObject;
  bool FFrameVisible;
  bool FTabVisible = false;
  TFireDockTabPosition FTabPosition = TFireDockTabPosition::TopTabPosition;
  QRect FTabRect;
  QRect FScreenRect;
};

class TFireDockDragDropObject : public QObject, public IDockDragSource {
  Q_OBJECT

public:
  // The widest tab of the highlight and its height, in pixels.
  static constexpr int TabDefaultWidth = 80;
  static constexpr int TabDefaultHeight = 22;

  explicit TFireDockDragDropObject(TFireDockPanelManager* manager);
  ~TFireDockDragDropObject() override;

  void StartDrag() override;
  bool IsDragStart() const override { return FStartDrag; }
  // Tears panel out into a floating window and starts moving that window; returns at once.
  void ExecDrag(TFireDockPanelBase* panel, QPointF position) override;
  void AcceptDrag() override;
  void StopDrag() override;
  // point: the pointer in screen pixels; Ctrl held turns the target search off.
  void MoveDrag(QPoint point, Qt::KeyboardModifiers shift);
  // A floating window moved: while it is the dragged one, the pointer moved with it.
  void WindowMoved(TFireDockWindow* window);

  // Starts tracking panel from the pointer at pos, the dragged frame at rect.
  void InitDrag(TFireDockPanelBase* panel, QPoint pos, const QRect& rect);
  // Whether the move loop of a drag still runs.
  bool IsMoving() const { return FMoving; }
  TFireDockPanelBase* DockPanel() const { return FDockPanel; }
  TFireDockPanelBase* TargetPanel() const { return FTargetPanel; }
  TFireDockPanelArea TargetArea() const { return FTargetArea; }
  bool IsAttach() const { return FAttach; }
  QRect ContainerRect() const { return FContainerRect; }
  QRect DragFrameRect() const { return FDragFrameRect; }
  TFireDockHighlightWindow* Highlight() const { return FPhantomControl; }
  TFireDockPanelManager* Manager() const { return FManager; }

  // The side of r that point is near, into FTargetArea; isChild: r is a panel inside the
  // site (point within it), else the site itself (point on or just outside it).
  bool FindDockArea(const QRect& r, QPoint point, TFireDockPanelBase* panel, bool isChild);
  // The screen rectangle panel would take docked at area of target.
  QRect DockPreviewRect(TFireDockPanelBase* panel, TFireDockPanelArea area, TFireDockPanelBase* target) const;

private:
  void FindTarget(QPoint point);
  bool TryTarget(TFireDockPanelBase* root, QPoint point);
  TFireDockPanelBase* FindPanelAt(TFireDockPanelBase* panel, QPoint point);
  // A panel's screen rectangle, kept for the drag: only the dragged window moves meanwhile.
  QRect ScreenRectOf(TFireDockPanelBase* panel);
  bool CanDockAt(TFireDockPanelBase* target, bool isChild, TFireDockPanelArea area, bool inside) const;
  bool CanAttach(TFireDockPanelBase* target) const;
  // The answers and rectangles of one drag, kept for its length: the tree does not change
  // while a panel is dragged, and only the dragged window moves.
  bool KeptCanDockAt(TFireDockPanelBase* target, bool isChild, TFireDockPanelArea area);
  bool KeptCanAttach(TFireDockPanelBase* target);
  QRect KeptDockPreviewRect(TFireDockPanelArea area, TFireDockPanelBase* target);
  bool KeptCanDockInRect(const TFireDockTabbedLayoutPanel& group, QPoint point);
  void ForgetKept();
  void UpdateHighlight();
  void FreeHighlight();
  // The move loop ended: the drop and the stop asked for meanwhile run now.
  void MoveFinished();
  void DoAcceptDrag();
  void DoStopDrag();
  // Runs a step; an error ends the drag instead of leaving the event handler.
  template <class TWork>
  void Guard(TWork&& work);

  QPointer<TFireDockPanelManager> FManager;
  QPointer<TFireDockPanelBase> FDockPanel;
  QPointer<TFireDockPanelBase> FTargetPanel;
  TFireDockPanelArea FTargetArea = TFireDockPanelArea::LeftDockPanelArea;
  QPointer<TFireDockHighlightWindow> FPhantomControl;
  bool FStartDrag = false;
  bool FAttachLast = false;
  bool FAttach = false;
  bool FFloatable = false;
  bool FDockable = false;
  bool FUseAlphaDragDrop = true;
  QHash<const TFireDockPanelBase*, QRect> FScreenRects;
  // The dragged panel's display scale; 0 until first asked in a drag.
  double FScale = 0;
  // By target and a code of the question (area, child, attach).
  QHash<QPair<const TFireDockPanelBase*, int>, bool> FAnswers;
  QHash<QPair<const TFireDockPanelBase*, int>, QRect> FPreviewRects;
  QHash<const TFireDockPanelBase*, std::pair<QRect, QRect>> FDockInRects;
  TFireDockPanelAreas FAllowedAreas;
  TFireDockInsideDockAreas FAllowedInsideAreas;
  QRect FDragFrameRect;
  QRect FContainerRect;
  QRect FLastRect;
  QPoint FLastPos;
  QPoint FSnapPoint;
  // The move loop: the dragged window, where it and the pointer started.
  bool FMoving = false;
  bool FAcceptPending = false;
  bool FStopPending = false;
  QPointer<QWidget> FMovingForm;
  QPoint FFormStart;
  QPoint FPointerStart;
};
