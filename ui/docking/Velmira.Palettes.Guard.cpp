/*
 * Filters application-wide events and switches the palettes' stay-on-top state to suit the window
 * being shown or activated. Modal windows and forms with the pop-up name go through SendToBack and
 * RaiseAbovePalettes, other activated top-level windows through BringToFront. FWindowChanged
 * carries the state from one to the other, and FUpdateCount keeps the filter from reacting to what
 * the guard itself sets off. Until Enable has supplied both areas, sending back and bringing to
 * front do nothing.
 */
#include "ui/docking/Velmira.Palettes.Guard.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"

#include "core/Core.TypesRegistry.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace {

// Counts the guard's own changes, also when one raises.
class TUpdating {
public:
  explicit TUpdating(int& count) : FCount(count) { ++FCount; }
  ~TUpdating() { --FCount; }
  TUpdating(const TUpdating&) = delete;
  TUpdating& operator=(const TUpdating&) = delete;

private:
  int& FCount;
};

// A filter on the application sees child widgets and objects that are no widgets too; both give
// null here, so only real windows steer the palettes.
QWidget* TopLevel(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && widget->isWindow() ? widget : nullptr;
}

} // namespace

const QString TPalettesGuard::PopupFormName = QStringLiteral("CustomPopupForm");

TPalettesGuard::TPalettesGuard(std::shared_ptr<IWindowStacking> stacking) : FStacking(std::move(stacking)) {}

TPalettesGuard::~TPalettesGuard() { Disable(); }

void TPalettesGuard::Enable(IPaletteWindowSource* dockArea, TOVTPropertyBarArea* barArea) {
  // A second call keeps the first areas; to change them, call Disable first.
  if (FEnabled)
    return;
  FDockArea = dockArea;
  FBarArea = barArea;
  qApp->installEventFilter(this);
  FEnabled = true;
}

void TPalettesGuard::Disable() {
  if (!FEnabled)
    return;
  // The destructor also comes through here, possibly after the application object is gone.
  if (qApp != nullptr)
    qApp->removeEventFilter(this);
  FDockArea = nullptr;
  FBarArea = nullptr;
  FEnabled = false;
}

// Both areas must be present; the caller checks Present() first.
std::vector<QWidget*> TPalettesGuard::PaletteWindows() const {
  std::vector<QWidget*> windows = FDockArea->FloatingWindows();
  for (QWidget* window : FBarArea->WindowList())
    windows.push_back(window);
  return windows;
}

void TPalettesGuard::SendToBack() {
  if (!Present())
    return;
  const TUpdating updating(FUpdateCount);
  for (QWidget* window : PaletteWindows()) {
    // A modal window triggers this on Show and again on activation; the second pass must not list
    // a palette twice.
    const bool listed = std::any_of(FWindowChanged.begin(), FWindowChanged.end(),
                                    [window](const QPointer<QWidget>& changed) { return changed == window; });
    if (window == nullptr || !window->isVisible() || listed)
      continue;
    FWindowChanged.emplace_back(window);
    FStacking->SetStaysOnTop(window, false);
  }
}

void TPalettesGuard::BringToFront() {
  if (!Present())
    return;
  const TUpdating updating(FUpdateCount);
  // The list is emptied before the loop, so a nested call finds nothing left to restore.
  const std::vector<QPointer<QWidget>> windows = std::exchange(FWindowChanged, {});
  for (const QPointer<QWidget>& window : windows) {
    if (window)
      FStacking->SetStaysOnTop(window, true);
  }
}

std::vector<QWidget*> TPalettesGuard::ChangedWindows() const {
  std::vector<QWidget*> windows;
  for (const QPointer<QWidget>& window : FWindowChanged) {
    if (window)
      windows.push_back(window);
  }
  return windows;
}

bool TPalettesGuard::eventFilter(QObject* watched, QEvent* event) {
  if (FUpdateCount > 0 || (event->type() != QEvent::WindowActivate && event->type() != QEvent::Show))
    return false;
  QWidget* window = TopLevel(watched);
  if (window == nullptr)
    return false;
  // Show reaches a window before the system maps it, so a modal window never opens beneath
  // a palette.
  if (event->type() == QEvent::Show) {
    if (window->isModal()) {
      SendToBack();
      RaiseAbovePalettes(window);
    }
    return false;
  }
  // The pop-up name counts on activation only; on Show just modal windows send the palettes back.
  const bool sendBack = window->isModal() || window->objectName() == PopupFormName;
  if (sendBack) {
    SendToBack();
    RaiseAbovePalettes(window);
  } else {
    BringToFront();
  }
  // Showing palette windows again may have taken the focus from the window just activated.
  const TUpdating updating(FUpdateCount);
  if (!window->isActiveWindow())
    window->activateWindow();
  return false;
}

void TPalettesGuard::RaiseAbovePalettes(QWidget* window) {
  // A palette window that leaves the top band gets a new native window, which the window
  // system stacks above every window made before it, the modal one included.
  if (FWindowChanged.empty())
    return;
  const TUpdating updating(FUpdateCount);
  window->raise();
}

void RegisterPalettesGuardTypes() {
  TTypesRegistry::Add<IWindowStacking, TWindowStacking>().AsSingleton();
  TTypesRegistry::Add<IPalettesGuard, TPalettesGuard>().AsSingleton();
}
