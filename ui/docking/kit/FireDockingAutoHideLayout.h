#pragma once
// The auto-hide layout: the tab groups pinned away to one edge of the host window. At most one
// of their panels is shown at a time; it slides in from the edge over the host's content and
// out again, 100 ms each way, the position following the elapsed time on the kit's clock. A
// 2-unit splitter on the shown panel's inner edge resizes it. The tabs along the edge are an
// auto-hide tab bar whose items re-open the panel when the selected tab is pressed again.

#include "ui/docking/kit/FireDockingSplitter.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"

#include <QDateTime>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class TFireDockAutoHidePanelSplitter;
class TFireDockAutoHideTabBar;

// What an auto-hide layout asks of the window whose root it is.
class IFireDockAutoHideSite {
public:
  virtual ~IFireDockAutoHideSite() = default;
  // LeftDockPanelArea to BottomDockPanelArea.
  virtual TFireDockPanelArea Side() const = 0;
  // Rebuilds the strip's tabs from the layout's groups.
  virtual void DoRebuildTabs() = 0;
};

// A tab of the strip: a press that is not a left press on an unselected tab first tells the
// strip that its tab was chosen, so the panel opens (or closes) again.
class TFireDockPanelAutoHideTabItem : public TFireDockPanelTabItem {
  Q_OBJECT

public:
  explicit TFireDockPanelAutoHideTabItem(TFireDockAutoHideTabBar* tabBar);

  bool TabMouseDown(Qt::MouseButton button, QPointF absolutePos) override;

private:
  TFireDockAutoHideTabBar* FAutoHideTabBar;
};

class TFireDockAutoHideTabBar : public TFireDockTabBar {
  Q_OBJECT

public:
  explicit TFireDockAutoHideTabBar(TFireDockPanelManagerBase* manager, QWidget* parent = nullptr);

  TFireDockPanelTabItem* CreateTabItem() override;
  // Called when the selected tab changes and when the selected tab is pressed again; none
  // while the tabs are rebuilt.
  void SetOnTabChange(std::function<void()> handler) { FOnTabChange = std::move(handler); }
  const std::function<void()>& OnTabChange() const { return FOnTabChange; }
  void NotifyTabChange();

private:
  std::function<void()> FOnTabChange;
};

class TFireDockAutoHideLayoutPanel : public TFireDockLayoutPanel,
                                     public IFireDockAutoHideLayout,
                                     public IFireDockAutoHideShow {
  Q_OBJECT

public:
  struct TAnimation {
    // The shown panel's place when in, in the layout's parent coordinates.
    QRectF Rect;
    bool OpenPanel = true;
    QDateTime Time;
    int32_t Duration = 100;
  };
  static constexpr int32_t SlideDuration = 100;
  // One frame of the slide; the position comes from the elapsed time, not from the ticks.
  static constexpr int TickInterval = 16;

  explicit TFireDockAutoHideLayoutPanel(TFireDockPanelManagerBase* manager);
  ~TFireDockAutoHideLayoutPanel() override;

  TFireDockControlPanel* ActivePanel() const { return FActivePanel; }
  // Closes the panels shown on every side at once, then slides this one in with the focus.
  void ShowActivePanel(TFireDockControlPanel* panel, bool focus) override;
  // Slides the shown panel out, or hides it at once.
  void CloseActivePanel(bool animated);
  // While a slide runs it keeps its elapsed time and only changes its target.
  void SetGeometryAnimated(const QRectF& rect);
  bool HasAnimatoin() const { return FAnimation != nullptr; }
  const TAnimation* Animation() const { return FAnimation.get(); }
  // One step of the slide from the elapsed time; the timer calls it.
  void AnimationStep();
  const QTimer& AnimationTimer() const { return FAnimationTimer; }
  TFireDockAutoHidePanelSplitter* Splitter() const { return FSplitter.get(); }

  // Auto-hide layout rules.
  TFireDockPanelArea GetDockArea() const override;
  TFireDockPanelBase* ShownPanel() const override;
  void CalcMinMaxInfo(TFireDockMinMaxSize& minMax, bool hasSplitter) const override;

  Kind GetLayoutType() const override { return Kind::AutoHide; }
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) override;
  void ChildPanelAdded(TFireDockPanelBase* panel) override;
  void ChildPanelRemoved(TFireDockPanelBase* panel) override;
  void ChildLayoutChanged() override;
  void SetGeometry(const QRectF& rect) override;

private:
  void StartAnimation(bool open);
  void StopAnimation();
  IFireDockAutoHideSite* Site() const;

  QPointer<TFireDockControlPanel> FActivePanel;
  QTimer FAnimationTimer;
  std::unique_ptr<TAnimation> FAnimation;
  std::unique_ptr<TFireDockAutoHidePanelSplitter> FSplitter;
};
