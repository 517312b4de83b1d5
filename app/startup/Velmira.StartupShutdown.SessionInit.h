#pragma once
// The start-up task SessionInit: restores the last session from "Session.xml": presets, palette layout, palettes, tools
// and every registered session entry.

#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

class TStartupShutdownSessionInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, ISessionStore, IPalettes, ITools,
                         IPresets, TAll<ISessionEntry>>;
  TStartupShutdownSessionInitTask(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
                                  std::shared_ptr<IPreferences> preferences,
                                  std::shared_ptr<ISessionStore> sessionStore,
                                  std::shared_ptr<IPalettes> palettes, std::shared_ptr<ITools> tools,
                                  std::shared_ptr<IPresets> presets,
                                  std::vector<std::shared_ptr<ISessionEntry>> sessionEntries);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupSession and ends the process.
  void Execute() override;

private:
  std::shared_ptr<ISessionStore> FSessionStore;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IPresets> FPresets;
  std::vector<std::shared_ptr<ISessionEntry>> FSessionEntries;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownSessionInitTask".
void RegisterSessionInitTypes();
