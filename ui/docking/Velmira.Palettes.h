#pragma once
// The palette registry: the one owner of the program's palette frames. It creates them through
// the palette factories, keeps them by Ident in the order of their registration, gives the
// palettes and tool bars control panels of the dock area and the property bars to the bar
// area, shows and hides them, adds and removes the user's palettes, and saves and restores
// their arrangement as layout values.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.DefaultPalettesFactory.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PalettesGuard.h"
#include "ui/docking/Velmira.Palettes.BarAreaLoader.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>

class TFireDockControlPanel;
class TPalettesReleaseTimer;

class TPalettes : public IPalettes {
public:
  using Inject = TInject<IMessenger, IDefaultPalettesFactory, ICustomPalettesFactory, IPalettesGuard,
                         IQuickAccessPaletteFactory>;
  // Without a quick-access factory the bar area gets no quick-access frame.
  TPalettes(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IDefaultPalettesFactory> defaultPalettesFactory,
            std::shared_ptr<ICustomPalettesFactory> customPalettesFactory,
            std::shared_ptr<IPalettesGuard> palettesGuard,
            std::shared_ptr<IQuickAccessPaletteFactory> quickAccessPaletteFactory = nullptr);
  // Frees the frames still waiting for release and those still registered.
  ~TPalettes() override;

  // A custom palette whose Ident is taken is skipped with a warning; any other registration
  // error ends Initialize, the frames registered before it staying registered. The
  // quick-access frame is made last and kept apart from the palettes.
  void Initialize() override;
  void Release() override;
  void Attach(TOVTPropertyBarArea* barArea, TOVTDockArea* dockArea) override;
  // Checks the whole set before anything changes: a set that does not load leaves every
  // palette where it was.
  bool LoadFrom(const TSessionValues& values) override;
  bool SaveTo(TSessionValues& values) override;
  bool IsValidLayout(const TSessionValues& values) override;
  std::vector<IPalette*> GetAll() const override;
  int32_t GetCount() const override { return int32_t(FOrder.size()); }
  IPalette* Get(const QString& id) const override;
  bool GetVisible(const QString& id) const override;
  void SetVisible(const QString& id, bool value) override;
  bool Add(std::unique_ptr<TOVTDockFrame> frame) override;
  bool Remove(const QString& id) override;
  bool Update(const QString& id) override;

  // The control panel of a palette or tool bar; none before Attach and for a property bar.
  TFireDockControlPanel* DockPanel(const QString& id) const;
  // Whether the frame is one of the property bars.
  bool IsPropertyBar(const QString& id) const { return FPropertyBarFrames.contains(id); }
  // The frame the bar area shows at the right of its top dock; not one of the palettes.
  TOVTDockFrame* QuickAccessFrame() const { return FQuickAccessFrame.get(); }
  TPalettesReleaseTimer& ReleaseTimer() const { return *FReleaseTimer; }

private:
  // Raises EInvalidOperation for a frame that is no palette or whose Ident is registered.
  void Register(std::unique_ptr<TOVTDockFrame> frame);
  // Raises EInvalidOperation "Areas are not attached".
  void CheckAreas() const;
  TOVTDockFrame* Frame(const QString& id) const;
  // The frame leaves the registry and is handed back, detached.
  std::unique_ptr<TOVTDockFrame> Unregister(const QString& id);

  QPointer<TOVTPropertyBarArea> FPropertyBarArea;
  QPointer<TOVTDockArea> FDockArea;
  QStringList FOrder;
  // The registry owns these frames. A frame is parented to its panel while docked, so the
  // pointer clears itself should an area ever free it first.
  std::map<QString, QPointer<TOVTDockFrame>> FFrames;
  QHash<QString, QPointer<TFireDockControlPanel>> FDockPanels;
  TPaletteBarFrames FPropertyBarFrames;
  std::unique_ptr<TOVTDockFrame> FQuickAccessFrame;
  std::unique_ptr<TPalettesReleaseTimer> FReleaseTimer;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IDefaultPalettesFactory> FDefaultPalettesFactory;
  std::shared_ptr<ICustomPalettesFactory> FCustomPalettesFactory;
  std::shared_ptr<IPalettesGuard> FPalettesGuard;
  std::shared_ptr<IQuickAccessPaletteFactory> FQuickAccessPaletteFactory;
};

// Registers the registry as the one IPalettes.
void RegisterPaletteRegistryTypes();
