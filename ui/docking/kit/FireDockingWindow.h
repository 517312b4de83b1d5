#pragma once
// Floating windows of the docking kit: a frameless tool window, above the main window only,
// holding a title bar and a root split of tab groups; and the timer that frees the forms of
// destroyed floating windows a while later, so that nothing still running on a form (a drag, a
// move loop, a pending event) outlives it.

#include "ui/docking/kit/FireDockingBase.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class TFireDockPanelManager;
class TFireDockLayoutPanel;
class TFireDockLayoutEngine;
class TFireDockWindow;

// A window whose root is a layout panel.
class TFireDockCustomWindow : public TFireDockWindowBase {
public:
  explicit TFireDockCustomWindow(TFireDockPanelManager* manager);

  TFireDockLayoutPanel* GetLayoutPanel() const { return FRootPanel; }
  // The old root loses its window and its parent control; the new one is detached from any
  // parent panel and takes this window. Both changes make the current engine dirty.
  virtual void SetLayoutPanel(TFireDockLayoutPanel* panel);
  TFireDockPanelBase* RootPanel() const override;
  TFireDockPanelManager* DockManager() const { return FManager; }

protected:
  TFireDockPanelManager* FManager;
  QPointer<TFireDockLayoutPanel> FRootPanel;
};

// The title bar on top, the root panel below.
class TFireDockWindowLayout : public QWidget {
  Q_OBJECT

public:
  explicit TFireDockWindowLayout(QWidget* parent);

  QWidget* GetTitleBar() const { return FTitleBar; }
  void SetTitleBar(TFireDockTitleBar* titleBar);
  QWidget* GetCentralControl() const { return FCentralControl; }
  // The old central control is unparented, the new one parented to the layout.
  void SetCentralControl(QWidget* control);
  QRectF TitleRect() const { return FTitleRect; }
  // Title bar across the top at its default height while shown, central control below.
  void UpdateLayout();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QPointer<TFireDockTitleBar> FTitleBar;
  QPointer<QWidget> FCentralControl;
  QRectF FTitleRect;
};

class TFireDockWindowForm : public TFireForm {
  Q_OBJECT

public:
  // A tool window of the main window (transientParent), frameless and resizable by its edges.
  TFireDockWindowForm(TFireDockWindow* window, QWidget* transientParent);

  // None once the window is gone.
  TFireDockWindow* DockWindow() const { return FDockWindow; }
  void ForgetDockWindow() { FDockWindow = nullptr; }
  // The limits from the tab groups of the root (side by side across the root's children,
  // stacked within each), plus padding and the window's title bar while it shows.
  void UpdateSizeConstraints();
  // The limits, then the size brought into them.
  void ApplySizeConstraints();

protected:
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  TFireDockWindow* FDockWindow;
};

class TFireDockWindow : public TFireDockCustomWindow {
public:
  // Title bar height of a floating window, in logical units.
  static constexpr float TitleHeight = 16;

  // Registers with the current engine; the form is a tool window of the manager's main window.
  explicit TFireDockWindow(TFireDockPanelManager* manager);
  // Leaves the engine's list; the form is hidden and freed by the free-form timer later.
  ~TFireDockWindow() override;
  TFireDockWindow(const TFireDockWindow&) = delete;
  TFireDockWindow& operator=(const TFireDockWindow&) = delete;

  // The root becomes a new horizontal split holding panel; a control panel is wrapped in a tab
  // group of its own.
  void InitWindow(TFireDockPanelBase* panel);
  // Hides the window; a root without children is dropped.
  void FinitWindow();
  void SetLayoutPanel(TFireDockLayoutPanel* panel) override;
  // A non-empty rectangle (device pixels) becomes the window's place; then it is shown.
  void ShowOnScreen(const QRect& rect);
  void UpdateGeometry();
  // The active tab of the window's one tab group; none with any other number of groups.
  TFireDockControlPanel* SelectedPanel() const;
  // Closes every closable panel of the window.
  void CloseDockPanel();
  void SetTitle(const QString& title);
  QString Title() const;
  TFireDockWindowForm* GetForm() const { return FForm; }
  TFireDockTitleBar* TitleBar() const { return FTitleBar; }
  QRect ScreenGeometry() const;
  void SetScreenGeometry(const QRect& rect);
  // The engine it registered with.
  TFireDockLayoutEngine* Engine() const;

  // Window base.
  void Show() override;
  void Hide() override;
  void DoRaise() override;
  bool IsVisible() const override;
  // Group titles only with several groups; the window's title and title bar follow.
  void UpdatePanel(bool activateChanged) override;
  void ChildLayoutChanged() override;
  // Hides a window left with nothing to show; the engine then frees it when it has no root.
  void CheckToFinalize() override;
  bool IsFloating() const override { return true; }
  QWidget* VisibleTitleBar() const override;
  void UpdateTitleBar() override;

private:
  QPointer<TFireDockWindowForm> FForm;
  QPointer<TFireDockWindowLayout> FLayout;
  QPointer<TFireDockTitleBar> FTitleBar;
  QPointer<TFireDockLayoutEngine> FEngine;
};

// Frees released forms once two seconds passed since the last release. The clock (milliseconds)
// can be replaced, and FreeForms called directly, to test without waiting.
class TFireDockFreeFormTimer : public QObject {
  Q_OBJECT

public:
  static constexpr int64_t DelayMs = 2000;
  using TClock = std::function<int64_t()>;

  explicit TFireDockFreeFormTimer(QObject* owner = nullptr);
  // Frees the forms still waiting.
  ~TFireDockFreeFormTimer() override;

  // The process's timer, made with the application.
  static TFireDockFreeFormTimer& Instance();

  void SetClock(TClock clock);
  // Takes the form (the variable becomes none) and restarts the count.
  void ReleaseForm(QWidget*& form);
  // Frees every waiting form when the delay passed since the last release; skips a round when
  // the list is busy.
  void FreeForms();
  size_t PendingCount() const;

private:
  mutable std::mutex FLock;
  std::vector<QPointer<QWidget>> FForms;
  QTimer FTimer;
  TClock FClock;
  int64_t FLastRelease = 0;
};
