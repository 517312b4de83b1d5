#pragma once
// The strip of one side of the host window that holds auto-hidden panels: a tab bar with one
// tab per hidden panel, and the auto-hide layout that slides the chosen panel out beside the
// strip. Left and right strips run the full height; top and bottom strips run between them.

#include "ui/docking/kit/FireDockingAutoHideLayout.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <memory>

class TFireDockAutoHideWindow : public TFireDockCustomWindow, public IFireDockAutoHideSite {
public:
  // side is LeftDockPanelArea to BottomDockPanelArea; the tabs face the centre.
  TFireDockAutoHideWindow(TFireDockPanelManager* manager, TFireDockPanelArea side);
  ~TFireDockAutoHideWindow() override;
  TFireDockAutoHideWindow(const TFireDockAutoHideWindow&) = delete;
  TFireDockAutoHideWindow& operator=(const TFireDockAutoHideWindow&) = delete;

  // The strip and the auto-hide layout go onto the manager's root layout.
  void UpdateDockSite();
  void SetLayoutPanel(TFireDockLayoutPanel* panel) override;
  TFireDockAutoHideLayoutPanel* GetAutoHidePanel() const { return FAutoHidePanel; }
  TFireDockAutoHideTabBar* TabBar() const { return FTabBar; }
  QWidget* Strip() const { return FLayout.get(); }
  QRectF BarRect() const { return FBarRect; }

  // Takes the strip from rect (the root layout's coordinates) and answers what is left; a
  // window without hidden panels hides and takes nothing.
  QRectF SetGeometryEx(const QRectF& rect);
  // After every strip is placed: the tabs, clear of the corner squares, and the open panel.
  void UpdateGeometryEx();
  // Puts the panels into the hidden group that came from the same docked place; false when
  // there is none.
  bool FindTabbedPanelToHide(TFireDockPanelBase* panel);
  void CloseActivePanel(bool animated);
  // The strip or the auto-hide layout, or anything inside them.
  bool Contains(const QWidget* control) const;

  // Window base.
  void Show() override;
  void Hide() override;
  void DoRaise() override;
  bool IsVisible() const override;

  // Auto-hide site.
  TFireDockPanelArea Side() const override { return FDockArea; }
  void DoRebuildTabs() override;

private:
  // The strip's tab changed, or its selected tab was pressed again.
  void TabChanged();
  // The bar's thickness across the strip.
  float Thickness() const;
  bool IsSideShown(TFireDockPanelArea side) const;

  std::unique_ptr<QWidget> FLayout;
  TFireDockAutoHideTabBar* FTabBar = nullptr;
  QRectF FBarRect;
  QPointer<TFireDockAutoHideLayoutPanel> FAutoHidePanel;
  TFireDockPanelArea FDockArea;
};
