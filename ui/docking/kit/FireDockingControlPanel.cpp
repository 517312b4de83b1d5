/*
 * Keeps one dockable panel's title strip, content, menu and actions in step with the panel's place
 * in the docking tree. An inner layout widget fills the panel and puts the title bar above the
 * content. Requests to show, close, float or auto-hide go to the manager and do nothing without
 * one; the resulting state is read back from the parent panel, and a null parent means closed. The
 * title bar and its menu are built late: setters pass changes to a bar that exists, and
 * SetUpTitleBar hands over the stored state when one is made. ParentLayoutChanged refreshes the
 * actions after a move.
 */
#include "ui/docking/kit/FireDockingControlPanel.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <QAction>

namespace {

// Unset means both sides are zero. A size of 200 by 0 counts as given, and its zero height is then
// used as the limit.
bool IsUnset(TFireSizeF size) { return size.Width == 0 && size.Height == 0; }

// Places a control on a rectangle of logical units, each edge rounded.
void PlaceControl(QWidget* control, const QRectF& rect) {
  // The size is the difference of the rounded edges, not a rounded width, so rectangles that share
  // an edge still meet. From 0.4 with width 10.4 the right edge is 10.8, which gives 0 to 11 and a
  // width of 11, where rounding the width alone would give 10.
  const int left = RoundToInt32(rect.left()), top = RoundToInt32(rect.top());
  control->setGeometry(left, top, RoundToInt32(rect.right()) - left, RoundToInt32(rect.bottom()) - top);
}

} // namespace

// TFireDockControlPanelInfo
// ====================================================================================

TFireDockControlPanelInfo TFireDockControlPanelInfo::Create(TFireDockControlPanel*) { return {}; }

void TFireDockControlPanelInfo::Clear() {
  FloatingOwner = nullptr;
  DockingOwner = nullptr;
  LastOwner = nullptr;
}

void TFireDockControlPanelInfo::Assign(const TFireDockControlPanelInfo& source) {
  FloatingOwner = source.FloatingOwner;
  DockingOwner = source.DockingOwner;
  LastOwner = source.LastOwner;
}

// TFireDockControlPanelLayout
// ====================================================================================

TFireDockControlPanelLayout::TFireDockControlPanelLayout(TFireDockControlPanel* panel) : QWidget(panel) {}

// Callers must allow for null: when QWidget's destructor frees the children, the parent is no
// longer a control panel and the cast fails.
TFireDockControlPanel* TFireDockControlPanelLayout::GetPanel() const {
  return qobject_cast<TFireDockControlPanel*>(parentWidget());
}

// Gives the height of a title bar that is still due as well, so size limits count the strip before
// the bar exists. Once SetTitleBar has run with none, the height is 0.
float TFireDockControlPanelLayout::TitleHeight() const {
  const TFireDockControlPanel* panel = GetPanel();
  // This asks for the features in effect, so the caption is dropped only if both the panel and its
  // manager have the feature set.
  if (panel != nullptr && panel->HasFeature(TFireDockPanelFeature::DockPaneNoCaption)) {
    return 0;
  }
  if (FTitleBar != nullptr) {
    return float(FTitleBar->GetDefaultSize().height());
  }
  // The bar still to be made is the kit's docked one.
  return FTitleBarDue ? float(TFireDockTitleBar::DefaultSizeOf(TFireDockTitleBar::Style::Docked).height()) : 0;
}

void TFireDockControlPanelLayout::UpdateLayout() {
  const TFireDockControlPanel* panel = GetPanel();
  if (panel == nullptr) {
    return;
  }
  const float title = TitleHeight();
  if (FTitleBar != nullptr) {
    FTitleBar->SetBounds(0, 0, width(), RoundToInt32(title));
  }
  // The strip comes off the top and the remainder never goes negative: a widget 10 high with a
  // strip of 22 gives a content height of 0, not -12.
  FContentRect = QRectF(0, title, width(), std::max(0.0, double(height()) - title));
  TFireDockMinMaxSize minMax;
  panel->GetMinMaxData(minMax);
  // The minimum is applied first and the maximum last, so the maximum wins if the two conflict.
  // Only the height is limited; the width follows the widget. A raised height can carry the
  // content past the widget's lower edge, where it is clipped.
  if (FContentRect.height() < minMax.MinSize.Height) {
    FContentRect.setHeight(minMax.MinSize.Height);
  }
  if (FContentRect.height() > minMax.MaxSize.Height) {
    FContentRect.setHeight(minMax.MaxSize.Height);
  }
  if (FContent != nullptr) {
    PlaceControl(FContent, FContentRect);
  }
}

// Builds the bar at most once. SetUpTitleBar runs while the bar is still due and unset, so nothing
// it calls may come back here, or a second bar would be built.
TFireDockTitleBar* TFireDockControlPanelLayout::EnsureTitleBar() {
  TFireDockControlPanel* panel = GetPanel();
  if (FTitleBar != nullptr || !FTitleBarDue || panel == nullptr) {
    return FTitleBar;
  }
  auto* titleBar = new TFireDockTitleBar(panel->DockManager(), TFireDockTitleBar::Style::Docked);
  panel->SetUpTitleBar(*titleBar);
  SetTitleBar(titleBar);
  // SetTitleBar does not arrange anything itself, so the new bar needs this call to get its
  // bounds.
  UpdateLayout();
  return FTitleBar;
}

void TFireDockControlPanelLayout::SetTitleBar(TFireDockTitleBar* titleBar) {
  // Cleared before the comparison, so that passing none to a layout that has no bar yet still
  // stops the panel's own bar from being made later.
  FTitleBarDue = false;
  if (titleBar == FTitleBar) {
    return;
  }
  delete FTitleBar;
  FTitleBar = titleBar;
  if (titleBar != nullptr) {
    // Changing the parent hides a widget in Qt, so it has to be shown again afterwards.
    titleBar->setParent(this);
    titleBar->setVisible(true);
  }
}

void TFireDockControlPanelLayout::SetContent(QWidget* content) {
  if (content == FContent) {
    return;
  }
  // The old content is let go only if it is still a child here; a widget that has since moved to
  // another parent is left there. Once let go it has no parent, so whoever removed it must keep or
  // free it.
  if (FContent != nullptr && FContent->parentWidget() == this) {
    FContent->setParent(nullptr);
  }
  FContent = content;
  if (content != nullptr) {
    content->setParent(this);
    content->setVisible(true);
  }
  UpdateLayout();
}

void TFireDockControlPanelLayout::paintEvent(QPaintEvent*) {
  TFirePainter painter(this);
  painter.FillRect(painter.ToPixelRect(QRectF(0, 0, width(), height())), ThemeColor(4));
}

// TFireDockControlPanel
// ====================================================================================

TFireDockControlPanel::TFireDockControlPanel(TFireDockPanelManagerBase* manager, const QString& title)
    : TFireDockPanelBase(manager) {
  // The order matters: the setters and UpdateActions below reach through FLayout, and
  // UpdateActions also needs the actions to exist.
  setFocusPolicy(Qt::StrongFocus);
  FLayout = new TFireDockControlPanelLayout(this);
  FLayout->setGeometry(rect());
  CreateActions();
  SetFeatures(TFireDockPanelFeatures::FromBits(DefaultFeatures));
  SetTitle(title);
  UpdateActions();
}

TFireDockControlPanel::~TFireDockControlPanel() {
  FInfo.Clear();
  // Leave the tab group while this is still a control panel, so it can unhook the title bar.
  if (FParentPanel != nullptr) {
    // The parent is cleared before it is told, so the panel already reads as closed during
    // ChildPanelRemoved and in the base destructor.
    TFireDockPanelBase* parent = FParentPanel;
    FParentPanel = nullptr;
    parent->ChildPanelRemoved(this);
  }
}

void TFireDockControlPanel::CreateActions() {
  // Each action is a child of the panel and is freed with it; the panel is also the connection's
  // context, so no handler runs after it is gone.
  const auto make = [this](const char* caption, auto handler) {
    auto* action = new QAction(QString::fromLatin1(caption), this);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  // Auto Hide and Float only ever switch their state on, and UpdateActions disables both once
  // either state is reached.
  FAutoHideAction = make("Auto Hide", [this] {
    if (FManager != nullptr) {
      FManager->SetDockPanelAutoHide(this, true);
    }
  });
  FFloatAction = make("Float", [this] {
    if (FManager != nullptr) {
      FManager->SetDockPanelFloat(this, true);
    }
  });
  FDockAction = make("Dock", [this] {
    if (FManager == nullptr) {
      return;
    }
    FManager->SetDockPanelFloat(this, false);
    if (HasFeature(TFireDockPanelFeature::DockPanelDockable)) {
      TFireDockPanelFeatures features = GetFeatures();
      features.Include(TFireDockPanelFeature::DockPanelDockable);
      SetFeatures(features);
    }
  });
  FHideAction = make("Hide", [this] { ClosePanel(); });
  // Qt flips a checkable action's mark before it sends the signal. For a closed panel without a
  // manager, the click sets the mark, ShowPanel does nothing, and UpdateActions clears the mark
  // again. Setting the mark from code does not send triggered, so this handler is not entered
  // twice.
  FVisibleAction = make("Visible", [this] {
    if (IsAutoHide() || !IsClosed()) {
      ClosePanel();
    } else {
      ShowPanel();
    }
    // The check mark follows the panel, not the click.
    UpdateActions();
  });
  FVisibleAction->setCheckable(true);
}

// Derives every action's state from the panel's current place. Docked: Float, Auto Hide and Hide
// are enabled. Floating or auto-hidden: Dock and Hide. Closed: none of these four, and Visible is
// unchecked but can still be clicked.
void TFireDockControlPanel::UpdateActions() {
  const bool closed = IsClosed(), floating = IsFloat(), autoHide = IsAutoHide();
  if (TFireDockTitleBar* titleBar = FLayout->GetTitleBar()) {
    titleBar->SetAutoHideButtonState(autoHide);
  }
  FFloatAction->setEnabled(!floating && !autoHide && !closed);
  FDockAction->setEnabled((floating || autoHide) && !closed);
  FAutoHideAction->setEnabled(!autoHide && !floating && !closed);
  FHideAction->setEnabled(!closed);
  FVisibleAction->setChecked(!closed || autoHide);
}

// A bar that is not made yet is not created for this; it takes the stored title in SetUpTitleBar.
// The tab strip is refreshed only when the parent is a tab group.
void TFireDockControlPanel::SetTitle(const QString& title) {
  if (title == FTitle) {
    return;
  }
  FTitle = title;
  if (TFireDockTitleBar* titleBar = FLayout->GetTitleBar()) {
    titleBar->SetTitle(title);
  }
  if (auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(FParentPanel)) {
    group->UpdateTabs();
  }
}

QWidget* TFireDockControlPanel::GetContent() const { return FLayout->GetContent(); }

void TFireDockControlPanel::SetContent(QWidget* content) { FLayout->SetContent(content); }

TOVTPopupMenu* TFireDockControlPanel::GetMenuButton() {
  if (FMenuButtonDue) {
    auto* menu = new TOVTPopupMenu;
    // The menu shows the panel's own actions, not copies, so UpdateActions also enables and
    // disables its entries.
    menu->addAction(FFloatAction);
    menu->addAction(FDockAction);
    menu->addAction(FAutoHideAction);
    menu->addAction(FHideAction);
    SetMenuButton(menu);
  }
  return FMenuButton;
}

// Any call, even with none, ends the wait for the default menu, so a panel given none stays
// without a menu. A replaced menu is not freed here; it remains a child of the panel.
void TFireDockControlPanel::SetMenuButton(TOVTPopupMenu* menu) {
  FMenuButtonDue = false;
  if (menu == FMenuButton) {
    return;
  }
  FMenuButton = menu;
  if (menu != nullptr) {
    // Keeps the menu a pop-up window while the panel owns it.
    menu->setParent(this, menu->windowFlags());
  }
  if (TFireDockTitleBar* titleBar = FLayout->GetTitleBar()) {
    titleBar->SetButtonMenu(menu);
  }
}

// Const, yet the first call may build the bar, since the layout is reached through a pointer.
TFireDockTitleBar* TFireDockControlPanel::GetTitleBar() const { return FLayout->EnsureTitleBar(); }

void TFireDockControlPanel::SetUpTitleBar(TFireDockTitleBar& titleBar) {
  titleBar.SetTitle(FTitle);
  titleBar.SetButtonMenu(GetMenuButton());
  titleBar.SetDockFeatures(FFeatures);
  titleBar.SetAutoHideButtonState(IsAutoHide());
}

// A feature counts only if both sides have it: own bits 0xB7 with manager bits 0x1C leave 0x14.
// Without a manager no feature is in effect, whatever the panel's own set holds.
TFireDockPanelFeatures TFireDockControlPanel::GetFeatures() const {
  if (FManager == nullptr) {
    return {};
  }
  return TFireDockPanelFeatures::FromBits(FFeatures.Bits() & FManager->GetDefaultFeatures().Bits());
}

void TFireDockControlPanel::SetFeatures(TFireDockPanelFeatures features) {
  if (features == FFeatures) {
    return;
  }
  FFeatures = features;
  if (TFireDockTitleBar* titleBar = FLayout->GetTitleBar()) {
    titleBar->SetDockFeatures(features);
  }
  update();
}

TFireDockPanelAreas TFireDockControlPanel::GetAllowedAreas() const { return FAllowedAreas; }

// Goes through the virtual getter, not the field, so a subclass that fixes its areas is obeyed
// here too.
bool TFireDockControlPanel::IsAreaAllowed(TFireDockPanelArea area) const { return GetAllowedAreas().Contains(area); }

bool TFireDockControlPanel::IsInsideAreaAllowed(TFireDockInsideDockArea area) const {
  return FAllowedInsideAreas.Contains(area);
}

bool TFireDockControlPanel::IsValid() const { return GetContent() != nullptr; }

bool TFireDockControlPanel::IsClosed() const { return FParentPanel == nullptr; }

// Auto-hide takes precedence, so a panel is never reported as both floating and auto-hidden.
bool TFireDockControlPanel::IsFloat() const {
  if (FParentPanel == nullptr || IsAutoHide()) {
    return false;
  }
  const TFireDockWindowBase* window = TopDockWindow();
  return window != nullptr && window->IsFloating();
}

bool TFireDockControlPanel::IsAutoHide() const { return FParentPanel != nullptr && FParentPanel->IsAutoHide(); }

// Only a panel directly inside a tab group can be active; under any other parent the answer is
// false.
bool TFireDockControlPanel::IsActive() const {
  const auto* group = qobject_cast<const TFireDockTabbedLayoutPanel*>(FParentPanel);
  return group != nullptr && group->ActivePanel() == this;
}

void TFireDockControlPanel::ShowPanel() {
  if (FManager != nullptr) {
    FManager->ShowDockPanel(this, true);
  }
}

void TFireDockControlPanel::Activate() { ShowPanel(); }

void TFireDockControlPanel::ClosePanel() {
  if (FManager != nullptr) {
    FManager->CloseDockPanel(this);
  }
}

void TFireDockControlPanel::Deactivate() {
  if (FManager != nullptr) {
    FManager->SetActiveDockPanel(this, false);
  }
}

void TFireDockControlPanel::SetFloat(bool floating) {
  if (FManager != nullptr) {
    FManager->SetDockPanelFloat(this, floating);
  }
}

void TFireDockControlPanel::SetAutoHide(bool autoHide) {
  if (FManager != nullptr) {
    FManager->SetDockPanelAutoHide(this, autoHide);
  }
}

void TFireDockControlPanel::ParentLayoutChanged() { UpdateActions(); }

// Returns null on purpose: the panel is not duplicated, only recorded in the map as its own
// counterpart. Code that copies children must therefore accept null, as
// TFireDockDocumentLayoutPanel::Assign does.
TFireDockPanelBase* TFireDockControlPanel::Clone(TFireDockPanelMap* panelMap) {
  if (panelMap != nullptr) {
    panelMap->insert(this, this);
  }
  return nullptr;
}

void TFireDockControlPanel::SetParentPanel(TFireDockPanelBase* panel) { TFireDockPanelBase::SetParentPanel(panel); }

// Each limit falls back on its own: an unset minimum to the widget's minimum size, an unset
// maximum to DefaultMaxSize. The strip is then added to both heights, so with a strip of 22 a
// minimum of 100 by 50 becomes 100 by 72 and an unset maximum 10000 by 10022.
void TFireDockControlPanel::GetMinMaxData(TFireDockMinMaxSize& minMax) const {
  minMax.MinSize = IsUnset(FMinMaxSize.MinSize) ? TFireSizeF{float(minimumWidth()), float(minimumHeight())}
                                                : FMinMaxSize.MinSize;
  minMax.MaxSize = IsUnset(FMinMaxSize.MaxSize) ? TFireSizeF{DefaultMaxSize, DefaultMaxSize} : FMinMaxSize.MaxSize;
  const float title = FLayout != nullptr ? FLayout->TitleHeight() : 0;
  if (title > 0) {
    minMax.MinSize.Height += title;
    minMax.MaxSize.Height += title;
  }
}

void TFireDockControlPanel::SetGeometry(const QRectF& rect) {
  TFireDockPanelBase::SetGeometry(rect);
  // A hidden widget gets its resize event only when shown; the layout must follow now.
  FLayout->setGeometry(0, 0, width(), height());
  FLayout->UpdateLayout();
}

// The first show is where a panel gets its bar if nothing has asked for it earlier.
void TFireDockControlPanel::showEvent(QShowEvent* event) {
  TFireDockPanelBase::showEvent(event);
  FLayout->EnsureTitleBar();
}

void TFireDockControlPanel::resizeEvent(QResizeEvent* event) {
  TFireDockPanelBase::resizeEvent(event);
  FLayout->setGeometry(0, 0, width(), height());
  FLayout->UpdateLayout();
}
