#pragma once
// Moving property-bar panels between docks: pulling a panel's grip further than 4 × the
// display scale puts it into a new floating window that follows the pointer; a floating
// window moves by its title bar; releasing it over another dock (the top band of the area or
// another floating window) moves all its panels there, appended in order. The drop target is
// the first dock under the pointer in the area's order, found by geometry alone.

#include "ui/controls/OVT.FMX.DragGrip.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class TOVTPropertyBarGrip : public TOVTDragGrip {
  Q_OBJECT

public:
  explicit TOVTPropertyBarGrip(TOVTPropertyBarPanel* panel);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TOVTPropertyBarPanel* FPanel;
  QPointF FPressedPos;
  bool FPressed = false;
};

// The floating window's title bar, 16 wide at its left: theme colour 23 with its right edge
// in theme colour 26. Dragging it moves the window through our own move loop (the pointer is
// grabbed and the dock's location follows it), so drops are seen on every platform.
class TOVTPropertyBarDockTitleBar : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  TOVTPropertyBarDockTitleBar(QWidget* parent, TOVTPropertyBarDock* dock);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TOVTPropertyBarDragDropObject* DragDrop() const;

  TOVTPropertyBarDock* FDock;
  QPoint FMoveStart;
};

// A small always-on-top tool window of fixed size that shows a floating dock. It starts
// hidden a third of the main window's size in from its top left corner, shows at the dock's
// location when the dock first has an open panel, and hides when the dock has none.
class TOVTPropertyBarDockWindow : public QWidget {
  Q_OBJECT

public:
  explicit TOVTPropertyBarDockWindow(TOVTPropertyBarDock* dock);
  ~TOVTPropertyBarDockWindow() override;

  TOVTPropertyBarDockTitleBar* TitleBar() const { return FTitleBar; }
  TOVTPropertyBarDock* Dock() const { return FDock; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void DockLayoutUpdated();
  void DockLocationChanged();
  void PlaceChildren();

  TOVTPropertyBarDockTitleBar* FTitleBar;
  QPointer<TOVTPropertyBarDock> FDock;
};

class TOVTPropertyBarDragDropObject {
public:
  explicit TOVTPropertyBarDragDropObject(TOVTCustomPropertyBarArea* area);

  bool Dragging() const { return FDragging; }
  TOVTPropertyBarDock* SourceDock() const { return FSrcDock; }
  TOVTPropertyBarDock* HoverDock() const { return FHoverDock; }
  // Where the pointer is on the screen; QCursor::pos() unless replaced.
  void SetCursorPosSource(std::function<QPoint()> source) { FCursorPos = std::move(source); }

  // A grip was pulled: the panel moves into a new floating window at the pointer.
  void StartDrag(TOVTPropertyBarPanel* panel);
  // A title bar was pressed on a dock with an open panel.
  void StartDrag(TOVTPropertyBarDock* dock);
  void MoveDrag(QPoint screen);
  void StopDrag();

private:
  void MovePanels(TOVTPropertyBarDock* source, TOVTPropertyBarDock* target);

  TOVTCustomPropertyBarArea* FArea;
  bool FDragging = false;
  QPointer<TOVTPropertyBarDock> FSrcDock;
  QPointer<TOVTPropertyBarDock> FHoverDock;
  std::function<QPoint()> FCursorPos;
};
