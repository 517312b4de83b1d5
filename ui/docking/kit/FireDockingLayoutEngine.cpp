/*
 * Keeps the tree of docked panels and the windows around it, tidies it and lays it out. Panels
 * stand in one registry of weak pointers from which the lists by kind are derived; floating
 * windows stand in a second list, where activation moves a window to the front; a side can have
 * one auto-hide window. Init puts the central panel into the root split, DetachDockPanel cuts a
 * panel loose before it is moved or deleted, and DeleteEmptyDockControls removes layouts and
 * windows that are no longer needed. SetLayoutGeometry divides the site between the auto-hide
 * windows and the root.
 */
#include "ui/docking/kit/FireDockingLayoutEngine.h"

#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDocumentPanel.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingSplitter.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <algorithm>

namespace {

using Kind = TFireDockLayoutPanel::Kind;

// Compares addresses only, so an entry whose panel was deleted meanwhile is never dereferenced.
bool Holds(const std::vector<const TFireDockPanelBase*>& keep, const TFireDockPanelBase* panel) {
  return std::find(keep.begin(), keep.end(), panel) != keep.end();
}

// The order matters in SetLayoutGeometry: left and right get their space before top and bottom.
constexpr TFireDockPanelArea EngineSides[] = {TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::RightDockPanelArea,
                                        TFireDockPanelArea::TopDockPanelArea, TFireDockPanelArea::BottomDockPanelArea};

// Null gives false, so a split without a parent is not dissolved by DeleteEmptyPass.
bool IsSplitWithOneChild(const TFireDockPanelBase* panel) {
  const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(panel);
  return split != nullptr && split->GetChildCount() == 1;
}

} // namespace

TFireDockLayoutEngine::TFireDockLayoutEngine(TFireDockPanelManager* manager) : FManager(manager) {}

TFireDockLayoutEngine::~TFireDockLayoutEngine() { ClearLayout(true); }

// An existing root is kept, while a new central control is created and put into it on every call.
void TFireDockLayoutEngine::Init() {
  if (FRootSplitPanel == nullptr) {
    SetRootPanel(new TFireDockSplitLayoutPanel(FManager));
  }
  auto* central = new TFireDockCentralControl(FManager);
  FRootSplitPanel->Init(central, true);
  FCentralPanel = central;
}

void TFireDockLayoutEngine::UpdateDockSite() {
  if (FRootSplitPanel != nullptr) {
    TFireDockMainFormLayout* site = FManager != nullptr ? FManager->DockLayout() : nullptr;
    // setParent hides the widget even when the site exists, so visibility has to be set after it.
    FRootSplitPanel->setParent(site);
    // A panel without a site stays hidden rather than becoming a window of its own.
    FRootSplitPanel->setVisible(site != nullptr);
  }
  for (TFireDockAutoHideWindow* window : FAutoHideWindows) {
    if (window != nullptr) {
      window->UpdateDockSite();
    }
  }
}

TFireDockAutoHideWindow* TFireDockLayoutEngine::GetAutoHideWindow(TFireDockPanelArea side) const {
  const auto index = size_t(side);
  return index < FAutoHideWindows.size() ? FAutoHideWindows[index] : nullptr;
}

// The engine owns these windows and deletes the one replaced. Passing the same window again must
// return early, or it would be deleted and then stored.
void TFireDockLayoutEngine::SetAutoHideWindow(TFireDockPanelArea side, TFireDockAutoHideWindow* window) {
  const auto index = size_t(side);
  if (index >= FAutoHideWindows.size() || FAutoHideWindows[index] == window) {
    return;
  }
  delete FAutoHideWindows[index];
  FAutoHideWindows[index] = window;
}

void TFireDockLayoutEngine::AutoHideLayoutPanel(TFireDockPanelBase* panel) {
  if (panel == nullptr) {
    return;
  }
  // The side is read while the panel still hangs in the tree. Once detached it would have no
  // parents to climb, and the left side would be used.
  const TFireDockPanelArea side = FindDockPanelArea(panel).value_or(TFireDockPanelArea::LeftDockPanelArea);
  if (size_t(side) >= FAutoHideWindows.size()) {
    return;
  }
  TFireDockAutoHideWindow* window = FAutoHideWindows[size_t(side)];
  if (window == nullptr) {
    window = new TFireDockAutoHideWindow(FManager, side);
    FAutoHideWindows[size_t(side)] = window;
    window->SetLayoutPanel(new TFireDockAutoHideLayoutPanel(FManager));
  }
  if (window->FindTabbedPanelToHide(panel)) {
    return;
  }
  // The auto-hide layout receives a tab group: a single control panel is wrapped in a new one, an
  // existing group is cloned. For another kind of panel group stays null and nothing is added.
  TFireDockPanelBase* group = nullptr;
  if (auto* control = dynamic_cast<TFireDockControlPanel*>(panel)) {
    DetachDockPanel(control);
    auto* tabbed = new TFireDockTabbedLayoutPanel(FManager);
    tabbed->Init(control);
    group = tabbed;
  } else if (TFireDockLayoutPanel::IsLayoutType(panel, Kind::Tabbed)) {
    group = panel->Clone(nullptr);
  }
  if (group != nullptr) {
    group->SetParentPanel(window->GetAutoHidePanel());
  }
}

// The central panel is tested first; if control panels share an ID, the one registered first wins.
TFireDockPanelBase* TFireDockLayoutEngine::GetControlPanelByID(const QString& id) const {
  if (FCentralPanel != nullptr && FCentralPanel->GetID() == id) {
    return FCentralPanel;
  }
  for (TFireDockControlPanel* panel : ControlPanelList()) {
    if (panel->GetID() == id) {
      return panel;
    }
  }
  return nullptr;
}

// The previous root is replaced, not deleted. Null is allowed; UpdateDockSite then deals with the
// auto-hide windows alone.
void TFireDockLayoutEngine::SetRootPanel(TFireDockSplitLayoutPanel* panel) {
  FRootSplitPanel = panel;
  UpdateDockSite();
}

// In a horizontal split of A, the central panel and B, the holder has index 1, so A gives left and
// B right; a vertical split gives top and bottom. A panel deeper down is judged by its ancestor
// directly in that split. An auto-hide layout met on the way answers with its own side. There is
// no value for the central panel or where no ancestor decides.
std::optional<TFireDockPanelArea> TFireDockLayoutEngine::FindDockPanelArea(const TFireDockPanelBase* panel) const {
  if (panel == nullptr || panel == FCentralPanel || dynamic_cast<const TFireDockCentralControl*>(panel) != nullptr) {
    return std::nullopt;
  }
  // Climbs until a split that holds the central panel decides.
  for (const TFireDockPanelBase* current = panel; current != nullptr; current = current->GetParentPanel()) {
    const TFireDockPanelBase* parent = current->GetParentPanel();
    if (parent == nullptr) {
      return std::nullopt;
    }
    if (TFireDockLayoutPanel::IsLayoutType(parent, Kind::AutoHide)) {
      if (const auto* autoHide = dynamic_cast<const IFireDockAutoHideLayout*>(parent)) {
        return autoHide->GetDockArea();
      }
      return std::nullopt;
    }
    const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(parent);
    if (split == nullptr || FCentralPanel == nullptr) {
      continue;
    }
    const TFireDockPanelArray& children = split->ChildPanelList();
    const auto holder = std::find_if(children.begin(), children.end(), [&](const TFireDockPanelBase* child) {
      return child->ContainsPanel(FCentralPanel) != -1;
    });
    if (holder == children.end()) {
      continue;
    }
    const bool before = split->IsPanelBeforePosition(current, int(holder - children.begin()));
    if (split->IsHorizontal()) {
      return before ? TFireDockPanelArea::LeftDockPanelArea : TFireDockPanelArea::RightDockPanelArea;
    }
    return before ? TFireDockPanelArea::TopDockPanelArea : TFireDockPanelArea::BottomDockPanelArea;
  }
  return std::nullopt;
}

// Panels register from their base constructor, before their own class exists, so the lists by
// kind are read from the one list of registrations when asked.
void TFireDockLayoutEngine::AddDockPanelToList(TFireDockPanelBase* panel) {
  if (panel != nullptr) {
    FPanels.emplace_back(panel);
  }
}

void TFireDockLayoutEngine::RemoveDockPanelFromList(TFireDockPanelBase* panel) {
  // Entries whose panel is already destroyed read as null and are removed on the same occasion.
  std::erase_if(FPanels, [panel](const QPointer<TFireDockPanelBase>& p) { return p == nullptr || p == panel; });
}

// Unlike AddDockPanelToList, this checks for duplicates. It can bring back a control panel that
// ClearControlPanels dropped from the registry.
void TFireDockLayoutEngine::AppendControlPanel(TFireDockControlPanel* panel) {
  const auto found = std::find(FPanels.begin(), FPanels.end(), panel);
  if (panel != nullptr && found == FPanels.end()) {
    FPanels.emplace_back(panel);
  }
}

TFireDockPanelArray TFireDockLayoutEngine::LayoutPanelList() const {
  TFireDockPanelArray list;
  for (const QPointer<TFireDockPanelBase>& panel : FPanels) {
    if (panel != nullptr && dynamic_cast<TFireDockLayoutPanelBase*>(panel.data()) != nullptr) {
      list.push_back(panel);
    }
  }
  return list;
}

std::vector<TFireDockControlPanel*> TFireDockLayoutEngine::ControlPanelList() const {
  std::vector<TFireDockControlPanel*> list;
  for (const QPointer<TFireDockPanelBase>& panel : FPanels) {
    if (auto* control = dynamic_cast<TFireDockControlPanel*>(panel.data())) {
      list.push_back(control);
    }
  }
  return list;
}

// Cuts both links to the panel: its parent's and, if it is a window's root, the window's.
// FreePanel relies on this, as neither may go on pointing at a deleted panel.
void TFireDockLayoutEngine::DetachDockPanel(TFireDockPanelBase* panel) {
  if (panel == nullptr) {
    return;
  }
  panel->SetParentPanel(nullptr);
  if (auto* window = dynamic_cast<TFireDockCustomWindow*>(panel->DockWindow());
      window != nullptr && window->RootPanel() == panel) {
    window->SetLayoutPanel(nullptr);
  }
}

void TFireDockLayoutEngine::AddDockWindow(TFireDockWindow* window) {
  if (window != nullptr && std::find(FWindowList.begin(), FWindowList.end(), window) == FWindowList.end()) {
    FWindowList.push_back(window);
  }
}

// Empties the slot instead of erasing it, so the other windows keep their positions. Readers of
// the list therefore have to check for null.
void TFireDockLayoutEngine::ResetDockWindow(TFireDockWindow* window) {
  std::replace(FWindowList.begin(), FWindowList.end(), window, static_cast<TFireDockWindow*>(nullptr));
}

// A window that still has a layout is left alone and the answer is false; its layout has to be
// taken off first.
bool TFireDockLayoutEngine::DeleteDockWindow(TFireDockWindow* window) {
  if (window == nullptr || window->GetLayoutPanel() != nullptr) {
    return false;
  }
  delete window;
  return true;
}

void TFireDockLayoutEngine::DockWindowActivated(TFireDockWindow* window) {
  const auto found = std::find(FWindowList.begin(), FWindowList.end(), window);
  // Null is refused explicitly because the search could find an emptied slot. Activating C in A,
  // B, C gives C, A, B; the others keep their order.
  if (window != nullptr && found != FWindowList.end()) {
    std::rotate(FWindowList.begin(), found, found + 1);
  }
}

TFireDockWindow* TFireDockLayoutEngine::CreateWindowByClassName(const QString& className) {
  if (className != QLatin1String("TFireDockWindow")) {
    return nullptr;
  }
  // The window registers with the current engine, which is this one while a layout is built.
  return new TFireDockWindow(FManager);
}

void TFireDockLayoutEngine::FreePanel(TFireDockPanelBase* panel) {
  DetachDockPanel(panel);
  delete panel;
}

// True means that something was deleted and another pass may find more, since a split can become
// empty only once the groups in it are gone. The snapshot holds weak pointers because deleting one
// panel can destroy others that come later in it.
bool TFireDockLayoutEngine::DeleteEmptyPass(const std::vector<const TFireDockPanelBase*>& keep) {
  bool deleted = false;
  std::vector<QPointer<TFireDockPanelBase>> snapshot;
  for (TFireDockPanelBase* panel : LayoutPanelList()) {
    snapshot.emplace_back(panel);
  }
  for (const QPointer<TFireDockPanelBase>& guarded : snapshot) {
    TFireDockPanelBase* panel = guarded.data();
    if (panel == nullptr) {
      continue;
    }
    if (TFireDockLayoutPanel::IsLayoutType(panel, Kind::Tabbed)) {
      // keep also lists the parent of each registered control panel, so a group that directly
      // holds one is not deleted.
      if (!Holds(keep, panel)) {
        FreePanel(panel);
        deleted = true;
      }
      continue;
    }
    auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(panel);
    if (split == nullptr) {
      continue;
    }
    // A floating window's document layout that still holds something stays as it is.
    if (TFireDockLayoutPanel::IsLayoutType(split, Kind::Document)) {
      const TFireDockWindowBase* window = split->TopDockWindow();
      if (window != nullptr && window->IsFloating() && !split->IsEmpty()) {
        continue;
      }
    }
    // An empty split goes. If split A holds only split B and B holds only x, B is dissolved and A
    // holds x directly; with a second child in A, B stays.
    if (split->GetChildCount() == 0) {
      FreePanel(split);
      deleted = true;
    } else if (split->GetChildCount() == 1 && IsSplitWithOneChild(split->GetParentPanel())) {
      // The only child takes the split's place in a parent that holds nothing else.
      split->FlattenIntoParent();
      // The child already belongs to the parent, so deleting the split does not take it along.
      FreePanel(split);
      deleted = true;
    }
  }
  return deleted;
}

void TFireDockLayoutEngine::DeleteEmptyDockControls() {
  if (!FDirty) {
    return;
  }
  // Clears the flag on every way out, exceptions included. A change that sets FDirty during the
  // cleaning is covered by this run and starts no other.
  struct TClean {
    bool& Dirty;
    ~TClean() { Dirty = false; }
  } clean{FDirty};
  // Groups a panel remembers stay, so that the panel can go back to the same place.
  std::vector<const TFireDockPanelBase*> keep;
  for (TFireDockControlPanel* panel : ControlPanelList()) {
    const TFireDockControlPanelInfo& info = panel->GetInfo();
    const TFireDockPanelBase* owners[] = {info.DockingOwner.data(), info.FloatingOwner.data(), panel->GetParentPanel()};
    for (const TFireDockPanelBase* owner : owners) {
      if (owner != nullptr) {
        keep.push_back(owner);
      }
    }
  }
  // The loop ends because each pass that returns true has deleted at least one panel.
  while (DeleteEmptyPass(keep)) {
  }
  // A window may free itself from the list while it is visited: walk a copy.
  const std::vector<TFireDockWindow*> windows = FWindowList;
  for (TFireDockWindow* window : windows) {
    if (window != nullptr && std::find(FWindowList.begin(), FWindowList.end(), window) != FWindowList.end()) {
      window->CheckToFinalize();
      DeleteDockWindow(window);
    }
  }
  // Sweeps out the slots that ResetDockWindow has emptied.
  std::erase(FWindowList, nullptr);
}

// An unknown name gives null, so the caller has to check. The new panel is given no parent here;
// placing it is up to the caller.
TFireDockPanelBase* TFireDockLayoutEngine::CreatePanelByClassName(const QString& className) {
  if (className == QLatin1String("TFireDockAutoHideLayoutPanel")) {
    return new TFireDockAutoHideLayoutPanel(FManager);
  }
  if (className == QLatin1String("TFireDockSplitLayoutPanel")) {
    return new TFireDockSplitLayoutPanel(FManager);
  }
  if (className == QLatin1String("TFireDockTabbedLayoutPanel")) {
    return new TFireDockTabbedLayoutPanel(FManager);
  }
  if (className == QLatin1String("TFireDockDocumentLayoutPanel")) {
    return new TFireDockDocumentLayoutPanel(FManager);
  }
  if (className == FireDockDocumentTabbedLayoutClass()) {
    return new TFireDockDocumentTabbedLayoutPanel(FManager);
  }
  return nullptr;
}

// Only forgets the control panels and the central one; none is deleted here.
void TFireDockLayoutEngine::ClearControlPanels() {
  FCentralPanel = nullptr;
  std::erase_if(FPanels, [](const QPointer<TFireDockPanelBase>& panel) {
    return panel == nullptr || dynamic_cast<TFireDockControlPanel*>(panel.data()) != nullptr;
  });
}

// Windows give up their layouts and panels lose their parents before the panels are deleted, so
// that a layout does not take control panels with it. With freePanels false, control panels are
// only detached and stay registered. The weak pointers skip a panel that was destroyed along with
// an earlier one.
void TFireDockLayoutEngine::ClearLayout(bool freePanels) {
  FRootSplitPanel = nullptr;
  while (!FWindowList.empty()) {
    if (TFireDockWindow* window = FWindowList.front()) {
      window->SetLayoutPanel(nullptr);
      delete window;
    }
    // Counts on the deleted window's slot still being at the front. If the deletion erased it from
    // the list, this would remove the next window instead.
    FWindowList.erase(FWindowList.begin());
  }
  for (TFireDockAutoHideWindow*& window : FAutoHideWindows) {
    delete window;
    window = nullptr;
  }
  std::vector<QPointer<TFireDockPanelBase>> layouts, controls;
  for (TFireDockPanelBase* panel : LayoutPanelList()) {
    panel->SetParentPanel(nullptr);
    layouts.emplace_back(panel);
  }
  for (TFireDockControlPanel* panel : ControlPanelList()) {
    panel->SetParentPanel(nullptr);
    controls.emplace_back(panel);
  }
  if (freePanels) {
    if (FCentralPanel != nullptr) {
      FreePanel(FCentralPanel);
      FCentralPanel = nullptr;
    }
    for (const QPointer<TFireDockPanelBase>& panel : controls) {
      delete panel.data();
    }
  }
  for (const QPointer<TFireDockPanelBase>& panel : layouts) {
    delete panel.data();
  }
}

// The site's own rect starts at (0,0), which suits the root split because it is a child of the
// site.
void TFireDockLayoutEngine::UpdateLayoutGeometry() {
  if (TFireDockMainFormLayout* layout = FManager != nullptr ? FManager->DockLayout() : nullptr) {
    SetLayoutGeometry(QRectF(layout->rect()));
  }
}

// Each auto-hide window is given the area left by those before it and returns the remainder. The
// root takes the rest less the margin: 1000 by 700 with a margin of 4 leaves 992 by 692.
void TFireDockLayoutEngine::SetLayoutGeometry(const QRectF& rect) {
  if (FRootSplitPanel == nullptr) {
    return;
  }
  QRectF rest = rect;
  for (TFireDockPanelArea side : EngineSides) {
    if (TFireDockAutoHideWindow* window = GetAutoHideWindow(side)) {
      rest = window->SetGeometryEx(rest);
    }
  }
  // A second round, since only now has each side been given its area.
  for (TFireDockPanelArea side : EngineSides) {
    if (TFireDockAutoHideWindow* window = GetAutoHideWindow(side)) {
      window->UpdateGeometryEx();
    }
  }
  const double margin = FManager != nullptr ? FManager->GetMargin() : 0;
  FRootSplitPanel->SetGeometry(rest.adjusted(margin, margin, -margin, -margin));
}
