/*
 * Hands the values of a saved session back to the objects they belong to, as the counterpart of
 * SessionRelease. The store holds the loaded document between LoadFrom and Unload, so each
 * ReadSection has to come between the two. A section that is not there gives no value and is
 * skipped, which leaves its owners in the state they already had.
 */
#include "app/startup/Velmira.StartupShutdown.SessionInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.Presets.h"
#include "tools/Velmira.Tools.StartupShutdown.h"

TStartupShutdownSessionInitTask::TStartupShutdownSessionInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ISessionStore> sessionStore,
    std::shared_ptr<IPalettes> palettes, std::shared_ptr<ITools> tools,
    std::shared_ptr<IPresets> presets,
    std::vector<std::shared_ptr<ISessionEntry>> sessionEntries)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FSessionStore(std::move(sessionStore)), FPalettes(std::move(palettes)), FTools(std::move(tools)),
      FPresets(std::move(presets)), FSessionEntries(std::move(sessionEntries)) {}

TStartupShutdownTask TStartupShutdownSessionInitTask::Task() const { return TStartupShutdownTask::SessionInit; }

void TStartupShutdownSessionInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupSession, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // When nothing could be loaded the task ends normally: no error is reported and start-up goes
    // on without a restored session.
    if (!FSessionStore->LoadFrom(GetSessionFileName()))
      return;
    // Six libraries share this one section and each is handed all of its values; SessionRelease
    // gathers them into one object in the same way.
    if (const auto values = FSessionStore->ReadSection(TSessionSection::Presets)) {
      FPresets->Captured()->LoadSession(*values);
      FPresets->Paper()->LoadSession(*values);
      FPresets->Imagestamp()->LoadSession(*values);
      FPresets->Gradient()->LoadSession(*values);
      FPresets->Brushes()->LoadSession(*values);
      FPresets->CustomShape()->LoadSession(*values);
    }
    if (const auto values = FSessionStore->ReadSection(TSessionSection::PalettesLayout))
      FPresets->PalettesLayout()->LoadSession(*values);
    if (const auto values = FSessionStore->ReadSection(TSessionSection::Palettes))
      for (const auto &palette : FPalettes->GetAll())
        palette->LoadSession(&*values);
    ToolsSessionInit(*FSessionStore, *FTools);
    // An entry names its own section, so a newly registered one needs no change here. LoadValues
    // is not called for an entry whose section is absent.
    for (const auto &entry : FSessionEntries)
      if (const auto values = FSessionStore->ReadSection(entry->GetSection()))
        entry->LoadValues(*values);
    FSessionStore->Unload();
  });
}

void RegisterSessionInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownSessionInitTask>(
      QStringLiteral("TStartupShutdownSessionInitTask"));
}
