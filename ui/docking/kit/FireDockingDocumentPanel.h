#pragma once
// Document panels: control panels that dock only inside a document layout, a split reserved for
// them, in document tab groups whose tabs are always shown on top and whose shown panel takes
// the whole group, tab strip included. The rules below decide which drops they accept.

#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"

class TFireDockDocumentTabbedLayoutPanel;

QString FireDockDocumentTabbedLayoutClass();

class TFireDockDocumentLayoutPanel : public TFireDockSplitLayoutPanel {
  Q_OBJECT

public:
  explicit TFireDockDocumentLayoutPanel(TFireDockPanelManagerBase* manager);

  TFireDockTabPosition GetTabPosition() const { return FTabPosition; }
  // Every child empty, as any layout.
  bool IsSplitEmpty() const;
  // The document tab group among its children that holds the manager's active document panel,
  // else its first document tab group; none without one.
  TFireDockDocumentTabbedLayoutPanel* GetActivTabbedLayout() const;

  Kind GetLayoutType() const override { return Kind::Document; }
  // In a floating window: empty when it and the window hold no palette and no document; in the
  // host: empty while the manager hides the central panel.
  bool IsEmpty() const override;
  bool CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) override;
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TFireDockTabPosition FTabPosition = TFireDockTabPosition::TopTabPosition;
};

class TFireDockDocumentPanel : public TFireDockControlPanel {
  Q_OBJECT

public:
  explicit TFireDockDocumentPanel(TFireDockPanelManagerBase* manager, const QString& caption = QString());

  // Inside a document layout only, whatever was set.
  TFireDockPanelAreas GetAllowedAreas() const override;
  // Shown exactly while its rectangle is not empty.
  void SetGeometry(const QRectF& rect) override;

protected:
  // Its size becomes its preferred size.
  void resizeEvent(QResizeEvent* event) override;
};

class TFireDockDocumentTabBar : public TFireDockPanelTabBar {
  Q_OBJECT

public:
  using TFireDockPanelTabBar::TFireDockPanelTabBar;
};

class TFireDockDocumentTabbedLayoutPanel : public TFireDockTabbedLayoutPanel {
  Q_OBJECT

public:
  explicit TFireDockDocumentTabbedLayoutPanel(TFireDockPanelManagerBase* manager);

  bool IsTitleVisible() const override { return false; }
  bool IsTabsVisible() const override { return true; }
  TFireDockTabBar* CreateTabBar() override;
  // The tab strip across the top at the kit's tab-bar height.
  void UpdateTabBar() override;
  // The shown panel takes the whole group, tab strip included; the others nothing.
  void SetChildrenGeometry(const QRectF& rect) override;
  bool CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) override;
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
};
