/*
 * Wraps frames in docking panels and carries the whole palette arrangement out of and into the
 * layout engine. Capture gives every panel and known layout a name and writes the tree as plain
 * values that refer to each other by those names. TBuild goes the other way: it records steps and,
 * on Commit, moves the existing panels from the old engine into a new one, which then becomes the
 * area's. Control panels are matched by ID, so an empty ID is refused before a capture. Layout
 * names are given afresh in each capture.
 */
#include "ui/docking/OVT.FMX.DockArea.h"

#include "core/Core.Logging.h"
#include "core/Core.InvalidOperation.h"
#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDocumentPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingSplitter.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <functional>

namespace {

using Kind = TFireDockLayoutPanel::Kind;
using TOVTCustomDockAreaLog = TLog<TOVTCustomDockArea>;

// Palettes keep their caption off and show their tabs, even a single one, with the menu button.
constexpr uint32_t PaletteFeaturesAdded = 0xA08;
constexpr uint32_t PaletteFeaturesRemoved = 0x12;
// Tool bars float and dock again, with a caption while floating, and nothing else.
constexpr uint32_t ToolBarFeatures = 0x1024;
constexpr uint32_t PaletteAreas = 0x1F;
constexpr uint32_t ToolBarAreas = 0x3;

QString StyleName(TOVTDockFrameStyle style) {
  switch (style) {
  case TOVTDockFrameStyle::Palette:
    return QStringLiteral("Palette");
  case TOVTDockFrameStyle::ToolBar:
    return QStringLiteral("ToolBar");
  case TOVTDockFrameStyle::PropertyBar:
    return QStringLiteral("PropertyBar");
  }
  // A value outside the enumerators is shown as its number, so the error text still identifies it.
  return QString::number(int(style));
}

// Lets palettes and tool bars through and throws for any other style, property bars included. The
// AddDockPanel overloads call it before they create a panel, so a refused frame leaves the area as
// it was.
void CheckDockable(const TOVTDockFrame& frame) {
  if (frame.Style() != TOVTDockFrameStyle::Palette && frame.Style() != TOVTDockFrameStyle::ToolBar)
    throw ENotSupportedException(
        QStringLiteral("Frame with style %1 is not supported for docking").arg(StyleName(frame.Style())));
}

// Zero or less means no limit of the frame's own, and becomes the control panel's default maximum.
float Limit(double value) { return value <= 0 ? TFireDockControlPanel::DefaultMaxSize : float(value); }

// A tool bar's width is ToolBarWidth both here and in MaxSizeOf, so only its height can vary; the
// width the frame asks for is ignored.
TFireSizeF MinSizeOf(const TOVTDockFrame& frame) {
  const QPointF min = frame.MinSize();
  if (frame.Style() == TOVTDockFrameStyle::ToolBar)
    return {TOVTCustomDockArea::ToolBarWidth, float(min.y())};
  return {float(min.x()), float(min.y())};
}

TFireSizeF MaxSizeOf(const TOVTDockFrame& frame) {
  const QPointF max = frame.MaxSize();
  if (frame.Style() == TOVTDockFrameStyle::ToolBar)
    return {TOVTCustomDockArea::ToolBarWidth, Limit(max.y())};
  return {Limit(max.x()), Limit(max.y())};
}

// The document tab class is asked first, so it is reported as DocumentTabbed whatever the general
// kinds below would answer. A layout of no known kind gives an empty result, and Capture leaves it
// out.
std::optional<TPaletteLayoutKind> KindOf(const TFireDockPanelBase* layout) {
  if (qobject_cast<const TFireDockDocumentTabbedLayoutPanel*>(layout) != nullptr)
    return TPaletteLayoutKind::DocumentTabbed;
  for (const auto& [kind, value] : {std::pair{Kind::Split, TPaletteLayoutKind::Split},
                                    std::pair{Kind::Tabbed, TPaletteLayoutKind::Tabbed},
                                    std::pair{Kind::AutoHide, TPaletteLayoutKind::AutoHide},
                                    std::pair{Kind::Document, TPaletteLayoutKind::Document}}) {
    if (TFireDockLayoutPanel::IsLayoutType(layout, kind))
      return value;
  }
  return std::nullopt;
}

} // namespace

// ============================================================================
// Building a new tree
// ============================================================================

// The calls are kept and carried out on commit, on a new layout engine that becomes the area's;
// a builder dropped before its commit has touched nothing.
class TOVTCustomDockArea::TBuild : public IPaletteDockBuild {
public:
  explicit TBuild(TOVTCustomDockArea& area) : FArea(area) {}

  void TakePanel(const QString& id) override {
    // Each step copies its arguments, because it runs only at Commit, when the caller's strings
    // may be gone. FOld and FNew are null until then.
    FSteps.push_back([this, id] {
      auto* panel = dynamic_cast<TFireDockControlPanel*>(FOld->GetControlPanelByID(id));
      // An ID the old engine does not know, or one already taken in this build, is logged and
      // skipped; the other steps go on.
      if (panel == nullptr || FPanels.contains(id))
        return TOVTCustomDockAreaLog::Warning("Panel %s cannot be taken", id);
      // The panel leaves its old parent and forgets its recorded owners before it joins the new
      // engine, since both belong to the old tree. SetOwners can fill the owners in again later.
      panel->SetParentPanel(nullptr);
      panel->GetInfo().Clear();
      FNew->AppendControlPanel(panel);
      FPanels.insert(id, panel);
    });
  }
  void TakeCentralPanel() override {
    FSteps.push_back([this] {
      TFireDockPanelBase* central = FOld->GetCentralPanel();
      central->SetParentPanel(nullptr);
      FNew->SetCentralPanel(central);
      // The central panel is entered under a fixed ID, so that SetParent can find it like any
      // other panel.
      FPanels.insert(QString::fromUtf16(PaletteLayoutValues::CentralPanelID), central);
    });
  }
  void AddLayout(const QString& id, TPaletteLayoutKind kind) override {
    FSteps.push_back([this, id, kind] {
      TFireDockPanelBase* layout = nullptr;
      switch (kind) {
      case TPaletteLayoutKind::Split:
        layout = FNew->CreatePanelByClassName(QStringLiteral("TFireDockSplitLayoutPanel"));
        break;
      case TPaletteLayoutKind::Document:
        layout = FNew->CreatePanelByClassName(QStringLiteral("TFireDockDocumentLayoutPanel"));
        break;
      case TPaletteLayoutKind::Tabbed:
        layout = FNew->CreatePanelByClassName(QStringLiteral("TFireDockTabbedLayoutPanel"));
        break;
      case TPaletteLayoutKind::DocumentTabbed:
        layout = FNew->CreatePanelByClassName(FireDockDocumentTabbedLayoutClass());
        break;
      case TPaletteLayoutKind::AutoHide:
        layout = FNew->CreatePanelByClassName(QStringLiteral("TFireDockAutoHideLayoutPanel"));
        break;
      }
      // The ID is the caller's name for the layout. Later steps find it through FPanels, so
      // AddLayout has to be called before anything that refers to the layout.
      layout->SetID(id);
      FPanels.insert(id, layout);
    });
  }
  void AddFloatingWindow(const TPaletteLayoutWindow& window) override {
    FSteps.push_back([this, window] {
      // The root must be a split layout already added by this build; otherwise no window is made.
      auto* root = dynamic_cast<TFireDockSplitLayoutPanel*>(Find(window.RootPanel));
      if (root == nullptr)
        return TOVTCustomDockAreaLog::Warning("Floating window root %s not found", window.RootPanel);
      TFireDockWindow* floating = FNew->CreateWindowByClassName(QStringLiteral("TFireDockWindow"));
      floating->SetLayoutPanel(root);
      const TFireSizeF size = root->DockSize();
      // A width or height missing from the saved values keeps the root's present one.
      root->SetDockSize({window.Width.value_or(size.Width), window.Height.value_or(size.Height)});
      // QRect built from two points includes the second, while Right and Bottom lie one past the
      // edge. Left 100 and Right 500 therefore give a width of 400, the reverse of what Capture
      // writes.
      const QRect rect(QPoint(window.Left, window.Top), QPoint(window.Right - 1, window.Bottom - 1));
      if (!rect.isEmpty())
        floating->SetScreenGeometry(rect);
      if (window.Visible)
        FShow.emplace_back(floating, rect);
    });
  }
  void AddAutoHideWindow(int32_t side, const QString& layoutId) override {
    FSteps.push_back([this, side, layoutId] {
      auto* layout = qobject_cast<TFireDockAutoHideLayoutPanel*>(Find(layoutId));
      const auto area = TFireDockPanelArea(side);
      // The range of side is tested before the engine is asked about that side. Sides run from 0
      // to 3, and one that already has a window in the new engine is refused.
      if (layout == nullptr || side < 0 || side > 3 || FNew->GetAutoHideWindow(area) != nullptr)
        return TOVTCustomDockAreaLog::Warning("Auto-hide window %s cannot be made", layoutId);
      auto* window = new TFireDockAutoHideWindow(&FArea, area);
      FNew->SetAutoHideWindow(area, window);
      window->SetLayoutPanel(layout);
    });
  }
  void SetDockSize(const QString& id, std::optional<float> width, std::optional<float> height) override {
    FSteps.push_back([this, id, width, height] {
      // An unknown ID is passed over silently, and a missing dimension keeps its present value.
      if (TFireDockPanelBase* panel = Find(id)) {
        const TFireSizeF size = panel->DockSize();
        panel->SetDockSize({width.value_or(size.Width), height.value_or(size.Height)});
      }
    });
  }
  void SetParent(const QString& id, const QString& parentId) override {
    FSteps.push_back([this, id, parentId] {
      TFireDockPanelBase* panel = Find(id);
      // An empty parent ID means detach. A parent ID that is given but not found leaves the panel
      // where it is, so that a bad reference does not close it.
      TFireDockPanelBase* parent = parentId.isEmpty() ? nullptr : Find(parentId);
      if (panel != nullptr && (parent != nullptr || parentId.isEmpty()))
        panel->SetParentPanel(parent);
    });
  }
  void SetHorizontal(const QString& layoutId, bool horizontal) override {
    FSteps.push_back([this, layoutId, horizontal] {
      if (auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(Find(layoutId)))
        split->SetHorizontal(horizontal);
    });
  }
  void SetOwners(const QString& id, const QString& owner, const QString& floating, const QString& last) override {
    FSteps.push_back([this, id, owner, floating, last] {
      if (auto* panel = dynamic_cast<TFireDockControlPanel*>(Find(id))) {
        TFireDockControlPanelInfo& info = panel->GetInfo();
        // An empty or unknown owner ID gives null, which clears that owner.
        info.DockingOwner = Find(owner);
        info.FloatingOwner = Find(floating);
        info.LastOwner = Find(last);
      }
    });
  }
  void SetRootPanel(const QString& layoutId) override {
    FSteps.push_back([this, layoutId] {
      // Only a split layout can become the root. With any other ID the new engine stays without
      // one, and Commit throws.
      if (auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(Find(layoutId)))
        FNew->SetRootPanel(split);
    });
  }
  void Activate(const QString& id) override {
    FSteps.push_back([this, id] {
      auto* panel = dynamic_cast<TFireDockControlPanel*>(Find(id));
      // Does nothing for a panel outside a tabbed group, so it must be called after the SetParent
      // that puts the panel into its group.
      if (auto* group = panel != nullptr ? qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel()) : nullptr)
        group->SetActivePanel(panel, false, true);
    });
  }

  void Commit() override {
    // The scope lasts until Commit returns or throws, so all the steps and the change of engine
    // fall within one update of the area.
    TFireDockUpdateScope update(FArea);
    FOld = FArea.LayoutEngine();
    auto engine = std::make_unique<TFireDockLayoutEngine>(&FArea);
    FNew = engine.get();
    // Layouts made now register with the new engine.
    FOld->SetCopyLayout(FNew);
    // Steps run in the order of the calls, and each sees only the panels and layouts entered
    // before it.
    for (const std::function<void()>& step : FSteps)
      step();
    // Unset before the root is checked, because the throw below destroys the new engine.
    FOld->SetCopyLayout(nullptr);
    if (FNew->GetRootPanel() == nullptr) {
      // The panels stay the area's: the new engine must not free them with itself.
      engine->ClearControlPanels();
      throw EInvalidOperation(QStringLiteral("The new palette layout has no root panel"));
    }
    CloseOutsideRoot();
    FNew->SetLayoutDirty();
    // FNew stays usable after the move, since the same engine object now belongs to the area.
    FArea.SetLayoutEngine(std::move(engine));
    for (const auto& [window, rect] : FShow) {
      // A window may have been deleted since its step ran. Its pointer is therefore only compared
      // with the engine's list, and used once it is found there.
      if (std::find(FNew->GetWindowList().begin(), FNew->GetWindowList().end(), window) != FNew->GetWindowList().end())
        window->ShowOnScreen(rect);
    }
  }

private:
  TOVTCustomDockArea& FArea;
  std::vector<std::function<void()>> FSteps;
  TFireDockLayoutEngine* FOld = nullptr;
  TFireDockLayoutEngine* FNew = nullptr;
  // The guarded pointers turn null when a panel is deleted during the build, so Find then answers
  // as it does for an unknown ID.
  QHash<QString, QPointer<TFireDockPanelBase>> FPanels;
  // Windows saved as shown, shown once the tree is the area's.
  std::vector<std::pair<TFireDockWindow*, QRect>> FShow;

  // Looks only among what this build has taken or added, never in the old engine.
  TFireDockPanelBase* Find(const QString& id) const { return id.isEmpty() ? nullptr : FPanels.value(id).data(); }

  // A control panel whose layouts reach neither the root nor a floating window's root is
  // closed rather than left in a tree nobody sees.
  void CloseOutsideRoot() {
    // Climbs from each panel to the top of its chain. A panel that is its own top is closed
    // already and is left alone; one whose topmost layout is neither the root nor held by a window
    // loses its parent.
    const TFireDockPanelBase* root = FNew->GetRootPanel();
    for (TFireDockControlPanel* panel : FNew->ControlPanelList()) {
      const TFireDockPanelBase* top = panel;
      while (top->GetParentPanel() != nullptr)
        top = top->GetParentPanel();
      if (top != root && top != panel && top->DockWindow() == nullptr)
        panel->SetParentPanel(nullptr);
    }
  }
};

// ============================================================================
// The dock area
// ============================================================================

TOVTCustomDockArea::TOVTCustomDockArea(QObject* owner) : TFireDockPanelManager(owner) {
  // Adds to the manager's default features and keeps those already set.
  SetDefaultFeatures(TFireDockPanelFeatures::FromBits(GetDefaultFeatures().Bits() | AreaFeatures));
}

// Makes the panel and fills it from the frame but docks it nowhere; the overloads that take an
// area insert it afterwards. A null frame gives null.
TFireDockControlPanel* TOVTCustomDockArea::AddDockPanel(TOVTDockFrame* frame) {
  if (frame == nullptr)
    return nullptr;
  CheckDockable(*frame);
  auto* panel = new TFireDockControlPanel(this, QString());
  panel->SetTitle(frame->Text());
  // This ID is the key under which Capture saves the panel and TakePanel finds it again, so it has
  // to be non-empty and should not change between the two.
  panel->SetID(frame->Ident());
  panel->SetDockId(int(frame->Style()));
  panel->SetMinSize(MinSizeOf(*frame));
  panel->SetMaxSize(MaxSizeOf(*frame));
  panel->SetMenu(frame->Menu());
  panel->SetContent(frame);
  const bool toolBar = frame->Style() == TOVTDockFrameStyle::ToolBar;
  panel->SetAllowedAreas(TFireDockPanelAreas::FromBits(toolBar ? ToolBarAreas : PaletteAreas));
  panel->SetAllowedInsideAreas({TFireDockInsideDockArea::HorizontalCentralPanelArea});
  // A tool bar gets a fixed set that replaces the panel's defaults. A palette starts from its
  // defaults, loses the removed bits and then gains the added ones.
  const uint32_t features =
      toolBar ? ToolBarFeatures : (panel->GetFeatures().Bits() & ~PaletteFeaturesRemoved) | PaletteFeaturesAdded;
  panel->SetFeatures(TFireDockPanelFeatures::FromBits(features));
  return panel;
}

TFireDockControlPanel* TOVTCustomDockArea::AddDockPanel(TOVTDockFrame* frame, TFireDockPanelArea area,
                                                        TFireDockPanelBase* target) {
  if (frame == nullptr)
    return nullptr;
  CheckDockable(*frame);
  // Without a size from the caller, the frame's minimum size serves as the docking size.
  return AddDockPanel(frame, MinSizeOf(*frame), area, target);
}

TFireDockControlPanel* TOVTCustomDockArea::AddDockPanel(TOVTDockFrame* frame, TFireSizeF defaultSize,
                                                        TFireDockPanelArea area, TFireDockPanelBase* target) {
  if (frame == nullptr)
    return nullptr;
  CheckDockable(*frame);
  TFireDockControlPanel* panel = AddDockPanel(frame);
  InsertDockPanel(panel, defaultSize, area, target);
  return panel;
}

// Lists the IDs in the engine's order and throws at the first empty one. Capture calls it for that
// check alone and drops the list.
QStringList TOVTCustomDockArea::ControlPanelIDs() {
  QStringList ids;
  for (const TFireDockControlPanel* panel : LayoutEngine()->ControlPanelList()) {
    if (panel->GetID().isEmpty())
      throw EInvalidOperation(QStringLiteral("DockPanel %1 has no ID").arg(panel->ClassName()));
    ids.append(panel->GetID());
  }
  return ids;
}

bool TOVTCustomDockArea::HasCentralPanel() { return LayoutEngine()->GetCentralPanel() != nullptr; }

TPaletteDockValues TOVTCustomDockArea::Capture() {
  // Raises for a panel without ID before anything is written.
  ControlPanelIDs();
  TFireDockLayoutEngine* engine = LayoutEngine();
  engine->SetLayoutDirty();
  // A capture also changes the live layout: empty dock controls are removed before names are
  // handed out, so they do not reach the saved values.
  engine->DeleteEmptyDockControls();

  // All names are settled before any value is written, because a panel can refer to a parent or
  // owner listed later. Whatever has no entry, null included, yields an empty name, which stands
  // for none.
  QHash<const TFireDockPanelBase*, QString> names;
  if (const TFireDockPanelBase* central = engine->GetCentralPanel())
    names.insert(central, QString::fromUtf16(PaletteLayoutValues::CentralPanelID));
  for (const TFireDockControlPanel* panel : engine->ControlPanelList())
    names.insert(panel, panel->GetID());
  std::vector<std::pair<TFireDockLayoutPanel*, TPaletteLayoutKind>> layouts;
  for (TFireDockPanelBase* panel : engine->LayoutPanelList()) {
    auto* layout = dynamic_cast<TFireDockLayoutPanel*>(panel);
    const std::optional<TPaletteLayoutKind> kind = KindOf(panel);
    if (layout == nullptr || !kind)
      continue;
    // The number counts the layouts kept so far, so skipped ones leave no gap: Layout0, Layout1
    // and so on.
    names.insert(layout, QStringLiteral("Layout%1").arg(layouts.size()));
    layouts.emplace_back(layout, *kind);
  }
  const auto nameOf = [&names](const TFireDockPanelBase* panel) { return names.value(panel); };

  TPaletteDockValues dock;
  dock.RootPanel = nameOf(engine->GetRootPanel());
  if (const TFireDockPanelBase* central = engine->GetCentralPanel())
    dock.CentralParent = nameOf(central->GetParentPanel());
  for (const TFireDockControlPanel* panel : engine->ControlPanelList()) {
    const TFireDockControlPanelInfo& info = panel->GetInfo();
    // A closed panel is never recorded as active, even if it still reports itself so.
    dock.Panels.push_back({panel->GetID(), panel->DockSize().Width, panel->DockSize().Height,
                           nameOf(panel->GetParentPanel()), nameOf(info.DockingOwner.data()),
                           nameOf(info.FloatingOwner.data()), nameOf(info.LastOwner.data()),
                           !panel->IsClosed() && panel->IsActive()});
  }
  for (const auto& [layout, kind] : layouts) {
    // Horizontal stays false and DockArea stays -1 unless the layout is a split or auto-hide one
    // and sets them below.
    TPaletteLayoutLayout values{nameOf(layout), kind, layout->DockSize().Width, layout->DockSize().Height,
                                nameOf(layout->GetParentPanel()), false, -1, {}};
    if (const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(layout))
      values.Horizontal = split->IsHorizontal();
    if (const auto* autoHide = dynamic_cast<const IFireDockAutoHideLayout*>(layout))
      values.DockArea = int32_t(autoHide->GetDockArea());
    // Children keep the order of the layout's own list; a child without a name is dropped, as
    // nothing could refer to it.
    for (const TFireDockPanelBase* child : layout->ChildPanelList()) {
      const QString name = nameOf(child);
      if (!name.isEmpty())
        values.Children.append(name);
    }
    dock.Layouts.push_back(values);
  }
  for (const TFireDockWindow* window : engine->GetWindowList()) {
    // A window whose root has no name is left out, because a build could not find the root again.
    const TFireDockLayoutPanel* root = window != nullptr ? window->GetLayoutPanel() : nullptr;
    if (root == nullptr || nameOf(root).isEmpty())
      continue;
    const QRect rect = window->ScreenGeometry();
    // Right and bottom are written as one past the edge, computed from the width and height
    // because QRect's own right() is one less: left 100 and width 400 give 500.
    dock.Windows.push_back({root->DockSize().Width, root->DockSize().Height, window->IsVisible(), nameOf(root),
                            rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
  }
  return dock;
}

// The builder holds a reference to this area, so it must not be committed after the area is gone.
std::unique_ptr<IPaletteDockBuild> TOVTCustomDockArea::BeginBuild() { return std::make_unique<TBuild>(*this); }

// Returns the forms behind the floating windows and passes over a window that has none. The
// pointers are borrowed, so the list should be fetched again after the layout changes.
std::vector<QWidget*> TOVTCustomDockArea::FloatingWindows() const {
  std::vector<QWidget*> windows;
  for (const TFireDockWindow* window : LayoutEngine()->GetWindowList()) {
    if (window != nullptr && window->GetForm() != nullptr)
      windows.push_back(window->GetForm());
  }
  return windows;
}
