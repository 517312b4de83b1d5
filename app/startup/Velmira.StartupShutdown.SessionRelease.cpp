/*
 * Gathers the session state at shut-down and writes it to the file that SessionInit reads. The
 * store starts empty, is filled section by section and is saved last, so a step that throws on the
 * way keeps SaveTo from being reached. Section names and the grouping of owners must match those
 * in SessionInit, or the values will not find their way back.
 */
#include "app/startup/Velmira.StartupShutdown.SessionRelease.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/base/Core.Exception.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.Presets.h"
#include "tools/Velmira.Tools.StartupShutdown.h"

TStartupShutdownSessionReleaseTask::TStartupShutdownSessionReleaseTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ISessionStore> sessionStore,
    std::shared_ptr<IPalettes> palettes, std::shared_ptr<ITools> tools,
    std::shared_ptr<IPresets> presets,
    std::vector<std::shared_ptr<ISessionEntry>> sessionEntries)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FSessionStore(std::move(sessionStore)), FPalettes(std::move(palettes)), FTools(std::move(tools)),
      FPresets(std::move(presets)), FSessionEntries(std::move(sessionEntries)) {}

TStartupShutdownTask TStartupShutdownSessionReleaseTask::Task() const { return TStartupShutdownTask::SessionRelease; }

void TStartupShutdownSessionReleaseTask::Execute() {
  RunShutdownSteps(*FErrorHandler, TErrorCode::ShutdownSessionRelease, [this] {
    // False ends the task without an error report and before the guard below exists, so Unload is
    // not called on this path.
    if (!FSessionStore->CreateEmpty(GetSessionFileName()))
      return;
    // The document is let go whatever happens, so that the next session starts clean.
    struct TUnload {
      ISessionStore &Store;
      // Runs on each way out of the lambda from here on, including the throw after a failed
      // SaveTo.
      ~TUnload() { Store.Unload(); }
    } unload{*FSessionStore};
    TSessionValues palettes;
    // All palettes write into one object, and SessionInit later gives each of them the whole
    // section, so a palette must be able to tell its values from the others'.
    for (const auto &palette : FPalettes->GetAll())
      palette->SaveSession(&palettes);
    FSessionStore->WriteSection(TSessionSection::Palettes, palettes);
    TSessionValues layout;
    FPresets->PalettesLayout()->SaveSession(layout);
    FSessionStore->WriteSection(TSessionSection::PalettesLayout, layout);
    ToolsSessionRelease(*FSessionStore, *FTools);
    TSessionValues presets;
    FPresets->Brushes()->SaveSession(presets);
    FPresets->Paper()->SaveSession(presets);
    FPresets->Captured()->SaveSession(presets);
    FPresets->Imagestamp()->SaveSession(presets);
    FPresets->Gradient()->SaveSession(presets);
    FPresets->CustomShape()->SaveSession(presets);
    FSessionStore->WriteSection(TSessionSection::Presets, presets);
    for (const auto &entry : FSessionEntries) {
      // A fresh object for each entry keeps one entry's values out of the next one's section.
      TSessionValues values;
      entry->SaveValues(values);
      FSessionStore->WriteSection(entry->GetSection(), values);
    }
    // SaveTo tells of a failure by its result alone; the throw turns that into an exception
    // RunShutdownSteps can report.
    if (!FSessionStore->SaveTo(GetSessionFileName()))
      throw EVelmiraError(QStringLiteral("Cannot write %1").arg(GetSessionFileName()));
  });
}

void RegisterSessionReleaseTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownSessionReleaseTask>(
      QStringLiteral("TStartupShutdownSessionReleaseTask"));
}
