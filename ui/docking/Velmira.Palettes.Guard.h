#pragma once
// Keeps floating palette windows from covering dialogs. Floating palettes and property bars
// stay on top of the main window; while a modal window or a pop-up form is active the guard
// takes that away from every visible one, and gives it back once an ordinary window is active.

#include "ui/docking/Velmira.Palettes.WindowStacking.h"

#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PalettesGuard.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// The dock area's floating windows, as the guard sees them.
class IPaletteWindowSource {
public:
  virtual ~IPaletteWindowSource() = default;
  virtual std::vector<QWidget*> FloatingWindows() const = 0;
};

class TPalettesGuard : public QObject, public IPalettesGuard {
  Q_OBJECT

public:
  // The name of the pop-up forms that, like modal windows, send the palettes back.
  static const QString PopupFormName;

  using Inject = TInject<IWindowStacking>;
  explicit TPalettesGuard(std::shared_ptr<IWindowStacking> stacking);
  ~TPalettesGuard() override;

  // Watches window activations and the showing of modal windows; nothing when enabled already.
  void Enable(IPaletteWindowSource* dockArea, TOVTPropertyBarArea* barArea);
  // Stops watching and forgets both areas; the windows sent back stay listed.
  void Disable();
  bool IsEnabled() const { return FEnabled; }

  // The listed windows stay on top again, in the order they were sent back, and the list empties.
  void BringToFront() override;
  // Every visible palette window that is not listed yet stops staying on top and is listed.
  void SendToBack() override;
  // The listed windows that still exist.
  std::vector<QWidget*> ChangedWindows() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  std::shared_ptr<IWindowStacking> FStacking;
  bool FEnabled = false;
  // Above 0 while the guard itself changes windows, whose activations it then ignores.
  int FUpdateCount = 0;
  IPaletteWindowSource* FDockArea = nullptr;
  QPointer<TOVTPropertyBarArea> FBarArea;
  // Pointers that clear themselves when a window is destroyed.
  std::vector<QPointer<QWidget>> FWindowChanged;

  // The dock area's floating windows, then the property bars' floating windows.
  std::vector<QWidget*> PaletteWindows() const;
  // Puts a window that sent the palettes back in front of them.
  void RaiseAbovePalettes(QWidget* window);
  bool Present() const { return FDockArea != nullptr && FBarArea; }
};

// Registers the guard as the one IPalettesGuard and the window stacking it uses.
void RegisterPalettesGuardTypes();
