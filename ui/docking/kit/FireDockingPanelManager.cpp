/*
 * Changes a docking layout by giving panels new parents in the tree the layout engine holds, and
 * lays that tree out once a batch of changes ends. Updates nest: the outermost BeginUpdate records
 * where the panels sit, and the matching EndUpdate cleans up, lays out the main tree and then
 * updates the floating windows. The recorded places are what showing and toggling use to put a
 * panel back. Qt's focus and style events also arrive here, to close slid-out panels or to reload
 * the theme.
 */
#include "ui/docking/kit/FireDockingPanelManager.h"

#include "engine/base/ZTK.Logger.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDragDrop.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireDockingWindow.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

using Kind = TFireDockLayoutPanel::Kind;

// Both the kind and the class have to match. Any other layout gives null, which the callers use as
// the test for a tab group.
TFireDockTabbedLayoutPanel* AsTabbed(TFireDockPanelBase* panel) {
  return TFireDockLayoutPanel::IsLayoutType(panel, Kind::Tabbed) ? dynamic_cast<TFireDockTabbedLayoutPanel*>(panel)
                                                                 : nullptr;
}

// No window at all counts as not floating, so the result of TopDockWindow can be passed straight
// in for a panel of the main tree.
bool IsFloatingWindow(const TFireDockWindowBase* window) { return window != nullptr && window->IsFloating(); }

} // namespace

TFireDockPanelManager::TFireDockPanelManager(QObject* owner)
    : TFireDockPanelManagerBase(owner), FThemeManager(std::make_unique<TFireDockThemeManager>(nullptr)) {
  FThemeManager->SetUseShadeColorForIcons(false);
  // Panels made by Init register with the engine through CurrentLayoutEngine: assign it first.
  FLayoutEngine = std::make_unique<TFireDockLayoutEngine>(this);
  FLayoutEngine->Init();
  FDragDropObject = std::make_unique<TFireDockDragDropObject>(this);
  // An owner that is a widget becomes the site at once. The engine exists by now, so SetDockLayout
  // can already move its root split into the new root layout.
  if (auto* site = qobject_cast<QWidget*>(owner)) {
    SetSiteControl(site);
  }
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // The manager is the context object of the connection, so Qt drops the connection together
    // with it.
    connect(application, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { GuardFrameworkCall("TFireDockPanelManager", [&] { FocusChanging(now); }); });
  }
}

TFireDockPanelManager::~TFireDockPanelManager() {
  // The root layout goes while the engine is still alive: its destructor calls back into
  // SetDockLayout(nullptr), and the engine takes the root split and the strips out of it.
  // Otherwise Qt would free them as its children.
  SetSiteControl(nullptr);
  FLayoutEngine.reset();
  FDragDropObject.reset();
  // Panels no engine held go while this manager can still answer them.
  while (!OwnedPanels().empty()) {
    // The loop relies on a panel leaving OwnedPanels as it is destroyed; that is what shortens the
    // list.
    delete OwnedPanels().back();
  }
  FThemeManager.reset();
}

// ==== Panel manager base

TFireDockLayoutEngineBase* TFireDockPanelManager::CurrentLayoutEngine() const {
  if (FLayoutEngine == nullptr) {
    return nullptr;
  }
  // While a saved layout is loading, the engine it is loaded into answers here, so panels created
  // meanwhile register there. The other methods of this class go on working with FLayoutEngine
  // itself.
  TFireDockLayoutEngine* copy = FLayoutEngine->CopyLayout();
  return copy != nullptr ? copy : FLayoutEngine.get();
}

TFireDockLayoutPanelBase* TFireDockPanelManager::GetLayoutPanel() const {
  return FLayoutEngine != nullptr ? FLayoutEngine->GetRootPanel() : nullptr;
}

double TFireDockPanelManager::ControlScale() const { return GetControlScale(FLayout.data()); }

TFireThemeManager* TFireDockPanelManager::Theme() const { return FThemeManager.get(); }

IDockDragSource* TFireDockPanelManager::GetDragDropObject() const { return FDragDropObject.get(); }

// ==== Updates

void TFireDockPanelManager::BeginUpdate() {
  // Only the outermost call records the places. A nested one would see a tree already half changed
  // and overwrite the places the panels had before the batch.
  if (FUpdateCount == 0) {
    StoreDockPanelOwners();
  }
  ++FUpdateCount;
}

void TFireDockPanelManager::EndUpdate() {
  // One unbalanced call must not leave the count below zero, or no batch would lay out again.
  if (FUpdateCount <= 0) {
    TZTKLogger::Warning(QStringLiteral("Docking layout: EndUpdate without a matching BeginUpdate ignored"));
    FUpdateCount = 0;
    return;
  }
  // Two nested updates take the count through 1, 2, 1 and 0, and only the last step lays out. The
  // count is already zero during the layout, so an update opened by a DockLayoutUpdated handler is
  // a batch of its own.
  if (--FUpdateCount == 0) {
    UpdateDockLayout();
    if (FLayoutEngine != nullptr) {
      // A window freed while laid out leaves an empty slot, skipped.
      const std::vector<TFireDockWindow*> windows = FLayoutEngine->GetWindowList();
      for (TFireDockWindow* window : windows) {
        if (window != nullptr) {
          window->UpdateGeometry();
        }
      }
    }
  }
}

void TFireDockPanelManager::StoreDockPanelOwners() {
  if (FLayoutEngine == nullptr) {
    return;
  }
  for (TFireDockControlPanel* panel : FLayoutEngine->ControlPanelList()) {
    // A closed panel has no parent and keeps the owners stored earlier; ShowDockPanel needs them
    // to bring it back.
    TFireDockPanelBase* owner = panel->GetParentPanel();
    // An auto-hidden panel keeps the places it had before it was hidden.
    if (owner == nullptr || TFireDockLayoutPanel::IsLayoutType(owner->GetParentPanel(), Kind::AutoHide)) {
      continue;
    }
    TFireDockControlPanelInfo& info = panel->GetInfo();
    info.LastOwner = owner;
    // One of the two places changes and the other stays. A panel docked in group A and later
    // floating in group B ends up with A as DockingOwner and B as FloatingOwner and LastOwner, so
    // toggling it leads back to A.
    if (IsFloatingWindow(owner->TopDockWindow())) {
      info.FloatingOwner = owner;
    } else {
      info.DockingOwner = owner;
    }
  }
}

void TFireDockPanelManager::UpdateDockLayout() {
  if (FLayoutEngine == nullptr || FLayoutEngine->GetRootPanel() == nullptr) {
    return;
  }
  // The clean-up comes before the geometry, so that no space is shared out to layouts about to be
  // deleted. It does nothing unless the engine was marked dirty.
  FLayoutEngine->DeleteEmptyDockControls();
  FLayoutEngine->UpdateLayoutGeometry();
  // From the first completed pass on, ShowDockPanel also makes a panel visible before giving it
  // the focus.
  FLayoutCreated = true;
  emit DockLayoutUpdated();
}

// ==== Site, engine and central control

void TFireDockPanelManager::SetDockLayout(TFireDockMainFormLayout* layout) {
  // This is one half of the link and does not tell the layout;
  // TFireDockMainFormLayout::SetDockPanelManager calls it for the old and the new manager.
  if (FLayout != nullptr) {
    FLayout->removeEventFilter(this);
  }
  FLayout = layout;
  if (layout != nullptr) {
    layout->installEventFilter(this);
    // The palette is loaded for the control scale of the root layout, so a new root layout needs
    // it loaded again.
    LoadTheme();
  }
  // Runs for a null layout too: the root split is then parented to nothing and outlives the root
  // layout it was in.
  if (FLayoutEngine != nullptr) {
    FLayoutEngine->UpdateDockSite();
  }
}

void TFireDockPanelManager::SetStyleBook(std::shared_ptr<const TFireStyleObject> styleBook) {
  // The manager keeps a share in the style object, because LoadPalette is handed only a bare
  // pointer.
  FStyleBook = std::move(styleBook);
  LoadTheme();
}

void TFireDockPanelManager::LoadTheme() {
  // Remembers which style type the palette belongs to; StyleSwitched compares against it to tell a
  // real switch from a repeated event.
  FThemeStyleType = GetStyleType();
  FThemeManager->LoadPalette(FStyleBook.get(), GetControlScale(FLayout.data()));
}

void TFireDockPanelManager::FormStyleChanged() {
  TFireDockUpdateScope update(*this);
  LoadTheme();
  RefreshStyleLookups(FLayout.data());
  if (FLayout != nullptr) {
    FLayout->update();
  }
  if (FLayoutEngine != nullptr) {
    // Marking the engine dirty makes the layout pass at the end of the update run the clean-up as
    // well, which it would otherwise skip.
    FLayoutEngine->SetLayoutDirty();
  }
}

void TFireDockPanelManager::StyleSwitched() {
  // One switch can be reported several times, by applyStyle and by the events the filter sees. The
  // first report reloads the theme and stores the new type, and the rest find it equal and stop
  // here.
  if (GetStyleType() != FThemeStyleType) {
    GuardFrameworkCall("TFireDockPanelManager", [this] { FormStyleChanged(); });
  }
}

bool TFireDockPanelManager::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool styleEvent =
      type == QEvent::StyleChange || type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange;
  if (watched == FLayout.data() && styleEvent) {
    StyleSwitched();
  }
  return TFireDockPanelManagerBase::eventFilter(watched, event);
}

TFireDockMainFormLayout* TFireDockPanelManager::DockLayout() const { return FLayout; }

QWidget* TFireDockPanelManager::SiteControl() const { return FLayout != nullptr ? FLayout->parentWidget() : nullptr; }

void TFireDockPanelManager::SetSiteControl(QWidget* site) {
  // With a root layout the site is compared with its parent; without one, only a null site counts
  // as unchanged. Setting the same site again therefore keeps the existing root layout.
  if (FLayout != nullptr ? site == FLayout->parentWidget() : site == nullptr) {
    return;
  }
  // The old root layout lets the manager go as it is freed.
  delete FLayout.data();
  if (site != nullptr) {
    auto* layout = new TFireDockMainFormLayout(site);
    layout->setObjectName(QStringLiteral("RootLayout"));
    // FLayout is not assigned here: this call comes back through SetDockLayout, which stores the
    // layout, loads the theme and moves the root split in. The layout is a child widget of the
    // site and is freed with it.
    layout->SetDockPanelManager(this);
    layout->setVisible(true);
  }
}

void TFireDockPanelManager::SetLayoutEngine(std::unique_ptr<TFireDockLayoutEngine> engine) {
  if (FLayoutEngine != nullptr) {
    // The old engine forgets its control panels and central panel first. The assignment below
    // frees that engine, and its destructor would otherwise free those panels too.
    FLayoutEngine->ClearControlPanels();
  }
  FLayoutEngine = std::move(engine);
  // The tab groups of the new engine have not followed the focus so far and are told to look at it
  // now.
  NotifyFocusChanged();
}

QWidget* TFireDockPanelManager::CentralControl() const {
  const auto* central =
      FLayoutEngine != nullptr ? dynamic_cast<TFireDockCentralControl*>(FLayoutEngine->GetCentralPanel()) : nullptr;
  return central != nullptr ? central->GetContent() : nullptr;
}

void TFireDockPanelManager::SetCentralControl(QWidget* control) {
  if (auto* central = FLayoutEngine != nullptr ? dynamic_cast<TFireDockCentralControl*>(FLayoutEngine->GetCentralPanel())
                                               : nullptr) {
    // Without an engine or a central control nothing happens and the widget is not taken over.
    central->SetContent(control);
  }
}

void TFireDockPanelManager::SetCentralPanelVisible(bool visible) {
  if (visible == FCentralPanelVisible) {
    return;
  }
  TFireDockUpdateScope update(*this);
  FCentralPanelVisible = visible;
  TFireDockPanelBase* central = FLayoutEngine != nullptr ? FLayoutEngine->GetCentralPanel() : nullptr;
  if (central != nullptr && central->GetParentPanel() != nullptr) {
    // The splits recompute with or without the central control.
    central->GetParentPanel()->ChildLayoutChanged();
  }
  if (FLayoutEngine != nullptr) {
    FLayoutEngine->SetLayoutDirty();
  }
}

// ==== Inserting and docking

TFireDockControlPanel* TFireDockPanelManager::AddDockPanel(const QString& title, TFireDockPanelArea area,
                                                           TFireDockPanelBase* target) {
  return AddDockPanel(title, TFireSizeF{0, 0}, area, target);
}

TFireDockControlPanel* TFireDockPanelManager::AddDockPanel(const QString& title, TFireSizeF defaultSize,
                                                           TFireDockPanelArea area, TFireDockPanelBase* target) {
  auto* panel = new TFireDockControlPanel(this, title);
  // The panel is returned whether or not a place was found for it.
  InsertDockPanel(panel, defaultSize, area, target);
  return panel;
}

void TFireDockPanelManager::InsertDockPanel(TFireDockControlPanel* panel, TFireDockPanelArea area,
                                            TFireDockPanelBase* target) {
  InsertDockPanel(panel, TFireSizeF{0, 0}, area, target);
}

void TFireDockPanelManager::InsertDockPanel(TFireDockControlPanel* panel, TFireSizeF defaultSize,
                                            TFireDockPanelArea area, TFireDockPanelBase* target) {
  if (panel == nullptr) {
    return;
  }
  const bool inside = area == TFireDockPanelArea::InsideDockPanelArea;
  TFireSizeF size = defaultSize;
  // A size of 0 by 0 stands for "none given". A panel going inside another then takes the dock
  // size of the root, and a panel going to a side keeps its own.
  if (size == TFireSizeF{0, 0}) {
    const TFireDockPanelBase* root = GetLayoutPanel();
    size = inside && root != nullptr ? root->DockSize() : panel->DockSize();
  }
  panel->SetGeometry(QRectF(0, 0, size.Width, size.Height));
  // The dock size is read back from the widget, so it is the size in whole pixels the widget
  // really took and not the one asked for.
  panel->SetDockSize({float(panel->width()), float(panel->height())});
  DockPanelAtArea(panel, area, target);
  // The inside area has no branch of its own in DockPanelAtArea, which treats it like the top
  // side. This second step then moves the panel into the target's tab group; without a target, or
  // with one that is no group, it stays where the first step put it.
  if (inside && target != nullptr) {
    AttachDockPanel(panel, target);
  }
}

void TFireDockPanelManager::DockPanelAtArea(TFireDockPanelBase* panel, TFireDockPanelArea area,
                                            TFireDockPanelBase* target) {
  if (panel == nullptr || FLayoutEngine == nullptr) {
    return;
  }
  TFireDockSplitLayoutPanel* root = FLayoutEngine->GetRootPanel();
  const auto* control = dynamic_cast<const TFireDockControlPanel*>(target);
  if (target == nullptr || (control != nullptr && (control->IsAutoHide() || control->IsClosed()))) {
    // A closed or auto-hidden control panel offers no place beside it in the main tree, so the
    // main root stands in for it.
    target = root;
  }
  if (target == nullptr) {
    return;
  }
  // Beside a control panel means beside its whole tab group.
  if (target != root && AsTabbed(target->GetParentPanel()) != nullptr) {
    target = target->GetParentPanel();
  }
  // The root of a floating window takes panels beside it as the main root does.
  auto* window = dynamic_cast<TFireDockWindow*>(target->DockWindow());
  auto* windowRoot = window != nullptr && window->GetLayoutPanel() == target
                         ? dynamic_cast<TFireDockSplitLayoutPanel*>(target)
                         : nullptr;
  auto* parent = target == root || windowRoot != nullptr
                     ? nullptr
                     : dynamic_cast<TFireDockSplitLayoutPanel*>(target->GetParentPanel());
  // A target outside the tree has no place beside it: nothing is placed, and no group is made.
  if (target != root && windowRoot == nullptr && parent == nullptr) {
    return;
  }
  // Opened only after the checks above, so a refused call causes no layout pass.
  TFireDockUpdateScope update(*this);
  // The side becomes two flags: left is horizontal and before, right horizontal and after, bottom
  // vertical and after. Top and inside are vertical and before.
  const bool horizontal = area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea;
  const bool after = area == TFireDockPanelArea::RightDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
  if (auto* controlPanel = dynamic_cast<TFireDockControlPanel*>(panel)) {
    // A control panel does not go into a split directly; it gets a tab group of its own first. A
    // layout panel goes in as it is.
    auto* group = new TFireDockTabbedLayoutPanel(this);
    group->Init(controlPanel);
    panel = group;
  }
  if (windowRoot != nullptr) {
    if (windowRoot->IsHorizontal() == horizontal) {
      // The place has to be set before SetParentPanel, which does the inserting. No neighbour is
      // named here, only the end of the split; the other branches follow the same order.
      windowRoot->SetExtraInsertParam(nullptr, after);
      panel->SetParentPanel(windowRoot);
      return;
    }
    auto* split = new TFireDockSplitLayoutPanel(this);
    // The new split becomes the root of the window before Init puts the old root into it. For a
    // vertical root and the left side, the result is a horizontal split with the new panel first
    // and the old root second.
    window->SetLayoutPanel(split);
    split->Init(windowRoot, horizontal);
    split->SetExtraInsertParam(nullptr, after);
    panel->SetParentPanel(split);
    return;
  }
  if (target == root) {
    if (root->IsHorizontal() == horizontal) {
      root->SetExtraInsertParam(nullptr, after);
      panel->SetParentPanel(root);
      return;
    }
    auto* split = new TFireDockSplitLayoutPanel(this);
    // The new root starts without a size and gets its rectangle in the layout pass at the end of
    // the update.
    split->SetGeometry(QRectF(0, 0, 0, 0));
    FLayoutEngine->SetRootPanel(split);
    split->Init(root, horizontal);
    split->SetExtraInsertParam(nullptr, after);
    panel->SetParentPanel(split);
    return;
  }
  // The direction already fits, so no new level is needed: in a horizontal split of A and B,
  // docking to the right of A gives A, panel, B.
  if (parent->IsHorizontal() == horizontal) {
    parent->SetExtraInsertParam(target, after);
    panel->SetParentPanel(parent);
    return;
  }
  auto* split = new TFireDockSplitLayoutPanel(this);
  // The split takes the target's place in the parent first, and Init then moves the target into
  // it. In a horizontal split of A and B, docking below A leaves a vertical split of A and the
  // panel, followed by B.
  parent->ReplacePanel(target, split);
  split->Init(target, horizontal);
  split->SetExtraInsertParam(target, after);
  panel->SetParentPanel(split);
}

void TFireDockPanelManager::AttachDockPanel(TFireDockPanelBase* panel, TFireDockPanelBase* target) {
  if (panel == nullptr || target == nullptr) {
    return;
  }
  // A control panel as target means the group it lies in. A closed one has no group, and nothing
  // is attached.
  if (dynamic_cast<TFireDockControlPanel*>(target) != nullptr) {
    target = target->GetParentPanel();
    if (target == nullptr) {
      return;
    }
  }
  TFireDockTabbedLayoutPanel* group = AsTabbed(target);
  TFireDockUpdateScope update(*this);
  if (dynamic_cast<TFireDockControlPanel*>(panel) != nullptr) {
    if (group != nullptr) {
      panel->SetParentPanel(group);
    }
    return;
  }
  // The emptied layouts go at the next clean-up.
  const TFireDockPanelArray controls = panel->FindPanels(FireDockControlPanelClass());
  // The list is complete before the tree changes, and the panels leave their old groups before the
  // first one joins the new group. If the target is no tab group, they stay without a parent, that
  // is, closed.
  for (TFireDockPanelBase* control : controls) {
    control->SetParentPanel(nullptr);
  }
  if (group != nullptr) {
    for (TFireDockPanelBase* control : controls) {
      control->SetParentPanel(group);
    }
  }
}

void TFireDockPanelManager::MoveDockPanel(TFireDockPanelBase* panel, TFireDockPanelArea area,
                                          TFireDockPanelBase* target) {
  if (panel == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  if (const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(panel);
      split != nullptr && split->GetChildCount() == 1 && AsTabbed(split->ChildPanelList().front()) != nullptr &&
      !split->ChildPanelList().front()->IsEmpty()) {
    // A split around a single non-empty tab group adds nothing, so the group is moved without it
    // and no extra level appears at the new place.
    panel = split->ChildPanelList().front();
  }
  if (dynamic_cast<TFireDockControlPanel*>(panel) != nullptr) {
    // The panel is closed before a new place is looked for. If DockPanelAtArea finds none, it
    // stays closed.
    panel->SetParentPanel(nullptr);
  } else if (TFireDockPanelBase* clone = panel->Clone(nullptr)) {
    // A layout panel is docked as a clone made without a parent; if Clone gives none, the panel
    // itself is used.
    panel = clone;
  }
  DockPanelAtArea(panel, area, target);
}

void TFireDockPanelManager::RemoveDockPanel(TFireDockControlPanel* panel) {
  if (panel == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  // Unlike CloseDockPanel, this does not ask the OnClosePanel handler. The panel is not freed, and
  // ShowDockPanel can bring it back to its last owner.
  panel->SetParentPanel(nullptr);
}

void TFireDockPanelManager::ClearDockPanels() {
  if (FLayoutEngine == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  // With false the control panels are only detached and not freed, so they can be docked again.
  FLayoutEngine->ClearLayout(false);
}

// ==== Showing, closing and activation

bool TFireDockPanelManager::Fire(const TFireDockPanelNotifyEvent& event, TFireDockPanelBase* panel) {
  // A handler that sets the flag makes Fire return false, and the caller drops its action. Without
  // a handler the action goes ahead.
  bool handled = false;
  if (event) {
    event(this, panel, handled);
  }
  return !handled;
}

void TFireDockPanelManager::ShowDockPanel(TFireDockPanelBase* panel, bool setFocus) {
  if (panel == nullptr || FLayoutEngine == nullptr || !Fire(OnShowPanel, panel)) {
    return;
  }
  TFireDockUpdateScope update(*this);
  auto* control = dynamic_cast<TFireDockControlPanel*>(panel);
  if (control != nullptr && panel->GetParentPanel() == nullptr) {
    // A group freed since reads as none, and the panel stays closed.
    if (TFireDockTabbedLayoutPanel* owner = AsTabbed(control->GetInfo().LastOwner.data())) {
      panel->SetParentPanel(owner);
      owner->SetActivePanel(control, setFocus, true);
      if (TFireDockWindowBase* window = owner->TopDockWindow(); IsFloatingWindow(window)) {
        window->Show();
      }
    }
  } else if (TFireDockTabbedLayoutPanel* group = AsTabbed(panel->GetParentPanel()); group != nullptr && control) {
    // A hidden group slides the panel out.
    group->ShowChildPanel(control, setFocus);
  }
  // Still closed here means there was no tab group to return to. The panel then gets a floating
  // window, unless the OnFloatPanel handler refuses.
  if (control != nullptr && panel->GetParentPanel() == nullptr) {
    SetDockPanelFloat(panel, true);
  }
  // The parent is checked again because floating may have been refused. A panel that stayed closed
  // gets no focus.
  if (setFocus && panel->GetParentPanel() != nullptr) {
    if (FLayoutCreated) {
      panel->setVisible(true);
    }
    panel->setFocus();
  }
}

void TFireDockPanelManager::CloseDockPanel(TFireDockPanelBase* panel) {
  if (panel == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  // Having no parent is what closed means here, as IsDockPanelClosed tests it; the panel object
  // lives on.
  if (Fire(OnClosePanel, panel)) {
    panel->SetParentPanel(nullptr);
  }
}

void TFireDockPanelManager::BringDockPanelToFront(TFireDockPanelBase* panel) {
  if (panel == nullptr) {
    return;
  }
  if (dynamic_cast<TFireDockControlPanel*>(panel) != nullptr) {
    ShowDockPanel(panel, false);
    // The parent is read after showing, since showing may just have given the panel one. It is
    // null if the panel stayed closed, and then nothing is raised.
    panel = panel->GetParentPanel();
  }
  if (panel != nullptr && panel->DockWindow() != nullptr) {
    panel->DockWindow()->DoRaise();
  }
}

// ==== Floating

TFireDockWindow* TFireDockPanelManager::AddDockWindow(TFireDockPanelBase* panel, const QRect& rect) {
  if (panel == nullptr || FLayoutEngine == nullptr) {
    return nullptr;
  }
  TFireDockUpdateScope update(*this);
  // A control panel is taken out of its old place and goes into the window itself. A layout panel
  // goes in as a clone, and without a clone no window is made and the result is null.
  if (dynamic_cast<TFireDockControlPanel*>(panel) != nullptr) {
    FLayoutEngine->DetachDockPanel(panel);
  } else if (TFireDockPanelBase* clone = panel->Clone(nullptr)) {
    panel = clone;
  } else {
    return nullptr;
  }
  auto* window = new TFireDockWindow(this);
  window->InitWindow(panel);
  window->ShowOnScreen(rect);
  return window;
}

QRect TFireDockPanelManager::ClosedPanelFloatRect(const TFireDockControlPanel& panel) const {
  const QWidget* site = SiteControl();
  const QWidget* main = site != nullptr ? site->window() : nullptr;
  // The screen of the site's window comes first, then the primary screen. With no screen at all, a
  // desktop of 1024 by 768 at the origin is assumed.
  QScreen* screen = main != nullptr && main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  const QRect desktop = screen != nullptr ? screen->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
  const QRect bounds = main != nullptr ? main->frameGeometry()
                                       : (screen != nullptr ? screen->availableGeometry() : desktop);
  const double scale = ControlScale();
  const TFireSizeF size = panel.MinSize();
  QRectF rect(0, 0, size.Width * scale, size.Height * scale);
  rect.moveCenter(QRectF(bounds).center());
  // The lower limit is top plus height because QRect::bottom is one less for integer rectangles.
  // On a desktop from 0 to 1080, a rectangle from 1000 to 1200 moves up to 880 to 1080, and one
  // starting at -40 moves down to 0.
  if (rect.top() < desktop.top()) {
    rect.moveTop(desktop.top());
  } else if (rect.bottom() > desktop.top() + desktop.height()) {
    rect.moveBottom(desktop.top() + desktop.height());
  }
  if (rect.left() < desktop.left()) {
    rect.moveLeft(desktop.left());
  } else if (rect.right() > desktop.left() + desktop.width()) {
    rect.moveRight(desktop.left() + desktop.width());
  }
  return {QPoint(RoundToInt32(rect.left()), RoundToInt32(rect.top())),
          QSize(RoundToInt32(rect.width()), RoundToInt32(rect.height()))};
}

void TFireDockPanelManager::SetDockPanelFloat(TFireDockPanelBase* panel, bool floating) {
  if (panel == nullptr || FLayoutEngine == nullptr || !Fire(OnFloatPanel, panel)) {
    return;
  }
  TFireDockUpdateScope update(*this);
  const bool isFloating = IsDockPanelFloat(panel);
  const bool isAutoHide = IsDockPanelAutoHide(panel);
  // A docked panel floats together with its parent, so a control panel takes its whole tab group
  // along, at the group's present place on the screen. A closed one goes alone, centred on the
  // main window.
  if (floating && !isFloating && !isAutoHide) {
    if (TFireDockPanelBase* group = panel->GetParentPanel()) {
      AddDockWindow(group, group->ScreenRect());
    } else if (auto* control = dynamic_cast<TFireDockControlPanel*>(panel)) {
      AddDockWindow(panel, ClosedPanelFloatRect(*control));
    }
    return;
  }
  if (floating) {
    // Reached when the panel already floats or is auto-hidden; it then moves to a new window. Over
    // a root layout of 1000 by 800 at the origin, the 250 by 350 window opens at 375, 225. Without
    // a usable rectangle it opens at 100, 100.
    const QRect around = FLayout != nullptr ? FireScreenRect(FLayout.data()) : QRect();
    QRect rect(0, 0, 250, 350);
    if (around.isEmpty()) {
      rect.moveTopLeft(QPoint(100, 100));
    } else {
      rect.moveCenter(around.center());
    }
    AddDockWindow(panel, rect);
    return;
  }
  if (isAutoHide) {
    SetDockPanelAutoHide(panel, false);
  }
  // The window is looked up after auto-hiding has ended, as that changes where the panel lies. The
  // toggle takes the root of the window, so the whole content docks and not just this panel.
  if (auto* window = dynamic_cast<TFireDockWindow*>(panel->TopDockWindow())) {
    ToggleDockPanelFloat(window->GetLayoutPanel());
  }
}

TFireDockPanelBase* TFireDockPanelManager::GetDockPanelOwner(TFireDockControlPanel* panel, bool toFloating) const {
  const std::vector<TFireDockControlPanel*> panels = FLayoutEngine->ControlPanelList();
  // Only a panel registered with the current engine has places that count. The callers have to
  // make sure there is an engine.
  if (std::find(panels.begin(), panels.end(), panel) == panels.end()) {
    return nullptr;
  }
  const TFireDockControlPanelInfo& info = panel->GetInfo();
  return toFloating ? info.FloatingOwner.data() : info.DockingOwner.data();
}

bool TFireDockPanelManager::MoveDockPanelToOwner(TFireDockControlPanel* panel, TFireDockPanelBase* owner) {
  // The feature tested is the one for the destination: a floating panel must be dockable to go
  // back, and a docked one must be floatable to leave. An auto-hidden panel passes both tests.
  const bool autoHide = panel->IsAutoHide();
  if (!autoHide && IsDockPanelFloat(panel) && !panel->HasFeature(TFireDockPanelFeature::DockPanelDockable)) {
    return false;
  }
  if (!autoHide && !IsDockPanelFloat(panel) && !panel->HasFeature(TFireDockPanelFeature::DockPanelFloatable)) {
    return false;
  }
  // Taken before the move, which changes where the panel lies; a hidden or new window then appears
  // where the panel was.
  const QRect rect = panel->ScreenRect();
  if (owner != nullptr) {
    AttachDockPanel(panel, owner);
    if (auto* window = dynamic_cast<TFireDockWindow*>(owner->TopDockWindow()); window != nullptr && !window->IsVisible()) {
      window->ShowOnScreen(rect);
    }
  } else {
    AddDockWindow(panel, rect);
  }
  return true;
}

void TFireDockPanelManager::ToggleDockPanelFloat(TFireDockPanelBase* panel) {
  if (panel == nullptr || FLayoutEngine == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  // True only for a panel in the main tree. A floating or an auto-hidden one goes back to its
  // docking place.
  const bool toFloating = panel->TopDockWindow() == nullptr && !panel->IsAutoHide();
  auto* control = dynamic_cast<TFireDockControlPanel*>(panel);
  if (control != nullptr) {
    MoveDockPanelToOwner(control, GetDockPanelOwner(control, toFloating));
    return;
  }
  if (!TFireDockLayoutPanel::IsLayoutType(panel, Kind::Split) && !TFireDockLayoutPanel::IsLayoutType(panel, Kind::Tabbed)) {
    return;
  }
  // The panels are collected before the first move, since moving changes the tree being searched,
  // and they are held weakly so that one freed on the way reads as null.
  std::vector<QPointer<TFireDockControlPanel>> panels;
  QPointer<TFireDockControlPanel> active, focused;
  for (TFireDockPanelBase* found : panel->FindPanels(FireDockControlPanelClass())) {
    auto* each = static_cast<TFireDockControlPanel*>(found);
    panels.emplace_back(each);
    if (each->IsActive()) {
      active = each;
    }
    if (each->hasFocus() || each->isAncestorOf(QApplication::focusWidget())) {
      focused = each;
    }
  }
  QPointer<TFireDockPanelBase> previous;
  for (const QPointer<TFireDockControlPanel>& each : panels) {
    if (each == nullptr) {
      continue;
    }
    // A panel with no remembered place follows the one before it. If A returns to group G and B
    // has no place, B joins G as well, which keeps the panels together.
    TFireDockPanelBase* own = GetDockPanelOwner(each, toFloating);
    if (!MoveDockPanelToOwner(each, own != nullptr ? own : previous.data())) {
      // A panel that was not allowed to move stays where it is and is not brought up at the end.
      if (active == each) {
        active = nullptr;
      }
      if (focused == each) {
        focused = nullptr;
      }
    }
    // Without a remembered place this is where the panel ended up. If the first panel got a new
    // window, the next one without a place joins its group there.
    previous = own != nullptr ? own : (each != nullptr ? each->GetParentPanel() : nullptr);
  }
  // The focused panel wins over an active one, as a group of several tab groups can hold more than
  // one active panel.
  if (TFireDockControlPanel* show = focused != nullptr ? focused.data() : active.data()) {
    ShowDockPanel(show, true);
  }
}

// ==== Auto-hide

void TFireDockPanelManager::SetDockPanelAutoHide(TFireDockPanelBase* panel, bool autoHide) {
  if (panel == nullptr || FLayoutEngine == nullptr || !Fire(OnAutoHidePanel, panel)) {
    return;
  }
  if (autoHide) {
    AutoHidePanelGroup(panel);
  } else if (panel->IsAutoHide()) {
    // A hidden control panel stands for its whole group. ToggleDockPanelFloat sees that the group
    // is auto-hidden and sends its panels to their docking places.
    TFireDockPanelBase* group = dynamic_cast<TFireDockControlPanel*>(panel) != nullptr ? panel->GetParentPanel() : panel;
    ToggleDockPanelFloat(group);
  }
}

void TFireDockPanelManager::AutoHidePanelGroup(TFireDockPanelBase* panel) {
  if (panel == nullptr || FLayoutEngine == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*this);
  TFireDockPanelBase* group = dynamic_cast<TFireDockControlPanel*>(panel) != nullptr ? panel->GetParentPanel() : panel;
  // A group with neither a parent nor a window lies outside the layout and has nothing to hide
  // from.
  if (group == nullptr || (group->GetParentPanel() == nullptr && group->DockWindow() == nullptr)) {
    return;
  }
  if (auto* hidden = qobject_cast<TFireDockAutoHideLayoutPanel*>(group->GetParentPanel())) {
    // The group is already on a strip, so its open panel is only closed, without being moved
    // again.
    hidden->CloseActivePanel(false);
    return;
  }
  FLayoutEngine->AutoHideLayoutPanel(group);
}

void TFireDockPanelManager::CloseAutoHidePanels(bool animated) {
  if (FLayoutEngine == nullptr) {
    return;
  }
  for (TFireDockPanelArea side : {TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::RightDockPanelArea,
                                  TFireDockPanelArea::TopDockPanelArea, TFireDockPanelArea::BottomDockPanelArea}) {
    if (TFireDockAutoHideWindow* window = FLayoutEngine->GetAutoHideWindow(side)) {
      window->CloseActivePanel(animated);
    }
  }
}

void TFireDockPanelManager::FocusChanging(QWidget* control) {
  // When the focus goes to no widget, as when the application loses it, a slid-out panel stays
  // open.
  if (control == nullptr || FLayoutEngine == nullptr) {
    return;
  }
  for (TFireDockPanelArea side : {TFireDockPanelArea::LeftDockPanelArea, TFireDockPanelArea::RightDockPanelArea,
                                  TFireDockPanelArea::TopDockPanelArea, TFireDockPanelArea::BottomDockPanelArea}) {
    TFireDockAutoHideWindow* window = FLayoutEngine->GetAutoHideWindow(side);
    TFireDockAutoHideLayoutPanel* layout = window != nullptr ? window->GetAutoHidePanel() : nullptr;
    // Closes the first strip whose open panel does not hold the new focus, in the order left,
    // right, top, bottom, and then stops. One focus change closes one strip at most.
    if (layout != nullptr && layout->ActivePanel() != nullptr && !window->Contains(control)) {
      window->CloseActivePanel(true);
      return;
    }
  }
}

void TFireDockPanelManager::DockWindowMoved(TFireDockWindow* window) {
  if (FDragDropObject != nullptr) {
    FDragDropObject->WindowMoved(window);
  }
}

void TFireDockPanelManager::SetActiveDockPanel(TFireDockPanelBase* panel, bool active) {
  auto* control = dynamic_cast<TFireDockControlPanel*>(panel);
  bool ignored = false;
  // OnDeactivation runs while FActivePanel still names the old panel, and OnActivation once it
  // names the new one. The handlers' flag has no effect here. Activating something that is no
  // control panel leaves no panel active.
  if (active && control != FActivePanel) {
    if (TFireDockControlPanel* old = FActivePanel; old != nullptr && OnDeactivation) {
      OnDeactivation(this, old, ignored);
    }
    FActivePanel = control;
    if (control != nullptr && OnActivation) {
      OnActivation(this, control, ignored);
    }
  } else if (!active && control != nullptr && control == FActivePanel) {
    // Only the current panel can be deactivated. A late message from one that was already replaced
    // does not match and changes nothing.
    FActivePanel = nullptr;
    if (OnDeactivation) {
      OnDeactivation(this, control, ignored);
    }
  }
}

TFireDockControlPanel* TFireDockPanelManager::GetActiveDockPanel() const { return FActivePanel; }

void TFireDockPanelManager::NotifyFocusChanged() {
  if (FLayoutEngine == nullptr) {
    return;
  }
  for (TFireDockPanelBase* panel : FLayoutEngine->LayoutPanelList()) {
    // Only tab groups are told about the focus; splits and other layouts are passed over.
    if (TFireDockLayoutPanel::IsLayoutType(panel, Kind::Tabbed)) {
      panel->FocusChanged();
    }
  }
}

// ==== Queries

TFireDockPanelArea TFireDockPanelManager::GetDockPanelArea(TFireDockPanelBase* panel) const {
  if (FLayoutEngine == nullptr) {
    return TFireDockPanelArea::TopDockPanelArea;
  }
  // A panel on no side, such as a closed one, is reported as left, the same side
  // AutoHideLayoutPanel falls back to. Without an engine the answer is top.
  return FLayoutEngine->FindDockPanelArea(panel).value_or(TFireDockPanelArea::LeftDockPanelArea);
}

bool TFireDockPanelManager::IsDockPanelFloat(const TFireDockPanelBase* panel) const {
  return panel != nullptr && IsFloatingWindow(panel->TopDockWindow());
}

bool TFireDockPanelManager::IsDockPanelAutoHide(const TFireDockPanelBase* panel) const {
  return panel != nullptr && panel->IsAutoHide();
}

bool TFireDockPanelManager::IsDockPanelClosed(const TFireDockPanelBase* panel) const {
  // A null panel counts as closed, while the floating and auto-hide queries answer false for it.
  return panel == nullptr || panel->GetParentPanel() == nullptr;
}

void TFireDockPanelManager::BestFit() {
  if (FLayoutEngine == nullptr) {
    return;
  }
  // The order is that of registration and not of depth, so a split may be adjusted before or after
  // the splits inside it. No update is opened here, so this method starts no layout pass of its
  // own.
  for (TFireDockPanelBase* panel : FLayoutEngine->LayoutPanelList()) {
    if (auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(panel)) {
      split->AdjustSize();
    }
  }
}
