/*
 * Arranges the panels of a docking layout tree in rows or columns and decides what may dock where.
 * A split turns the preferred sizes of its non-empty children into lengths along its axis within
 * their limits, then hands each child a rectangle in the split's own coordinates, with a splitter
 * strip between neighbours. Docking previews run the same length calculation without storing
 * preferred sizes, so they agree with a later real layout. Changes of the child list travel up
 * through ChildLayoutChanged, which also rebuilds the splitters. That rebuild is suspended while
 * an arrangement is walking the splitter list.
 */
#include "ui/docking/kit/FireDockingSplitLayout.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/docking/kit/FireDockingSplitter.h"

#include <algorithm>
#include <cmath>

namespace {

// GetAllowedAreas asks the rules about exactly these values, so an area absent from the table is
// reported as not allowed.
constexpr TFireDockPanelArea AllAreas[] = {
    TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::RightDockPanelArea, TFireDockPanelArea::TopDockPanelArea,
    TFireDockPanelArea::BottomDockPanelArea, TFireDockPanelArea::InsideDockPanelArea};

constexpr TFireDockInsideDockArea AllInsideAreas[] = {
    TFireDockInsideDockArea::VerticalDockPanelArea, TFireDockInsideDockArea::HorizontalDockPanelArea,
    TFireDockInsideDockArea::VerticalCentralPanelArea, TFireDockInsideDockArea::HorizontalCentralPanelArea};

// Yields none without a manager, an engine or a central panel, so callers test the result before
// they use it.
TFireDockPanelBase* CentralPanel(const TFireDockPanelManagerBase* manager) {
  const TFireDockLayoutEngineBase* engine = manager != nullptr ? manager->CurrentLayoutEngine() : nullptr;
  return engine != nullptr ? engine->GetCentralPanel() : nullptr;
}

// The control panels among the panels found by class name.
template <class TVisit>
void ForEachControlPanel(TFireDockPanelBase* panel, const QString& className, TVisit&& visit) {
  if (panel == nullptr) {
    return;
  }
  for (TFireDockPanelBase* found : panel->FindPanels(className)) {
    if (auto* rules = dynamic_cast<const IFireDockControlPanelRules*>(found)) {
      // A visitor that returns false ends the walk, which GetDockId uses to stop at the first
      // control panel.
      if (!visit(*rules)) {
        return;
      }
    }
  }
}

// Sets a rectangle's edge along or across the split axis.
void SetFar(QRectF& rect, bool horizontal, double value) {
  if (horizontal) {
    rect.setRight(value);
  } else {
    rect.setBottom(value);
  }
}

// Moves one edge and keeps the opposite one, so the length changes and the rectangle is not
// shifted.
void SetNear(QRectF& rect, bool horizontal, double value) {
  if (horizontal) {
    rect.setLeft(value);
  } else {
    rect.setTop(value);
  }
}

double Near(const QRectF& rect, bool horizontal) { return horizontal ? rect.left() : rect.top(); }
double Far(const QRectF& rect, bool horizontal) { return horizontal ? rect.right() : rect.bottom(); }

// The length of the next panel of an arrangement; updates the running totals.
float NextLength(const TFireDockPanelBase* panel, float& totalLength, float& lengthAvail) {
  // The sign carries the state set by AdjustPanesLength: zero or below is a fixed length stored
  // negated, above zero is a weight in the sharing of the remaining room. Fixed panels leave the
  // totals alone because they were already subtracted when they were fixed.
  const float length = panel->Length();
  if (length <= 0) {
    return -length;
  }
  // Call this once per panel, in order. With 300 available and weights 100 and 300, the first gets
  // 300 * 100 / 400 = 75; the totals drop to 225 and 300, so the second gets 225.
  const float share = totalLength == 0 ? 0.0f : float(double(lengthAvail) * length / totalLength);
  totalLength = float(double(totalLength) - length);
  lengthAvail = float(std::max(0.0, double(lengthAvail) - share));
  return share;
}

} // namespace

QString FireDockControlPanelClass() { return QStringLiteral("TFireDockControlPanel"); }
QString FireDockDocumentPanelClass() { return QStringLiteral("TFireDockDocumentPanel"); }

TFireDockLayoutPanel::TFireDockLayoutPanel(TFireDockPanelManagerBase* manager) : TFireDockLayoutPanelBase(manager) {}

bool TFireDockLayoutPanel::CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool) {
  const QString controlClass = FireDockControlPanelClass();
  // The allowed areas are empty for a null panel or one without control panels, so such a panel is
  // refused here, even by the root.
  if (!GetAllowedAreas(dragPanel, controlClass).Contains(area)) {
    return false;
  }
  if (FManager != nullptr && FManager->GetLayoutPanel() == this) {
    return true;
  }
  // Away from the root, panels dock only beside panels of their own dock group.
  return GetDockId(this, controlClass) == GetDockId(dragPanel, controlClass);
}

bool TFireDockLayoutPanel::IsEmpty() const {
  // A layout without children also counts as empty, since the test holds for an empty list.
  return std::all_of(FChildPanelList.begin(), FChildPanelList.end(),
                     [](const TFireDockPanelBase* child) { return child->IsEmpty(); });
}

// Collects in depth-first order, a layout before its children. An empty layout that itself matches
// the class name ends the search of its branch, whereas an empty one of another class is still
// searched.
TFireDockPanelArray TFireDockLayoutPanel::FindPanels(const QString& className) {
  TFireDockPanelArray found;
  if (ClassName() == className) {
    if (IsEmpty()) {
      return found;
    }
    found.push_back(this);
  }
  for (TFireDockPanelBase* child : FChildPanelList) {
    const TFireDockPanelArray below = child->FindPanels(className);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

// The result is a flag, not an index: 1 when the panel is this layout or lies anywhere below it,
// -1 otherwise.
int TFireDockLayoutPanel::ContainsPanel(const TFireDockPanelBase* panel) const {
  if (panel == this) {
    return 1;
  }
  for (const TFireDockPanelBase* child : FChildPanelList) {
    if (child->ContainsPanel(panel) != -1) {
      return 1;
    }
  }
  return -1;
}

// Passes the news upwards, to the parent and to the floating window if there is one;
// ParentLayoutChanged is the opposite direction.
void TFireDockLayoutPanel::ChildLayoutChanged() {
  if (FParentPanel != nullptr) {
    FParentPanel->ChildLayoutChanged();
  }
  if (FDockWindow != nullptr) {
    FDockWindow->ChildLayoutChanged();
  }
}

void TFireDockLayoutPanel::ParentLayoutChanged() {
  // A copy: a child may rearrange the list in answer.
  const TFireDockPanelArray children = FChildPanelList;
  for (TFireDockPanelBase* child : children) {
    child->ParentLayoutChanged();
  }
}

// Builds a union: for a layout holding several control panels, an area counts as allowed as soon
// as one of them allows it.
TFireDockPanelAreas TFireDockLayoutPanel::GetAllowedAreas(TFireDockPanelBase* panel, const QString& className) {
  TFireDockPanelAreas allowed;
  ForEachControlPanel(panel, className, [&](const IFireDockControlPanelRules& rules) {
    for (TFireDockPanelArea area : AllAreas) {
      if (rules.IsAreaAllowed(area)) {
        allowed.Include(area);
      }
    }
    return true;
  });
  return allowed;
}

TFireDockInsideDockAreas TFireDockLayoutPanel::GetAllowedInsideAreas(TFireDockPanelBase* panel,
                                                                    const QString& className) {
  TFireDockInsideDockAreas allowed;
  ForEachControlPanel(panel, className, [&](const IFireDockControlPanelRules& rules) {
    for (TFireDockInsideDockArea area : AllInsideAreas) {
      if (rules.IsInsideAreaAllowed(area)) {
        allowed.Include(area);
      }
    }
    return true;
  });
  return allowed;
}

// Takes the id of the first control panel found and ignores the rest, so a group is represented by
// its first member. Without a control panel the id is -1, which in CanDock equals only another -1.
int TFireDockLayoutPanel::GetDockId(TFireDockPanelBase* panel, const QString& className) {
  int id = -1;
  ForEachControlPanel(panel, className, [&](const IFireDockControlPanelRules& rules) {
    id = rules.DockId();
    return false;
  });
  return id;
}

bool TFireDockLayoutPanel::IsLayoutType(const TFireDockPanelBase* panel, Kind kind) {
  const auto* layout = dynamic_cast<const TFireDockLayoutPanel*>(panel);
  return layout != nullptr && layout->GetLayoutType() == kind;
}

TFireDockSplitLayoutPanel::TFireDockSplitLayoutPanel(TFireDockPanelManagerBase* manager)
    : TFireDockLayoutPanel(manager) {}

TFireDockSplitLayoutPanel::~TFireDockSplitLayoutPanel() {
  // The window is told first, while the splitters and the other members of this layout still
  // exist.
  if (FDockWindow != nullptr) {
    FDockWindow->CheckToFinalize();
  }
  FSplitterList.clear();
}

// Makes this split the parent of a first panel and takes over its preferred size, so the split
// asks for the same room as the panel did. A null panel changes nothing, not even the orientation.
void TFireDockSplitLayoutPanel::Init(TFireDockPanelBase* panel, bool horizontal) {
  if (panel == nullptr) {
    return;
  }
  FHorizontal = horizontal;
  panel->SetParentPanel(this);
  FDockSize = panel->DockSize();
}

// Sets the place for the next insertion only: ChildPanelAdded resets both values once it has used
// them. Call it directly before the panel gets this split as its parent.
void TFireDockSplitLayoutPanel::SetExtraInsertParam(TFireDockPanelBase* next, bool after) {
  FNext = next;
  FAfter = after;
}

void TFireDockSplitLayoutPanel::ReplacePanel(TFireDockPanelBase* oldPanel, TFireDockPanelBase* panel) {
  // Clearing the insertion place makes the new panel land at the end; the swap then gives it the
  // old panel's position. For example, A, old, B becomes A, old, B, new, then A, new, B, old, and
  // finally A, new, B. The old panel is detached last, because its position is needed for the
  // swap.
  FNext = nullptr;
  FAfter = true;
  panel->SetParentPanel(this);
  const auto oldAt = std::find(FChildPanelList.begin(), FChildPanelList.end(), oldPanel);
  const auto newAt = std::find(FChildPanelList.begin(), FChildPanelList.end(), panel);
  if (oldAt != FChildPanelList.end() && newAt != FChildPanelList.end()) {
    std::iter_swap(oldAt, newAt);
  }
  oldPanel->SetParentPanel(nullptr);
  ChildLayoutChanged();
  panel->ParentLayoutChanged();
}

// A panel that is not a direct child gives false, the same as one at or behind the position.
bool TFireDockSplitLayoutPanel::IsPanelBeforePosition(const TFireDockPanelBase* panel, int position) const {
  const int index = IndexOfPanel(FChildPanelList, panel);
  return index >= 0 && index < position;
}

// Turns the current geometry into preferred sizes, so the next arrangement starts from what is on
// screen. Only the size along the split axis is written: a horizontal split records widths and
// leaves heights as they were. Empty children keep their old preferred size, because their
// geometry has been set to zero.
void TFireDockSplitLayoutPanel::AdjustSize() {
  FDockSize.Set(FHorizontal, float(FHorizontal ? FGeometry.width() : FGeometry.height()));
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (!child->IsEmpty()) {
      TFireSizeF size = child->DockSize();
      const QRectF geometry = child->GetGeometry();
      size.Set(FHorizontal, float(FHorizontal ? geometry.width() : geometry.height()));
      child->SetDockSize(size);
    }
  }
}

void TFireDockSplitLayoutPanel::UpdateSplitters() {
  // ArrangePanels is stepping through the splitter list at this time, and rebuilding it would
  // destroy the splitters it is placing.
  if (FRecalcLayout) {
    return;
  }
  FSplitterList.clear();
  if (FChildPanelList.size() < 2) {
    return;
  }
  TFireDockPanelBase* previous = nullptr;
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (child->IsEmpty()) {
      continue;
    }
    // Splitters join consecutive non-empty children, skipping empty ones between them. Their order
    // therefore matches the visible panels, with splitter i behind visible panel i, as
    // ArrangePanels expects.
    if (previous != nullptr) {
      FSplitterList.push_back(std::make_unique<TFireDockPanelSplitter>(this, previous, child));
    }
    previous = child;
  }
}

// Removes a superfluous level: when this split is the parent's only child and itself has one
// child, that child moves up into the parent. In any other case nothing happens.
void TFireDockSplitLayoutPanel::FlattenIntoParent() {
  auto* parent = dynamic_cast<TFireDockSplitLayoutPanel*>(FParentPanel);
  if (parent == nullptr || FChildPanelList.size() != 1 || parent->FChildPanelList.size() != 1) {
    return;
  }
  TFireDockPanelBase* only = FChildPanelList.front();
  // While this flag is set, the parent's ChildPanelRemoved erases its first entry and
  // ChildPanelAdded inserts at the front, whichever panel is passed. That is correct only because
  // the parent has exactly one child, as checked above. The flag must be cleared again before
  // normal insertions.
  parent->FReplaceParent = true;
  SetParentPanel(nullptr);
  only->SetParentPanel(parent);
  SetParentPanel(nullptr);
  parent->FReplaceParent = false;
}

// Computes the length of each panel along the axis and leaves it in the panel: positive lengths
// are weights, negative ones are fixed. The two output totals cover only the weighted panels and
// are the starting values for NextLength. With apply false the preferred sizes stay untouched, but
// the lengths are still overwritten.
void TFireDockSplitLayoutPanel::AdjustPanesLength(TFireDockPanelManagerBase* manager, const TFireDockPanelArray& panels,
                                                  const QRectF& rect, bool horizontal, bool apply,
                                                  float& totalLength, float& lengthAvail) {
  totalLength = 0;
  lengthAvail = 0;
  const TFireDockPanelBase* central = CentralPanel(manager);
  const bool centralVisible = manager != nullptr && manager->CentralPanelVisible();
  TFireDockPanelBase* holder = nullptr;
  for (TFireDockPanelBase* panel : panels) {
    TFireDockMinMaxSize limits;
    panel->GetMinMaxData(limits);
    // The minimum wins over a smaller maximum.
    float length = std::min(panel->DockSize().Get(horizontal), limits.GetMaxSize(horizontal));
    length = std::max(length, limits.GetMinSize(horizontal));
    // The first panel that contains the central panel becomes the filler. When the central panel
    // is hidden, this holds only for a panel whose preferred size is exactly zero in both
    // directions; otherwise the panel is sized like its neighbours.
    if (holder == nullptr && central != nullptr && panel->ContainsPanel(central) != -1 &&
        (centralVisible || panel->DockSize() == TFireSizeF{0, 0})) {
      holder = panel;
      if (apply) {
        panel->SetDockSize({0, 0});
      }
      length = 0;
    }
    panel->SetLength(length);
    totalLength = float(double(totalLength) + length);
  }
  const double extent = horizontal ? rect.width() : rect.height();
  // One splitter fewer than there are panels is taken off before the room is shared out.
  lengthAvail = float(extent - double(SplitterThickness) * (double(panels.size()) - 1));
  // With 800 available and 500 wanted by the others, the filler gets 300 and the total becomes
  // 800, so each share equals the wanted length. If the others want 800 or more, the filler stays
  // at 0 and the loop below raises it to its minimum.
  if (holder != nullptr && lengthAvail > totalLength) {
    // The panel with the central panel takes all the room the others leave.
    const float rest = float(double(lengthAvail) - totalLength);
    holder->SetLength(rest);
    if (apply) {
      TFireSizeF size = holder->DockSize();
      size.Set(horizontal, rest);
      holder->SetDockSize(size);
    }
    totalLength = lengthAvail;
  }
  if (lengthAvail <= 0) {
    return;
  }
  // Fix panels whose share falls outside their limits, until no more are fixed.
  bool restart = true;
  // Fixing one panel changes the shares of the others, so the check starts over each time; it ends
  // because every restart leaves one weighted panel fewer. With 300 available, weights 100 and 300
  // and a minimum of 100 on the first, its share of 75 is too small. It is fixed at 100, and the
  // second then shares 200 alone.
  while (restart) {
    restart = false;
    for (TFireDockPanelBase* panel : panels) {
      const float length = panel->Length();
      if (length < 0 || totalLength == 0) {
        continue;
      }
      const double share = double(lengthAvail) * length / totalLength;
      TFireDockMinMaxSize limits;
      panel->GetMinMaxData(limits);
      if (limits.GetMinSize(horizontal) > share) {
        panel->SetLength(-limits.GetMinSize(horizontal));
      } else if (share > limits.GetMaxSize(horizontal)) {
        panel->SetLength(-limits.GetMaxSize(horizontal));
      }
      if (panel->Length() >= 0) {
        continue;
      }
      lengthAvail = float(double(lengthAvail) - std::fabs(panel->Length()));
      totalLength = float(double(totalLength) - length);
      // The fixed length exceeds what is left, so it is cut by the excess. With 80 available and a
      // minimum of 100, the remainder is -20 and the stored length becomes -80. Panels that are
      // still weighted then get a share of 0.
      if (lengthAvail < 0) {
        panel->SetLength(float(double(panel->Length()) - lengthAvail));
        lengthAvail = 0;
        return;
      }
      restart = true;
      break;
    }
  }
}

void TFireDockSplitLayoutPanel::ArrangePanels(const QRectF& rect, const TFireDockPanelArray& visible) {
  if (FRecalcLayout) {
    return;
  }
  // Blocks a nested arrangement and the splitter rebuild if placing a child reports a layout
  // change. The guard clears the flag on every way out, including an exception.
  FRecalcLayout = true;
  struct TClear {
    bool& Flag;
    ~TClear() { Flag = false; }
  } clear{FRecalcLayout};
  float totalLength = 0, lengthAvail = 0;
  AdjustPanesLength(FManager, visible, rect, FHorizontal, true, totalLength, lengthAvail);
  QRectF running = rect;
  size_t splitter = 0;
  for (size_t i = 0; i < visible.size(); ++i) {
    const float length = NextLength(visible[i], totalLength, lengthAvail);
    // The last panel ends exactly at the edge of the rectangle, which absorbs rounding left over
    // from the shares.
    SetFar(running, FHorizontal, i + 1 == visible.size() ? Far(rect, FHorizontal) : Near(running, FHorizontal) + length);
    QRectF strip = rect;
    SetNear(strip, FHorizontal, Far(running, FHorizontal));
    SetFar(strip, FHorizontal, Far(running, FHorizontal) + SplitterThickness);
    // There is one splitter fewer than there are panels, so nothing is placed behind the last one.
    // The intersection keeps a strip from reaching outside the split when the panels do not fit.
    if (splitter < FSplitterList.size()) {
      FSplitterList[splitter]->SetGeometry(rect.intersected(strip));
      FSplitterList[splitter]->setVisible(true);
      ++splitter;
    }
    visible[i]->SetGeometry(running);
    // The near edge now lies beyond the far edge, so the running rectangle has a negative length
    // until SetFar is called for the next panel.
    SetNear(running, FHorizontal, Far(running, FHorizontal) + SplitterThickness);
  }
}

void TFireDockSplitLayoutPanel::SetGeometry(const QRectF& rect) {
  TFireDockPanelBase::SetGeometry(rect);
  // An empty rectangle is stored, but the children keep their last geometry and no lengths are
  // computed from a zero size.
  if (rect.isEmpty()) {
    return;
  }
  const TFireDockPanelBase* central = CentralPanel(FManager);
  TFireDockPanelArray visible;
  bool holdsCentral = false;
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (child->IsEmpty()) {
      child->SetGeometry(QRectF(0, 0, 0, 0));
    } else {
      visible.push_back(child);
    }
    // Empty children are tested too, so a central panel inside a child that takes no room is still
    // found.
    holdsCentral = holdsCentral || (central != nullptr && child->ContainsPanel(central) != -1);
  }
  if (holdsCentral && FManager != nullptr && !FManager->CentralPanelVisible()) {
    CentralPanel(FManager)->SetGeometry(QRectF(0, 0, 0, 0));
  }
  if (visible.empty()) {
    return;
  }
  setVisible(true);
  // Children are placed relative to this split, so the origin is zero and not the position of the
  // rectangle.
  const QRectF local(0, 0, rect.width(), rect.height());
  // A single visible child gets the whole area without regard to its minimum, maximum or preferred
  // size, and its preferred size is not rewritten.
  if (visible.size() == 1) {
    visible.front()->SetGeometry(local);
  } else {
    ArrangePanels(local, visible);
  }
}

// Walks the panels in the same way as ArrangePanels but moves nothing, and stops at the target. A
// target that is not in the list gives an empty rectangle.
QRectF TFireDockSplitLayoutPanel::PreviewRect(const TFireDockPanelArray& panels, const QRectF& rect, bool horizontal,
                                              const TFireDockPanelBase* target) const {
  float totalLength = 0, lengthAvail = 0;
  AdjustPanesLength(FManager, panels, rect, horizontal, false, totalLength, lengthAvail);
  QRectF running = rect;
  for (size_t i = 0; i < panels.size(); ++i) {
    const float length = NextLength(panels[i], totalLength, lengthAvail);
    SetFar(running, horizontal, i + 1 == panels.size() ? Far(rect, horizontal) : Near(running, horizontal) + length);
    if (panels[i] == target) {
      return running;
    }
    SetNear(running, horizontal, Far(running, horizontal) + SplitterThickness);
  }
  return {};
}

namespace {

QRect ToScreen(const QWidget* reference, const QRectF& local) {
  const double scale = GetControlScale(reference);
  const QPointF origin = reference->mapToGlobal(local.topLeft());
  return {QPoint(RoundToInt32(origin.x()), RoundToInt32(origin.y())),
          QSize(RoundToInt32(local.width() * scale), RoundToInt32(local.height() * scale))};
}

bool AfterNeighbour(TFireDockPanelArea area) {
  return area == TFireDockPanelArea::RightDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
}

} // namespace

// Previews docking beside one panel by dividing that panel's own area between the two. The area
// chooses the axis: left and right put them side by side, top and bottom one above the other. For
// right and bottom the docked panel comes second.
QRect TFireDockSplitLayoutPanel::CalculatePanelsRectChild(TFireDockPanelBase* near, TFireDockPanelBase* panel,
                                                          TFireDockPanelArea area) {
  const TFireDockPanelArray panels = AfterNeighbour(area) ? TFireDockPanelArray{near, panel} : TFireDockPanelArray{panel, near};
  const bool horizontal =
      area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea;
  const QRectF local(0, 0, near->GetGeometry().width(), near->GetGeometry().height());
  return ToScreen(near, PreviewRect(panels, local, horizontal, panel));
}

// Previews an insertion among the existing children, along this split's own axis. The dragged
// panel is first left out of its present place so that it is not counted twice. If the neighbour
// is not a non-empty child, the panel is not inserted and the resulting rectangle has no size.
QRect TFireDockSplitLayoutPanel::CalculatePanelsRect(TFireDockPanelBase* panel, TFireDockPanelArea area,
                                                     TFireDockPanelBase* neighbour) {
  TFireDockPanelArray panels;
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (child->IsEmpty() || child == panel) {
      continue;
    }
    if (child == neighbour && !AfterNeighbour(area)) {
      panels.push_back(panel);
    }
    panels.push_back(child);
    if (child == neighbour && AfterNeighbour(area)) {
      panels.push_back(panel);
    }
  }
  const QRectF local(0, 0, FGeometry.width(), FGeometry.height());
  return ToScreen(this, PreviewRect(panels, local, FHorizontal, panel));
}

bool TFireDockSplitLayoutPanel::CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) {
  if (!TFireDockLayoutPanel::CanDock(area, dragPanel, center)) {
    return false;
  }
  // Docking inside needs only the base class's checks and is possible away from the root; the
  // conditions below concern the sides.
  if (area == TFireDockPanelArea::InsideDockPanelArea) {
    return true;
  }
  // Documents never dock at the side of a split, and only the root takes side docking.
  if (dragPanel != nullptr && !dragPanel->FindPanels(FireDockDocumentPanelClass()).empty()) {
    return false;
  }
  return FManager != nullptr && FManager->GetLayoutPanel() == this;
}

TFireDockPanelBase* TFireDockSplitLayoutPanel::Clone(TFireDockPanelMap* panelMap) {
  auto* clone = new TFireDockSplitLayoutPanel(FManager);
  clone->Assign(this, panelMap);
  // The children have entered their own copies by now, since Assign clones them first. With a map,
  // the caller can find the counterpart of each cloned panel.
  if (panelMap != nullptr) {
    panelMap->insert(this, clone);
  }
  return clone;
}

void TFireDockSplitLayoutPanel::Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) {
  TFireDockLayoutPanel::Assign(source, panelMap);
  const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(source);
  if (split == nullptr) {
    return;
  }
  FHorizontal = split->FHorizontal;
  // The base version is called on purpose: this class's own SetGeometry would also arrange
  // children and show the split.
  TFireDockPanelBase::SetGeometry(split->FGeometry);
  for (TFireDockPanelBase* child : split->FChildPanelList) {
    // Empty children are dropped from a plain copy, but kept when a map is given so that they have
    // an entry as well.
    if (panelMap == nullptr && child->IsEmpty()) {
      continue;
    }
    if (TFireDockPanelBase* copy = child->Clone(panelMap)) {
      copy->SetParentPanel(this);
    }
  }
}

// Combines the limits of the non-empty children. Along the axis they add up, plus the splitters;
// across it the largest minimum and the smallest maximum apply. For example, side by side,
// minimums of 100 x 80 and 150 x 120 give a width of 250 plus one splitter and a height of 120.
void TFireDockSplitLayoutPanel::GetMinMaxData(TFireDockMinMaxSize& minMax) const {
  TFireDockPanelBase::GetMinMaxData(minMax);
  int seen = 0;
  for (const TFireDockPanelBase* child : FChildPanelList) {
    if (child->IsEmpty()) {
      continue;
    }
    TFireDockMinMaxSize limits;
    child->GetMinMaxData(limits);
    // The first child's limits replace the base class's values instead of being added to them;
    // those values stand only when no child is visible.
    if (seen++ == 0) {
      minMax = limits;
      continue;
    }
    const bool h = FHorizontal;
    minMax.SetMinSize(h, minMax.GetMinSize(h) + limits.GetMinSize(h));
    minMax.SetMaxSize(h, minMax.GetMaxSize(h) + limits.GetMaxSize(h));
    minMax.SetMinSize(!h, std::max(minMax.GetMinSize(!h), limits.GetMinSize(!h)));
    minMax.SetMaxSize(!h, std::min(minMax.GetMaxSize(!h), limits.GetMaxSize(!h)));
  }
  if (seen >= 1) {
    const float splitters = SplitterThickness * float(seen - 1);
    minMax.SetMinSize(FHorizontal, minMax.GetMinSize(FHorizontal) + splitters);
    minMax.SetMaxSize(FHorizontal, minMax.GetMaxSize(FHorizontal) + splitters);
  }
}

void TFireDockSplitLayoutPanel::ChildLayoutChanged() {
  // The parents and the floating window are informed before this split rebuilds its own splitters.
  TFireDockLayoutPanel::ChildLayoutChanged();
  UpdateSplitters();
}

void TFireDockSplitLayoutPanel::ChildPanelAdded(TFireDockPanelBase* panel) {
  if (FReplaceParent) {
    FChildPanelList.insert(FChildPanelList.begin(), panel);
    return;
  }
  // Without a known neighbour the panel goes to the end when FAfter is set and to the front
  // otherwise. With the neighbour at index 1 it goes to index 2 or, for before, to index 1, which
  // pushes the neighbour back.
  int position = IndexOfPanel(FChildPanelList, FNext);
  if (FNext == nullptr) {
    position = -1;
  }
  if (FAfter) {
    position = (position == -1 ? int(FChildPanelList.size()) - 1 : position) + 1;
  } else if (position == -1) {
    position = 0;
  }
  FChildPanelList.insert(FChildPanelList.begin() + position, panel);
  // Back to appending, so a place given for one panel does not affect the next.
  FNext = nullptr;
  FAfter = true;
}

void TFireDockSplitLayoutPanel::ChildPanelRemoved(TFireDockPanelBase* panel) {
  // During FlattenIntoParent the single entry is removed by position, without comparing it to the
  // panel passed in.
  if (FReplaceParent) {
    if (!FChildPanelList.empty()) {
      FChildPanelList.erase(FChildPanelList.begin());
    }
    return;
  }
  FChildPanelList.erase(std::remove(FChildPanelList.begin(), FChildPanelList.end(), panel), FChildPanelList.end());
}
