/*
 * Runs a floating dock window as a chain of widgets: the form holds a layout widget, which holds
 * the title bar and, below it, the root panel. Changes in the panel tree arrive through
 * ChildLayoutChanged and CheckToFinalize, which lead to UpdatePanel; that picks the title, shows
 * or hides the bar and brings the form into its size limits. Form events go the other way, to the
 * layout, the engine and the manager. Roots are swapped by detaching the old one, not by deleting
 * it. When a window is destroyed its form loses the back pointer, is hidden and waits in a shared
 * timer queue until releases have been quiet for the delay.
 */
#include "ui/docking/kit/FireDockingWindow.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDocumentPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>

namespace {

// Results of FindPanels for this name are static_cast to TFireDockTabbedLayoutPanel below, so the
// string has to keep matching that class.
QString TabbedClass() { return QStringLiteral("TFireDockTabbedLayoutPanel"); }

// None without a manager or a site control; the form is then created without a transient parent.
QWidget* MainWindowOf(const TFireDockPanelManager* manager) {
  QWidget* site = manager != nullptr ? manager->SiteControl() : nullptr;
  return site != nullptr ? site->window() : nullptr;
}

// A monotonic clock, so changing the system time neither shortens nor stretches the wait of
// released forms.
int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

} // namespace

// ==== Custom window

TFireDockCustomWindow::TFireDockCustomWindow(TFireDockPanelManager* manager) : FManager(manager) {}

TFireDockPanelBase* TFireDockCustomWindow::RootPanel() const { return FRootPanel; }

// The old root is let go before the new one is stored. Clearing its parent keeps it from being
// destroyed with this window's widgets; it is not deleted here.
void TFireDockCustomWindow::SetLayoutPanel(TFireDockLayoutPanel* panel) {
  TFireDockLayoutEngineBase* engine = FManager != nullptr ? FManager->CurrentLayoutEngine() : nullptr;
  if (TFireDockLayoutPanel* old = FRootPanel) {
    old->SetDockWindow(nullptr);
    old->setParent(nullptr);
    if (engine != nullptr) {
      engine->SetLayoutDirty();
    }
  }
  FRootPanel = panel;
  if (panel != nullptr) {
    panel->SetParentPanel(nullptr);
    panel->SetDockWindow(this);
    if (engine != nullptr) {
      engine->SetLayoutDirty();
    }
  }
}

// ==== Window layout

TFireDockWindowLayout::TFireDockWindowLayout(QWidget* parent) : QWidget(parent) {}

void TFireDockWindowLayout::SetTitleBar(TFireDockTitleBar* titleBar) {
  FTitleBar = titleBar;
  if (titleBar != nullptr) {
    titleBar->setParent(this);
  }
  UpdateLayout();
}

void TFireDockWindowLayout::SetCentralControl(QWidget* control) {
  if (FCentralControl == control) {
    return;
  }
  // The control may have been given another parent in the meantime; unparenting it then would tear
  // it out of its new place.
  if (FCentralControl != nullptr && FCentralControl->parentWidget() == this) {
    FCentralControl->setParent(nullptr);
  }
  FCentralControl = control;
  if (control != nullptr) {
    control->setParent(this);
    // Changing a widget's parent hides it in Qt, so it has to be shown again.
    control->setVisible(true);
  }
  UpdateLayout();
}

void TFireDockWindowLayout::UpdateLayout() {
  QRectF r(rect());
  // isHidden tells whether the bar itself was hidden, while isVisible would also be false as long
  // as the window is not on screen. The layout therefore comes out right before the first show.
  const bool titleShown = FTitleBar != nullptr && !FTitleBar->isHidden();
  const double titleHeight = titleShown ? FTitleBar->GetDefaultSize().height() : 0;
  FTitleRect = QRectF(0, 0, r.width(), titleHeight);
  if (FTitleBar != nullptr) {
    FTitleBar->SetBounds(0, 0, RoundToInt32(r.width()), RoundToInt32(titleHeight));
  }
  if (FCentralControl == nullptr) {
    return;
  }
  // With a 300 by 200 layout and a shown floating bar of 16, the central control gets y 16 and
  // height 184; with the bar hidden it gets all 200.
  r.setTop(FTitleRect.bottom());
  if (auto* panel = qobject_cast<TFireDockPanelBase*>(FCentralControl.data())) {
    panel->SetGeometry(r);
  } else {
    FCentralControl->setGeometry(r.toRect());
  }
}

void TFireDockWindowLayout::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateLayout();
}

// ==== Form

TFireDockWindowForm::TFireDockWindowForm(TFireDockWindow* window, QWidget* transientParent)
    : TFireForm(transientParent, true), FDockWindow(window) {
  // Closing must not delete the form: the dock window still uses it, and its destructor passes it
  // to the free-form timer.
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetFrameThickness(TFireCustomForm::BorderPixels);
}

// Groups stacked in one child add their heights and share a width; children side by side add their
// widths and share a height. Take a splitter s, a first child with groups of minimum 100x50 and
// 120x60, and a second with one of 80x200: the minimum width is 120 + s + 80, the minimum height
// the larger of 110 + s and 200.
void TFireDockWindowForm::UpdateSizeConstraints() {
  const TFireDockLayoutPanel* root = FDockWindow != nullptr ? FDockWindow->GetLayoutPanel() : nullptr;
  if (FDockWindow == nullptr) {
    return;
  }
  const QMargins margins = contentsMargins();
  QSizeF pad(margins.left() + margins.right(), margins.top() + margins.bottom());
  if (FDockWindow->VisibleTitleBar() != nullptr) {
    pad.rheight() += TFireDockWindow::TitleHeight;
  }
  constexpr float s = TFireDockSplitLayoutPanel::SplitterThickness;
  float minW = 0, minH = 0, maxW = 10000, maxH = 10000;
  if (root != nullptr && root->GetChildCount() > 0) {
    // Widths are summed over the children, so the maximum has to start from 0 here and not from
    // the open limit of 10000.
    minW = 0;
    maxW = 0;
    int index = 0;
    for (TFireDockPanelBase* child : root->ChildPanelList()) {
      const TFireDockPanelArray groups = child->FindPanels(TabbedClass());
      // A child without tab groups adds neither size nor splitter: index counts only the children
      // that contributed.
      if (groups.empty()) {
        continue;
      }
      float gMinW = 0, gMinH = 0, gMaxW = 10000, gMaxH = 0;
      for (size_t j = 0; j < groups.size(); ++j) {
        TFireDockMinMaxSize limits;
        groups[j]->GetMinMaxData(limits);
        gMinW = std::max(gMinW, limits.MinSize.Width);
        gMinH += limits.MinSize.Height;
        gMaxW = std::min(gMaxW, limits.MaxSize.Width);
        gMaxH += limits.MaxSize.Height;
        if (j > 0) {
          gMinH += s;
          gMaxH += s;
        }
      }
      minW += gMinW;
      maxW += gMaxW;
      minH = std::max(minH, gMinH);
      maxH = std::min(maxH, gMaxH);
      if (index > 0) {
        minW += s;
        maxW += s;
      }
      ++index;
    }
  }
  const auto limit = [](double value) { return std::clamp(RoundToInt32(value), 0, QWIDGETSIZE_MAX); };
  setMinimumSize(limit(minW + pad.width()), limit(minH + pad.height()));
  // A maximum below the minimum is raised to it. ApplySizeConstraints relies on this, since
  // std::clamp needs its lower bound not above its upper one.
  setMaximumSize(std::max(limit(maxW + pad.width()), minimumWidth()),
                 std::max(limit(maxH + pad.height()), minimumHeight()));
}

// The resize comes back through resizeEvent, which renews the limits but does not call this
// method, so the two do not loop.
void TFireDockWindowForm::ApplySizeConstraints() {
  UpdateSizeConstraints();
  const QSize size(std::clamp(width(), minimumWidth(), maximumWidth()),
                   std::clamp(height(), minimumHeight(), maximumHeight()));
  if (size != this->size()) {
    resize(size);
  }
}

void TFireDockWindowForm::changeEvent(QEvent* event) {
  TFireForm::changeEvent(event);
  // ActivationChange is sent on losing activation as well; isActiveWindow lets only the gain
  // through to the engine.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && FDockWindow != nullptr) {
    if (TFireDockLayoutEngine* engine = FDockWindow->Engine()) {
      engine->DockWindowActivated(FDockWindow);
    }
  }
}

void TFireDockWindowForm::moveEvent(QMoveEvent* event) {
  TFireForm::moveEvent(event);
  TFireDockPanelManager* manager = FDockWindow != nullptr ? FDockWindow->DockManager() : nullptr;
  // Moves of a hidden form, such as being placed before its first show, and moves under a locked
  // layout are not reported.
  if (manager != nullptr && isVisible() && !manager->IsLayoutLocked()) {
    manager->DockWindowMoved(FDockWindow);
  }
}

void TFireDockWindowForm::resizeEvent(QResizeEvent* event) {
  TFireForm::resizeEvent(event);
  if (FDockWindow != nullptr) {
    FDockWindow->UpdateGeometry();
  }
  // A form not yet shown may carry the window system's first guess: leave its limits alone.
  if (FDockWindow == nullptr || (!isVisible() && width() > 1000 && height() > 1000)) {
    return;
  }
  UpdateSizeConstraints();
}

// ==== Floating window

TFireDockWindow::TFireDockWindow(TFireDockPanelManager* manager) : TFireDockCustomWindow(manager) {
  FForm = new TFireDockWindowForm(this, MainWindowOf(manager));
  FForm->setObjectName(QStringLiteral("FloatingPaletteWindow"));
  if (manager != nullptr) {
    FEngine = dynamic_cast<TFireDockLayoutEngine*>(manager->CurrentLayoutEngine());
  }
  // At this point the form exists but the layout and title bar do not, so code reached from
  // AddDockWindow finds TitleBar() null.
  if (FEngine != nullptr) {
    FEngine->AddDockWindow(this);
  }
  FLayout = new TFireDockWindowLayout(FForm);
  FLayout->setGeometry(FForm->contentsRect());
  FTitleBar = new TFireDockTitleBar(manager, TFireDockTitleBar::Style::Floating, FLayout);
  FTitleBar->SetCloseButtonVisible(true);
  // The callback holds a raw this. The bar is a child of FLayout, which the destructor deletes, so
  // the callback does not outlive the window.
  FTitleBar->OnCloseClick = [this](QWidget*) { CloseDockPanel(); };
  FLayout->SetTitleBar(FTitleBar);
}

TFireDockWindow::~TFireDockWindow() {
  if (FEngine != nullptr) {
    FEngine->ResetDockWindow(this);
  }
  // This unparents the root. Otherwise it would still be a child of FLayout and be deleted with it
  // just below.
  if (FRootPanel != nullptr) {
    TFireDockCustomWindow::SetLayoutPanel(nullptr);
  }
  delete FLayout.data();
  if (FForm != nullptr) {
    // The back pointer goes first, so events raised by hiding the form no longer reach a window
    // that is being destroyed.
    FForm->ForgetDockWindow();
    FForm->hide();
    // ReleaseForm takes a reference to a plain QWidget pointer and clears it, which the QPointer
    // member cannot bind to; hence the local.
    QWidget* form = FForm.data();
    TFireDockFreeFormTimer::Instance().ReleaseForm(form);
  }
}

TFireDockLayoutEngine* TFireDockWindow::Engine() const { return FEngine; }

// A document ends up as root, document layout, document tab group, document; a control panel as
// root, tab group, panel; other panels go straight into the root.
void TFireDockWindow::InitWindow(TFireDockPanelBase* panel) {
  if (panel == nullptr) {
    return;
  }
  auto* root = new TFireDockSplitLayoutPanel(FManager);
  TFireDockPanelBase* content = panel;
  if (auto* document = qobject_cast<TFireDockDocumentPanel*>(panel)) {
    auto* layout = new TFireDockDocumentLayoutPanel(FManager);
    auto* group = new TFireDockDocumentTabbedLayoutPanel(FManager);
    group->Init(document);
    layout->Init(group, true);
    content = layout;
  } else if (auto* control = qobject_cast<TFireDockControlPanel*>(panel)) {
    auto* group = new TFireDockTabbedLayoutPanel(FManager);
    group->Init(control);
    content = group;
  }
  // The root joins the window before its content is added, so it already has its dock window while
  // Init runs.
  SetLayoutPanel(root);
  root->Init(content, true);
}

void TFireDockWindow::FinitWindow() {
  Hide();
  // CheckToFinalize comes here when the root reports itself empty, yet a root that still has
  // children is kept, so the window can be shown again with them.
  if (FRootPanel != nullptr && FRootPanel->GetChildCount() == 0) {
    SetLayoutPanel(nullptr);
  }
}

// The base call has already unparented the old root, so the layout's own parent check skips it and
// only the new root is adopted.
void TFireDockWindow::SetLayoutPanel(TFireDockLayoutPanel* panel) {
  TFireDockCustomWindow::SetLayoutPanel(panel);
  if (FLayout != nullptr) {
    FLayout->SetCentralControl(panel);
  }
}

QRect TFireDockWindow::ScreenGeometry() const { return FForm != nullptr ? FForm->ScreenGeometry() : QRect(); }

void TFireDockWindow::SetScreenGeometry(const QRect& rect) {
  if (FForm != nullptr) {
    FForm->SetScreenGeometry(rect);
  }
}

void TFireDockWindow::ShowOnScreen(const QRect& rect) {
  if (FForm == nullptr) {
    return;
  }
  if (!rect.isEmpty()) {
    SetScreenGeometry(rect);
  }
  FForm->show();
  UpdateGeometry();
}

void TFireDockWindow::UpdateGeometry() {
  if (FForm == nullptr || FLayout == nullptr) {
    return;
  }
  FLayout->setGeometry(FForm->contentsRect());
  // Called explicitly because setGeometry sends no resize event when the size is unchanged, as
  // when only the title bar was shown or hidden.
  FLayout->UpdateLayout();
}

TFireDockControlPanel* TFireDockWindow::SelectedPanel() const {
  if (FRootPanel == nullptr) {
    return nullptr;
  }
  const TFireDockPanelArray groups = FRootPanel->FindPanels(TabbedClass());
  if (groups.size() != 1) {
    return nullptr;
  }
  return static_cast<TFireDockTabbedLayoutPanel*>(groups.front())->ActivePanel();
}

void TFireDockWindow::CloseDockPanel() {
  if (FRootPanel == nullptr) {
    return;
  }
  // Closing one panel may destroy others in the list. The guarded pointers turn null then, and
  // qobject_cast of null gives null, so those entries are skipped.
  std::vector<QPointer<TFireDockPanelBase>> panels;
  for (TFireDockPanelBase* panel : FRootPanel->FindPanels(FireDockControlPanelClass())) {
    panels.emplace_back(panel);
  }
  TFireDockUpdateScope update(*FManager);
  for (const QPointer<TFireDockPanelBase>& panel : panels) {
    auto* control = qobject_cast<TFireDockControlPanel*>(panel.data());
    if (control != nullptr && control->HasFeature(TFireDockPanelFeature::DockPanelClosable)) {
      control->ClosePanel();
    }
  }
}

void TFireDockWindow::SetTitle(const QString& title) {
  if (FForm != nullptr) {
    FForm->setWindowTitle(title);
  }
  if (FTitleBar != nullptr) {
    FTitleBar->SetTitle(title);
    FTitleBar->update();
  }
}

QString TFireDockWindow::Title() const { return FTitleBar != nullptr ? FTitleBar->GetTitle() : QString(); }

void TFireDockWindow::Show() { ShowOnScreen(ScreenGeometry()); }

void TFireDockWindow::Hide() {
  if (FForm != nullptr) {
    FForm->hide();
  }
}

void TFireDockWindow::DoRaise() {
  if (FForm != nullptr) {
    FForm->raise();
  }
}

bool TFireDockWindow::IsVisible() const { return FForm != nullptr && FForm->isVisible(); }

QWidget* TFireDockWindow::VisibleTitleBar() const {
  return FTitleBar != nullptr && !FTitleBar->isHidden() ? FTitleBar.data() : nullptr;
}

// Two or more groups show their own titles and the window's bar. A single group has its title
// turned off, and the bar shows only if the active panel has one of the two caption features. With
// no group the bar is hidden.
void TFireDockWindow::UpdatePanel(bool) {
  if (FRootPanel == nullptr) {
    return;
  }
  const TFireDockPanelArray groups = FRootPanel->FindPanels(TabbedClass());
  const size_t count = groups.size();
  for (TFireDockPanelBase* group : groups) {
    static_cast<TFireDockTabbedLayoutPanel*>(group)->SetTitleVisible(count != 1);
  }
  SetTitle(count == 1 ? static_cast<TFireDockTabbedLayoutPanel*>(groups.front())->GetTitle()
                      : FManager->GetWindowTitle());
  const TFireDockControlPanel* selected = SelectedPanel();
  const bool ownTitle = count > 1 || (selected != nullptr &&
                                      (selected->HasFeature(TFireDockPanelFeature::DockPaneNoCaption) ||
                                       selected->HasFeature(TFireDockPanelFeature::DockPanelForceFloatCaption)));
  // Equal values mean the bar is in the wrong state: hidden though wanted, or shown though not.
  // Otherwise the layout is left alone.
  if (FTitleBar != nullptr && FTitleBar->isHidden() == ownTitle) {
    FTitleBar->setVisible(ownTitle);
    UpdateGeometry();
  }
  // With no groups there are no limits to sum, so the form keeps its size.
  if (count > 0 && FForm != nullptr) {
    FForm->ApplySizeConstraints();
  }
}

// With several groups there is no selected panel, and the title set by UpdatePanel stays.
void TFireDockWindow::UpdateTitleBar() {
  if (const TFireDockControlPanel* selected = SelectedPanel()) {
    SetTitle(selected->GetTitle());
  }
}

void TFireDockWindow::ChildLayoutChanged() {
  if (FRootPanel != nullptr && !FRootPanel->IsEmpty()) {
    UpdatePanel(true);
  }
}

void TFireDockWindow::CheckToFinalize() {
  if (FRootPanel == nullptr) {
    return;
  }
  if (FRootPanel->IsEmpty()) {
    FinitWindow();
  }
  // If FinitWindow dropped the root, this returns at once.
  UpdatePanel(false);
}

// ==== Free-form timer

TFireDockFreeFormTimer::TFireDockFreeFormTimer(QObject* owner) : QObject(owner), FClock(SteadyMilliseconds) {
  // Single shot: each further round has to be started explicitly by ReleaseForm or FreeForms.
  FTimer.setSingleShot(true);
  FTimer.setInterval(int(DelayMs));
  connect(&FTimer, &QTimer::timeout, this, &TFireDockFreeFormTimer::FreeForms);
}

TFireDockFreeFormTimer::~TFireDockFreeFormTimer() {
  FTimer.stop();
  const std::lock_guard lock(FLock);
  for (const QPointer<QWidget>& form : FForms) {
    delete form.data();
  }
  FForms.clear();
}

TFireDockFreeFormTimer& TFireDockFreeFormTimer::Instance() {
  // Owned by the application, so it goes (with the forms still waiting) before the
  // application's windows and event loop do.
  static QPointer<TFireDockFreeFormTimer> instance;
  // The guarded pointer clears itself when the application deletes the timer, so a later call
  // makes a new one instead of returning a dead object.
  if (instance == nullptr) {
    instance = new TFireDockFreeFormTimer(qApp);
  }
  return *instance;
}

// An empty function falls back to the steady clock, so FClock can be called without a check.
void TFireDockFreeFormTimer::SetClock(TClock clock) { FClock = clock ? std::move(clock) : TClock(SteadyMilliseconds); }

// Each release postpones all waiting forms: one released at 0 ms and another at 1500 ms both go at
// about 3500 ms.
void TFireDockFreeFormTimer::ReleaseForm(QWidget*& form) {
  if (form == nullptr) {
    return;
  }
  FTimer.stop();
  {
    const std::lock_guard lock(FLock);
    FForms.emplace_back(form);
    FLastRelease = FClock();
  }
  form = nullptr;
  FTimer.start(int(DelayMs));
}

void TFireDockFreeFormTimer::FreeForms() {
  // Trying the lock keeps the event loop from blocking; if it is taken, the next attempt comes 200
  // ms later.
  std::unique_lock lock(FLock, std::try_to_lock);
  if (!lock.owns_lock()) {
    FTimer.start(int(DelayMs / 10));
    return;
  }
  const int64_t waited = FClock() - FLastRelease;
  // Covers a timeout that comes early and a direct call: after 1990 ms the timer is set for the
  // remaining 10 ms.
  if (waited < DelayMs) {
    FTimer.start(int(std::max<int64_t>(1, DelayMs - waited)));
    return;
  }
  std::vector<QPointer<QWidget>> forms;
  // The list is emptied and the lock dropped before any form is deleted. The mutex is not
  // recursive, so a destructor that released another form would otherwise deadlock.
  forms.swap(FForms);
  lock.unlock();
  // Stopped before the deletions, so that a release made during them can start the timer anew
  // without being cancelled.
  FTimer.stop();
  for (const QPointer<QWidget>& form : forms) {
    // Null if the form was already deleted elsewhere, for instance with its parent window;
    // deleting null does nothing.
    delete form.data();
  }
}

// Counts queue entries, including those whose form has already been deleted elsewhere.
size_t TFireDockFreeFormTimer::PendingCount() const {
  const std::lock_guard lock(FLock);
  return FForms.size();
}
