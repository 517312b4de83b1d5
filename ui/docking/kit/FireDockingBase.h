#pragma once
// The docking kit's shared vocabulary (areas, tab positions, features, size limits) and the
// abstract classes every panel, manager, window and layout engine of the kit derives from.
// Panels form a tree that the widget tree mirrors: a panel's parent widget is its parent panel.
// The manager owns every panel it made; a layout panel never owns its children.

#include "engine/base/ZTK.EnumSet.h"
#include "ui/docking/kit/FireGraphics.Form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

enum class TFireDockTabPosition : uint8_t {
  NoneTabPosition = 0, LeftTabPosition = 1, RightTabPosition = 2, TopTabPosition = 3, BottomTabPosition = 4
};

enum class TFireDockPanelArea : uint8_t {
  LeftDockPanelArea = 0, RightDockPanelArea = 1, TopDockPanelArea = 2, BottomDockPanelArea = 3, InsideDockPanelArea = 4
};
using TFireDockPanelAreas = TZTKEnumSet<TFireDockPanelArea>;

enum class TFireDockInsideDockArea : uint8_t {
  VerticalDockPanelArea = 0, HorizontalDockPanelArea = 1, VerticalCentralPanelArea = 2, HorizontalCentralPanelArea = 3
};
using TFireDockInsideDockAreas = TZTKEnumSet<TFireDockInsideDockArea>;

enum class TFireDockPanelFeature : uint8_t {
  DockPanelClosable = 0, DockPanelAutoHide = 1, DockPanelFloatable = 2, DockPaneNoCaption = 3,
  DockPanelMenuButton = 4, DockPanelDockable = 5, DockPanelFloatableByTabDoubleClick = 6,
  DockPanelFloatableByCaptionDoubleClick = 7, DockPanelHoverShow = 8, DockPanelAlwaysShowTabs = 9,
  DockPanelTabsOnTop = 10, DockPanelTabsMenuButton = 11, DockPanelForceFloatCaption = 12
};
using TFireDockPanelFeatures = TZTKEnumSet<TFireDockPanelFeature>;

// A size in single precision, as the kit's layouts store and compute them.
struct TFireSizeF {
  float Width = 0;
  float Height = 0;

  friend bool operator==(TFireSizeF, TFireSizeF) = default;
  // The component along the split axis: width when horizontal.
  float Get(bool horizontal) const { return horizontal ? Width : Height; }
  void Set(bool horizontal, float value) { (horizontal ? Width : Height) = value; }
};

struct TFireDockMinMaxSize {
  TFireSizeF MinSize;
  TFireSizeF MaxSize;

  static TFireDockMinMaxSize Empty() { return {}; }
  float GetMinSize(bool horizontal) const { return MinSize.Get(horizontal); }
  void SetMinSize(bool horizontal, float size) { MinSize.Set(horizontal, size); }
  float GetMaxSize(bool horizontal) const { return MaxSize.Get(horizontal); }
  void SetMaxSize(bool horizontal, float size) { MaxSize.Set(horizontal, size); }
};

// The largest size any panel accepts.
constexpr float FireDockMaxSize = 100000;
// The preferred size of a new panel, before scaling.
constexpr float FireDockDefaultSize = 150;

class TFireDockPanelBase;
class TFireDockLayoutPanelBase;
class TFireDockLayoutEngineBase;
class TFireDockWindowBase;
class TFireThemeManager;
class IDockDragSource;

using TFireDockPanelArray = std::vector<TFireDockPanelBase*>;
// Source panel to its copy, filled while a whole tree is copied.
using TFireDockPanelMap = QHash<const TFireDockPanelBase*, TFireDockPanelBase*>;

// What panels, tab bars and splitters ask of their docking manager.
class TFireDockPanelManagerBase : public QObject {
  Q_OBJECT

public:
  explicit TFireDockPanelManagerBase(QObject* parent = nullptr) : QObject(parent) {}
  // Frees every panel it still owns.
  ~TFireDockPanelManagerBase() override;

  // The engine panels register with: the working copy while a layout is built, else the engine.
  virtual TFireDockLayoutEngineBase* CurrentLayoutEngine() const = 0;
  // The root layout panel of the host window.
  virtual TFireDockLayoutPanelBase* GetLayoutPanel() const = 0;
  virtual bool IsLayoutLocked() const = 0;
  virtual bool CentralPanelVisible() const = 0;
  virtual TFireSizeF MinClientSize() const = 0;
  // Batches tree changes; the end of the outermost batch lays the tree out again.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // Device pixels per logical unit of the host window's layout control.
  virtual double ControlScale() const = 0;

  // What panels, tab groups and title bars ask of a full manager; a manager that lacks an
  // operation does nothing and answers with its default.
  // Features a new control panel starts with, and the ceiling of every panel's features.
  virtual TFireDockPanelFeatures GetDefaultFeatures() const;
  virtual void ShowDockPanel(TFireDockPanelBase* panel, bool setFocus);
  virtual void CloseDockPanel(TFireDockPanelBase* panel);
  virtual void SetDockPanelFloat(TFireDockPanelBase* panel, bool floating);
  virtual void SetDockPanelAutoHide(TFireDockPanelBase* panel, bool autoHide);
  // Collapses the shown auto-hidden panel of every side.
  virtual void CloseAutoHidePanels(bool animated);
  // Sends a panel or a group between its docked and floating places.
  virtual void ToggleDockPanelFloat(TFireDockPanelBase* panel);
  virtual void SetActiveDockPanel(TFireDockPanelBase* panel, bool active);
  virtual void NotifyFocusChanged();
  // The side of the central panel the panel lies on.
  virtual TFireDockPanelArea GetDockPanelArea(TFireDockPanelBase* panel) const;
  // Whether a tab group's close button closes every panel of the group.
  virtual bool CloseGroupOnButtonClick() const;
  // Whether a hidden group's restore button restores the whole group.
  virtual bool HideGroupOnButtonClick() const;
  // The object that drags panels to a new place; none while dragging is not available.
  virtual IDockDragSource* GetDragDropObject() const;
  // The theme of the kit's icons; none for the built-in look.
  virtual TFireThemeManager* Theme() const;

  // The panels the manager owns, oldest first.
  const std::vector<TFireDockPanelBase*>& OwnedPanels() const { return FPanels; }

private:
  friend class TFireDockPanelBase;
  std::vector<TFireDockPanelBase*> FPanels;
};

// One complete layout of a manager; every panel made while it is current registers with it.
class TFireDockLayoutEngineBase : public QObject {
  Q_OBJECT

public:
  virtual void AddDockPanelToList(TFireDockPanelBase* panel) = 0;
  virtual void RemoveDockPanelFromList(TFireDockPanelBase* panel) = 0;
  virtual void SetLayoutDirty() = 0;
  virtual TFireDockPanelBase* GetCentralPanel() const = 0;
};

// A floating or auto-hide window whose root is a panel.
class TFireDockWindowBase {
public:
  virtual ~TFireDockWindowBase() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void DoRaise() = 0;
  virtual bool IsVisible() const = 0;
  // What a floating window does when its tree changes; other windows ignore it.
  virtual void UpdatePanel(bool activateChanged);
  virtual void ChildLayoutChanged();
  // Called when its root split layout goes away: a floating window closes when it must.
  virtual void CheckToFinalize();
  // A floating window (not an auto-hide one).
  virtual bool IsFloating() const;
  // The window's own title bar while it shows one, else none.
  virtual QWidget* VisibleTitleBar() const;
  // The window's root layout panel.
  virtual TFireDockPanelBase* RootPanel() const;
  // Refreshes the window's title after its active tab changed.
  virtual void UpdateTitleBar();
};

class TFireDockPanelBase : public QWidget {
  Q_OBJECT

public:
  explicit TFireDockPanelBase(TFireDockPanelManagerBase* manager);
  ~TFireDockPanelBase() override;

  virtual void ChildPanelAdded(TFireDockPanelBase* panel);
  virtual void ChildPanelRemoved(TFireDockPanelBase* panel);
  // Every panel of the subtree whose class name is exactly className, parents first.
  virtual TFireDockPanelArray FindPanels(const QString& className);
  virtual void FocusChanged();
  virtual void ChildLayoutChanged();
  virtual void ParentLayoutChanged();
  virtual TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap);
  virtual void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap);
  virtual bool IsEmpty() const;
  virtual bool IsAutoHide() const;
  // -1 when panel is not in the subtree; callers test against -1 only.
  virtual int ContainsPanel(const TFireDockPanelBase* panel) const;
  // The one way to move a panel in the tree; none detaches it.
  virtual void SetParentPanel(TFireDockPanelBase* panel);
  virtual void GetMinMaxData(TFireDockMinMaxSize& minMax) const;
  // Asks the owner of the tree to refresh titles and activation; climbs to the root.
  virtual void UpdatePanel(bool activateChanged);
  // Parent coordinates; applied to the widget with each edge rounded.
  virtual void SetGeometry(const QRectF& rect);

  QSize sizeHint() const override;

  QString GetID() const { return FID; }
  void SetID(const QString& id) { FID = id; }
  TFireDockPanelBase* GetParentPanel() const { return FParentPanel; }
  QRectF GetGeometry() const { return FGeometry; }
  // In physical screen pixels.
  QRect ScreenRect() const;
  TFireDockPanelManagerBase* DockManager() const { return FManager; }
  TFireDockWindowBase* DockWindow() const { return FDockWindow; }
  // Set and cleared by the window that adopts the panel as its root.
  void SetDockWindow(TFireDockWindowBase* window) { FDockWindow = window; }
  TFireDockWindowBase* TopDockWindow() const;
  // The panel's own class name, unqualified.
  QString ClassName() const;

  TFireSizeF DockSize() const { return FDockSize; }
  void SetDockSize(TFireSizeF size) { FDockSize = size; }
  float Length() const { return FLength; }
  void SetLength(float length) { FLength = length; }

protected:
  TFireDockPanelManagerBase* FManager;
  TFireDockPanelBase* FParentPanel = nullptr;
  TFireDockWindowBase* FDockWindow = nullptr;
  TFireSizeF FDockSize;
  float FLength = 0;
  QString FID;
  QRectF FGeometry;

private:
  // The engine the panel registered with; it leaves that one, whichever is current then.
  QPointer<TFireDockLayoutEngineBase> FJoinedEngine;
  mutable QString FClassName;
};

// A panel that holds panels.
class TFireDockLayoutPanelBase : public TFireDockPanelBase {
  Q_OBJECT

public:
  using TFireDockPanelBase::TFireDockPanelBase;
};

// The base of the kit's windows.
class TFireForm : public TFireCustomForm {
  Q_OBJECT

public:
  using TFireCustomForm::TFireCustomForm;
};

// Any control's rectangle in physical screen pixels; (0, 0, 0, 0) for none.
QRect FireScreenRect(const QWidget* control);
QSizeF TransposeSize(QSizeF size);
QRectF TransposeRect(const QRectF& rect);
int IndexOfPanel(const TFireDockPanelArray& panels, const TFireDockPanelBase* panel);
