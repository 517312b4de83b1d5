#pragma once
// The property bar: the strip under the main window's menu that holds property-bar frames
// (the active tool's options and the like). Each frame sits in a panel with a drag grip; panels
// stand left to right in docks: the top dock inside the area, and floating docks, each in a
// small always-on-top window of its own (OVT.FMX.PropertyBarDrag). The area is 36 high while
// the top dock has an open panel and 0 high otherwise. A quick-access frame can sit at the
// right end of the top dock and hides itself when the panels leave it no room.
//
// Ownership: the area owns its dock adapters, its drag-drop object and its release timer; an
// adapter owns its dock (a floating adapter also its window); a dock owns its panels; a panel
// owns its grip. Frames, the quick-access frame included, belong to the palette registry and
// survive every container. A panel taken out with RemovePanel belongs to the caller until it
// is inserted again. Main thread only.

#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TOVTCustomPropertyBarArea;
class TOVTPropertyBarDock;
class TOVTPropertyBarDockWindow;
class TOVTPropertyBarDragDropObject;
class TOVTPropertyBarGrip;
class TOVTPropertyBarReleaseTimer;

enum class TOVTPropertyBarZone : uint8_t { Top = 0, Floating = 1 };

class TOVTPropertyBarPanel : public QWidget {
  Q_OBJECT

public:
  TOVTPropertyBarPanel();
  ~TOVTPropertyBarPanel() override;

  TOVTDockFrame* Frame() const { return FFrame; }
  // Takes a property-bar frame (others are ignored) and sizes itself around it; none detaches
  // the current frame.
  void SetFrame(TOVTDockFrame* frame);
  bool IsValid() const { return FFrame != nullptr; }
  bool IsClosed() const { return FClosed; }
  TOVTPropertyBarDock* Dock() const { return FDock; }
  void SetDock(TOVTPropertyBarDock* dock) { FDock = dock; }
  QString GetID() const { return FID; }
  void SetID(const QString& id) { FID = id; }
  TOVTPropertyBarGrip* Grip() const { return FGrip; }
  // The panel's size in logical units before rounding.
  QSizeF LogicalSize() const { return FSize; }

  // Through the area, when the panel is in a dock.
  void ShowPanel();
  void ClosePanel();

  // Used by the docks: the closed state, applied to the widget while it has a parent.
  void SetClosed(bool closed);
  void PlaceAt(int x, int y);

private:
  QString FID;
  TOVTPropertyBarGrip* FGrip;
  QPointer<TOVTDockFrame> FFrame;
  TOVTPropertyBarDock* FDock = nullptr;
  QSizeF FSize;
  bool FClosed = false;
};

// The translucent band that marks a drop target.
class TOVTPropertyBarHighlight : public QWidget {
  Q_OBJECT

public:
  static constexpr QRgb Color = 0xFF3399FF;
  static constexpr double Opacity = 0.5;

  explicit TOVTPropertyBarHighlight(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TOVTPropertyBarDock : public QWidget {
  Q_OBJECT

public:
  using TNotify = std::function<void(TOVTPropertyBarDock* sender)>;

  explicit TOVTPropertyBarDock(TOVTCustomPropertyBarArea* area);
  ~TOVTPropertyBarDock() override;

  TOVTCustomPropertyBarArea* Area() const { return FArea; }
  const std::vector<TOVTPropertyBarPanel*>& Panels() const { return FPanels; }
  virtual TOVTPropertyBarZone Zone() const = 0;
  // Integer screen position of a floating dock's window.
  QPoint Location() const { return FLocation; }
  void SetLocation(QPoint value);
  void SetOnUpdateLayout(TNotify handler) { FOnUpdateLayout = std::move(handler); }
  void SetOnLocationChanged(TNotify handler) { FOnLocationChanged = std::move(handler); }
  // Whether the dock shows: it has an open panel.
  bool IsOpen() const { return FOpen; }
  int OpenPanelCount() const;
  TOVTPropertyBarHighlight* Highlight() const { return FHighlight; }

  // Layout waits until the outermost update ends.
  void BeginUpdate() { ++FUpdating; }
  void EndUpdate();

  virtual void UpdateLayout();
  TOVTPropertyBarPanel* AddPanel(TOVTPropertyBarPanel* panel, bool closed);
  TOVTPropertyBarPanel* InsertPanel(TOVTPropertyBarPanel* panel, bool closed);
  TOVTPropertyBarPanel* RemovePanel(TOVTPropertyBarPanel* panel);
  TOVTDockFrame* DeletePanel(TOVTPropertyBarPanel* panel);
  std::vector<TOVTDockFrame*> DeletePanels();
  std::vector<TOVTPropertyBarPanel*> RemovePanels();
  void ShowPanel(TOVTPropertyBarPanel* panel);
  void ShowPanels();
  void ClosePanel(TOVTPropertyBarPanel* panel);
  void ClosePanels();
  TOVTPropertyBarPanel* GetPanelAt(QPoint screen) const;
  virtual TOVTPropertyBarDock* DockAtPoint(QPoint screen);
  void SetHighlighted(bool value);

protected:
  // The widget the highlight lines up with; it goes into that widget's parent, twice as wide.
  virtual QWidget* HighlightReference() = 0;
  bool Contains(TOVTPropertyBarPanel* panel) const;
  void SetPanelClosed(TOVTPropertyBarPanel* panel, bool closed);

  TOVTCustomPropertyBarArea* FArea;
  std::vector<TOVTPropertyBarPanel*> FPanels;
  QPointer<TOVTPropertyBarHighlight> FHighlight;
  QPoint FLocation;
  TNotify FOnUpdateLayout;
  TNotify FOnLocationChanged;
  int FUpdating = 0;
  bool FOpen = false;
  bool FDestroying = false;
};

class TOVTPropertyBarTopDock : public TOVTPropertyBarDock {
  Q_OBJECT

public:
  using TOVTPropertyBarDock::TOVTPropertyBarDock;

  TOVTPropertyBarZone Zone() const override { return TOVTPropertyBarZone::Top; }
  void UpdateLayout() override;
  // The band as wide as the area and one dock high, whether or not the dock shows, so that a
  // window can be dropped back onto an empty top dock.
  TOVTPropertyBarDock* DockAtPoint(QPoint screen) override;

protected:
  QWidget* HighlightReference() override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void PlaceQuickAccess();
};

class TOVTPropertyBarFloatingDock : public TOVTPropertyBarDock {
  Q_OBJECT

public:
  using TOVTPropertyBarDock::TOVTPropertyBarDock;

  TOVTPropertyBarZone Zone() const override { return TOVTPropertyBarZone::Floating; }

protected:
  QWidget* HighlightReference() override { return this; }
};

class TOVTPropertyBarDockAdapter : public QObject {
  Q_OBJECT

public:
  explicit TOVTPropertyBarDockAdapter(TOVTCustomPropertyBarArea* area) : FArea(area) {}
  ~TOVTPropertyBarDockAdapter() override;

  TOVTPropertyBarDock* Dock() const { return FDock; }
  // Leaves the area and is freed by its release timer; the top dock's adapter stays.
  virtual void Release() = 0;

protected:
  TOVTCustomPropertyBarArea* FArea;
  TOVTPropertyBarDock* FDock = nullptr;
};

class TOVTPropertyBarTopDockAdapter : public TOVTPropertyBarDockAdapter {
  Q_OBJECT

public:
  explicit TOVTPropertyBarTopDockAdapter(TOVTCustomPropertyBarArea* area);
  void Release() override {}
};

class TOVTPropertyBarFloatingDockAdapter : public TOVTPropertyBarDockAdapter {
  Q_OBJECT

public:
  explicit TOVTPropertyBarFloatingDockAdapter(TOVTCustomPropertyBarArea* area);
  ~TOVTPropertyBarFloatingDockAdapter() override;

  TOVTPropertyBarDockWindow* Window() const { return FWindow.get(); }
  void Release() override;

private:
  std::unique_ptr<TOVTPropertyBarDockWindow> FWindow;
};

class TOVTCustomPropertyBarArea : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTCustomPropertyBarArea(QWidget* parent = nullptr);
  ~TOVTCustomPropertyBarArea() override;

  int DockCount() const { return static_cast<int>(FDockAdapter.size()); }
  // Raises EArgumentOutOfRange outside 0 to DockCount − 1.
  TOVTPropertyBarDock* GetDock(int index) const;
  TOVTPropertyBarDock* GetDock(TOVTPropertyBarZone zone) const;
  // The top band first, then floating windows from the oldest.
  TOVTPropertyBarDock* GetDock(QPoint screen) const;
  TOVTPropertyBarDock* GetDock(const TOVTPropertyBarPanel* panel) const;
  TOVTPropertyBarDock* GetDock(const TOVTDockFrame* frame) const;
  // The top dock, made once; a new floating dock with a new, hidden window every time.
  TOVTPropertyBarDock* AddDock(TOVTPropertyBarZone zone);

  TOVTPropertyBarPanel* AddPanel(TOVTDockFrame* frame, bool closed, TOVTPropertyBarZone zone);
  TOVTPropertyBarPanel* AddPanel(TOVTPropertyBarPanel* panel, bool closed, TOVTPropertyBarZone zone);
  TOVTPropertyBarPanel* InsertPanel(TOVTDockFrame* frame, bool closed, TOVTPropertyBarDock* target);
  TOVTPropertyBarPanel* InsertPanel(TOVTDockFrame* frame, bool closed, TOVTPropertyBarPanel* target);
  TOVTPropertyBarPanel* InsertPanel(TOVTPropertyBarPanel* panel, bool closed, TOVTPropertyBarDock* target);
  TOVTPropertyBarPanel* InsertPanel(TOVTPropertyBarPanel* panel, bool closed, TOVTPropertyBarPanel* target);
  // Free the panel and answer its frame, detached.
  TOVTDockFrame* DeletePanel(TOVTDockFrame* frame);
  TOVTDockFrame* DeletePanel(TOVTPropertyBarPanel* panel);
  // Every panel: floating docks newest first, the top dock last; each dock's in panel order.
  std::vector<TOVTDockFrame*> DeletePanel();
  // As DeletePanel, but the panels are detached and handed to the caller.
  TOVTPropertyBarPanel* RemovePanel(TOVTDockFrame* frame);
  TOVTPropertyBarPanel* RemovePanel(TOVTPropertyBarPanel* panel);
  std::vector<TOVTPropertyBarPanel*> RemovePanel();

  TOVTPropertyBarPanel* GetPanel(const TOVTDockFrame* frame) const;
  // Case-sensitive.
  TOVTPropertyBarPanel* GetPanel(const QString& id) const;
  TOVTPropertyBarPanel* GetPanel(QPoint screen) const;
  void ShowPanel(TOVTPropertyBarPanel* panel);
  void ShowPanel(TOVTPropertyBarDock* dock);
  void ClosePanel(TOVTPropertyBarPanel* panel);
  void ClosePanel(TOVTPropertyBarDock* dock);

  TOVTDockFrame* QuickAccess() const { return FQuickAccess; }
  // The previous frame is detached, never freed: the palette registry owns it.
  void SetQuickAccess(TOVTDockFrame* frame);
  bool AutoHideQuickAccess() const { return FAutoHideQuickAccess; }
  void SetAutoHideQuickAccess(bool value) { FAutoHideQuickAccess = value; }
  std::vector<TOVTPropertyBarDockWindow*> WindowList() const;

  TOVTPropertyBarDragDropObject* DragDropObject() const { return FDragDropObject.get(); }
  TOVTPropertyBarReleaseTimer* ReleaseTimer() const { return FReleaseTimer.get(); }

  // Used by docks and adapters.
  void AppendAdapter(std::unique_ptr<TOVTPropertyBarDockAdapter> adapter);
  // Takes the adapter out of the list; none when it is not there.
  std::unique_ptr<TOVTPropertyBarDockAdapter> TakeAdapter(TOVTPropertyBarDockAdapter* adapter);
  bool OwnsDock(const TOVTPropertyBarDock* dock) const;
  void ReleaseDock(TOVTPropertyBarDock* dock);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  TOVTPropertyBarPanel* CreatePanel(TOVTDockFrame* frame);
  // A copy: releasing an emptied dock changes the adapter list.
  std::vector<TOVTPropertyBarDock*> DocksNewestFirst() const;
  int ContentHeight() const;
  void UpdateHeight();

  std::vector<std::unique_ptr<TOVTPropertyBarDockAdapter>> FDockAdapter;
  QPointer<TOVTDockFrame> FQuickAccess;
  bool FAutoHideQuickAccess = true;
  std::unique_ptr<TOVTPropertyBarDragDropObject> FDragDropObject;
  std::unique_ptr<TOVTPropertyBarReleaseTimer> FReleaseTimer;
  bool FDestroying = false;
};

class TOVTPropertyBarArea : public TOVTCustomPropertyBarArea {
  Q_OBJECT

public:
  using TOVTCustomPropertyBarArea::TOVTCustomPropertyBarArea;
};
