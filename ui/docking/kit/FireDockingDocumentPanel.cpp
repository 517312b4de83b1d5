/*
 * Decides where documents and palettes may be dropped, and keeps a document tab group showing at
 * most its active panel. A document layout is a split that holds such groups; a group gives its
 * active panel the full area and the others an empty rectangle, which a document panel takes as
 * the order to hide. The drop checks count the documents and control panels in the dragged tree
 * and weigh them against the target area and the group's place in its split. Cloning copies
 * layouts and groups, while the panels themselves are shared and only entered in the clone map.
 */
#include "ui/docking/kit/FireDockingDocumentPanel.h"

#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireDockingWindow.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <QResizeEvent>

namespace {

bool IsDockSide(TFireDockPanelArea area) {
  return area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea ||
         area == TFireDockPanelArea::TopDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
}

// A null panel counts as holding nothing, so the drop checks below need no null test of their own
// before counting.
size_t CountOf(TFireDockPanelBase* panel, const QString& className) {
  return panel != nullptr ? panel->FindPanels(className).size() : 0;
}

void PaintGrey(QWidget* widget, int level) {
  TFirePainter painter(widget);
  painter.FillRect(painter.ToPixelRect(QRectF(0, 0, widget->width(), widget->height())), qRgba(level, level, level, 255));
}

} // namespace

QString FireDockDocumentTabbedLayoutClass() { return QStringLiteral("TFireDockDocumentTabbedLayoutPanel"); }

// TFireDockDocumentLayoutPanel
// ====================================================================================

TFireDockDocumentLayoutPanel::TFireDockDocumentLayoutPanel(TFireDockPanelManagerBase* manager)
    : TFireDockSplitLayoutPanel(manager) {}

// The qualified call bypasses virtual dispatch. A plain IsEmpty() would reach the override below,
// which calls back here without end.
bool TFireDockDocumentLayoutPanel::IsSplitEmpty() const { return TFireDockLayoutPanel::IsEmpty(); }

// In a floating window the whole window is searched, so a palette beside this layout keeps it from
// being empty. In the host its own children do not matter: with no document open it still counts
// as filled while the central panel is visible. Without a manager it is not empty.
bool TFireDockDocumentLayoutPanel::IsEmpty() const {
  const TFireDockWindowBase* window = TopDockWindow();
  if (window != nullptr && window->IsFloating()) {
    TFireDockPanelBase* root = window->RootPanel();
    return root != nullptr && IsSplitEmpty() && CountOf(root, FireDockControlPanelClass()) == 0;
  }
  return FManager != nullptr && !FManager->CentralPanelVisible();
}

TFireDockDocumentTabbedLayoutPanel* TFireDockDocumentLayoutPanel::GetActivTabbedLayout() const {
  const auto* manager = qobject_cast<const TFireDockPanelManager*>(FManager);
  const TFireDockControlPanel* active = manager != nullptr ? manager->GetActiveDockPanel() : nullptr;
  TFireDockDocumentTabbedLayoutPanel* first = nullptr;
  for (TFireDockPanelBase* child : FChildPanelList) {
    auto* group = qobject_cast<TFireDockDocumentTabbedLayoutPanel*>(child);
    if (group == nullptr) {
      continue;
    }
    // The active panel must be a document and sit directly in this group. If it is a palette, or a
    // document elsewhere, the loop runs on and the first group found is returned.
    if (active != nullptr && qobject_cast<const TFireDockDocumentPanel*>(active) != nullptr &&
        active->GetParentPanel() == group) {
      return group;
    }
    first = first != nullptr ? first : group;
  }
  return first;
}

bool TFireDockDocumentLayoutPanel::CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) {
  if (!TFireDockSplitLayoutPanel::CanDock(area, dragPanel, center)) {
    return false;
  }
  if (!GetAllowedAreas(dragPanel, FireDockDocumentPanelClass()).Contains(area)) {
    return false;
  }
  // Palettes without documents may go to any area that passed the checks above. A mix of both, or
  // a tree with neither, is accepted inside only. Documents without control panels counted beside
  // them are refused. So one palette and one document together can be dropped inside, but not on
  // the left.
  const size_t c = CountOf(dragPanel, FireDockControlPanelClass());
  const size_t d = CountOf(dragPanel, FireDockDocumentPanelClass());
  const bool inside = area == TFireDockPanelArea::InsideDockPanelArea;
  if ((d > 0 && c > 0 && inside) || (d == 0 && c == 0 && inside)) {
    return true;
  }
  return d > 0 ? false : c > 0;
}

TFireDockPanelBase* TFireDockDocumentLayoutPanel::Clone(TFireDockPanelMap* panelMap) {
  auto* copy = new TFireDockDocumentLayoutPanel(FManager);
  copy->Assign(this, panelMap);
  return copy;
}

// A source of another type leaves this layout unchanged.
void TFireDockDocumentLayoutPanel::Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) {
  const auto* layout = qobject_cast<const TFireDockDocumentLayoutPanel*>(source);
  if (layout == nullptr) {
    return;
  }
  SetHorizontal(layout->IsHorizontal());
  const TFireDockPanelArray children = layout->ChildPanelList();
  for (TFireDockPanelBase* child : children) {
    // The central control is never copied. Empty children are left out only when there is no map;
    // with a map they are cloned too, so the copy keeps their place.
    if (qobject_cast<TFireDockCentralControl*>(child) != nullptr || (panelMap == nullptr && child->IsEmpty())) {
      continue;
    }
    // Control panels return null here, having entered themselves in the map, so just the cloned
    // layouts and groups get this layout as parent.
    if (TFireDockPanelBase* clone = child->Clone(panelMap)) {
      clone->SetParentPanel(this);
    }
  }
  SetDockSize(layout->DockSize());
  // The qualified call goes straight to the base version, past any override in the split classes.
  TFireDockPanelBase::SetGeometry(layout->GetGeometry());
}

void TFireDockDocumentLayoutPanel::paintEvent(QPaintEvent*) { PaintGrey(this, 128); }

// TFireDockDocumentPanel
// ====================================================================================

TFireDockDocumentPanel::TFireDockDocumentPanel(TFireDockPanelManagerBase* manager, const QString& caption)
    : TFireDockControlPanel(manager, caption) {
  // Keeps the stored areas equal to what the override below reports; that override ignores the
  // stored value, so a later SetAllowedAreas has no effect on drops.
  SetAllowedAreas({TFireDockPanelArea::InsideDockPanelArea});
}

TFireDockPanelAreas TFireDockDocumentPanel::GetAllowedAreas() const { return {TFireDockPanelArea::InsideDockPanelArea}; }

void TFireDockDocumentPanel::SetGeometry(const QRectF& rect) {
  TFireDockControlPanel::SetGeometry(rect);
  // Runs after the layout is placed, so the panel appears already arranged. A rectangle with no
  // width or no height, such as 300 by 0, hides it; the tab group relies on this for its inactive
  // tabs.
  setVisible(!rect.isEmpty());
}

void TFireDockDocumentPanel::resizeEvent(QResizeEvent* event) {
  TFireDockControlPanel::resizeEvent(event);
  SetDockSize({float(width()), float(height())});
}

// TFireDockDocumentTabbedLayoutPanel
// ====================================================================================

TFireDockDocumentTabbedLayoutPanel::TFireDockDocumentTabbedLayoutPanel(TFireDockPanelManagerBase* manager)
    : TFireDockTabbedLayoutPanel(manager) {
  // Done in this constructor because a virtual call made from the base constructor would not reach
  // this class's CreateTabBar.
  RecreateTabBar(TFireDockTabPosition::TopTabPosition);
}

TFireDockTabBar* TFireDockDocumentTabbedLayoutPanel::CreateTabBar() { return new TFireDockDocumentTabBar(FManager); }

void TFireDockDocumentTabbedLayoutPanel::UpdateTabBar() {
  TFireDockTabBar* bar = PanelTabBar();
  // Tests for a bar that was hidden explicitly, so the bar of a group not yet on screen is still
  // placed. With an empty group the bar keeps its old bounds.
  if (bar == nullptr || bar->isHidden() || FGeometry.width() <= 0 || FGeometry.height() <= 0) {
    return;
  }
  bar->SetBounds(QRect(0, 0, int(FGeometry.width()), int(TFireDockTabBar::DefaultHeight)));
}

void TFireDockDocumentTabbedLayoutPanel::SetChildrenGeometry(const QRectF& rect) {
  for (TFireDockPanelBase* child : FChildPanelList) {
    auto* panel = qobject_cast<TFireDockControlPanel*>(child);
    if (panel == nullptr) {
      continue;
    }
    // Asking for the bar builds it if it is still due. Left for later, showEvent would make one
    // and it would appear visible. Hiding it does not change TitleHeight, so the content still
    // starts that far down from the top, where the tab strip lies.
    panel->GetTitleBar()->setVisible(false);
    // Only the size of the given rectangle is used, since the panel is placed from the group's own
    // corner: (10, 20) with 300 by 200 becomes (0, 0) with 300 by 200.
    panel->SetGeometry(panel == ActivePanel() ? QRectF(QPointF(0, 0), rect.size()) : QRectF());
  }
}

bool TFireDockDocumentTabbedLayoutPanel::CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) {
  const size_t documents = CountOf(dragPanel, FireDockDocumentPanelClass());
  const bool inside = area == TFireDockPanelArea::InsideDockPanelArea;
  // The answer wherever the normal rules do not apply or refuse: a tree with at least one document
  // is still taken when dropped inside or as a centre drop.
  const bool fallback = (inside || center) && documents > 0;
  const bool noDocument = documents == 0;
  // A centre drop skips the base class's check altogether; other drops must pass it or rely on the
  // fallback.
  if (!center && !TFireDockTabbedLayoutPanel::CanDock(area, dragPanel, center)) {
    return fallback;
  }
  if (inside) {
    return true;
  }
  if (!IsDockSide(area)) {
    return fallback;
  }
  const auto* parent = qobject_cast<TFireDockSplitLayoutPanel*>(FParentPanel);
  if (parent == nullptr) {
    return fallback;
  }
  const bool vertical = area == TFireDockPanelArea::TopDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
  if (center) {
    // With one group or none in the split, a centre drop may use any side. With more, it must
    // follow the split's direction: left or right in a horizontal split, top or bottom in a
    // vertical one.
    const size_t groups = CountOf(const_cast<TFireDockSplitLayoutPanel*>(parent), QStringLiteral("TFireDockTabbedLayoutPanel"));
    if (groups <= 1) {
      return true;
    }
    return parent->IsHorizontal() ? !vertical : vertical;
  }
  const TFireDockPanelArray groups =
      const_cast<TFireDockSplitLayoutPanel*>(parent)->FindPanels(FireDockDocumentTabbedLayoutClass());
  const int position = IndexOfPanel(groups, this);
  if (position == -1) {
    return noDocument;
  }
  const int last = int(groups.size()) - 1;
  // Along the split's direction only the outer ends accept a drop. With three groups side by side,
  // left works on position 0 and right on position 2, while the middle one refuses both; top and
  // bottom are accepted on all three. A vertical split works the same way with the directions
  // swapped.
  if (parent->IsHorizontal()) {
    if (area == TFireDockPanelArea::LeftDockPanelArea) {
      return position == 0;
    }
    return area == TFireDockPanelArea::RightDockPanelArea ? position == last : true;
  }
  if (area == TFireDockPanelArea::TopDockPanelArea) {
    return position == 0;
  }
  return area == TFireDockPanelArea::BottomDockPanelArea ? position == last : true;
}

TFireDockPanelBase* TFireDockDocumentTabbedLayoutPanel::Clone(TFireDockPanelMap* panelMap) {
  auto* copy = new TFireDockDocumentTabbedLayoutPanel(FManager);
  copy->Assign(this, panelMap);
  return copy;
}
