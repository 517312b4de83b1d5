#pragma once
// The shut-down task SessionRelease: writes "Session.xml" anew: palettes, palette layout, tools, presets and every
// registered session entry. Sections no one writes are gone afterwards.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

class TStartupShutdownSessionReleaseTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, ISessionStore, IPalettes, ITools,
                         IPresets, TAll<ISessionEntry>>;
  TStartupShutdownSessionReleaseTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<ISessionStore> sessionStore,
                                     std::shared_ptr<IPalettes> palettes,
                                     std::shared_ptr<ITools> tools, std::shared_ptr<IPresets> presets,
                                     std::vector<std::shared_ptr<ISessionEntry>> sessionEntries);

  TStartupShutdownTask Task() const override;
  // A failure is reported as ShutdownSessionRelease; the shut-down goes on.
  void Execute() override;

private:
  std::shared_ptr<ISessionStore> FSessionStore;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IPresets> FPresets;
  std::vector<std::shared_ptr<ISessionEntry>> FSessionEntries;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownSessionReleaseTask".
void RegisterSessionReleaseTypes();
