#include "app/startup/Velmira.StartupShutdown.PresetsInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"

#include <QFileInfo>

TStartupShutdownPresetsInitTask::TStartupShutdownPresetsInitTask(std::shared_ptr<IMessenger> messenger,
                                                                 std::shared_ptr<IErrorHandler> errorHandler,
                                                                 std::shared_ptr<IPreferences> preferences,
                                                                 std::shared_ptr<StandIn::IPresets> presets,
                                                                 std::shared_ptr<IPalettesLayoutLibrary> palettesLayouts)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPresets(std::move(presets)), FPalettesLayouts(std::move(palettesLayouts)) {}

TStartupShutdownTask TStartupShutdownPresetsInitTask::Task() const { return TStartupShutdownTask::PresetsInit; }

void TStartupShutdownPresetsInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPresetsInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    using StandIn::TPresetLibrary;
    FPresets->LoadDocumentSizePresets(GetStandardDocumentPresetsFileName(), false);
    FPresets->LoadDocumentSizePresets(GetUserDocumentPresetsFileName(), true);
    const auto load = [this](TPresetLibrary library, const QString &standard, const QString &user) {
      FPresets->LoadPresets(library, standard);
      FPresets->LoadPresets(library, user);
    };
    load(TPresetLibrary::Captured, GetStandardCapturedPath(), GetUserCapturedPath());
    load(TPresetLibrary::Papers, GetStandardPapersPath(), GetUserPapersPath());
    load(TPresetLibrary::Imagestamps, GetStandardImagestampsPath(), GetUserImagestampsPath());
    load(TPresetLibrary::Gradients, GetStandardGradientsPath(), GetUserGradientsPath());
    if (QFileInfo::exists(GetColorSetFileName()))
      FPresets->LoadColorSet(GetColorSetFileName());
    else
      FPresets->LoadDefaultColorSet();
    FPresets->InitializeBrushes(GetUserBrushSettingsPath());
    FPresets->LoadBrushes(GetStandardBrushesPath());
    FPresets->LoadBrushes(GetUserBrushesPath());
    load(TPresetLibrary::CustomShapes, GetStandardCustomShapesPath(), GetUserCustomShapesPath());
    FPalettesLayouts->LoadPresets(GetStandardPalettesLayoutsPath());
    FPalettesLayouts->LoadPresets(GetUserPalettesLayoutsPath());
  });
}

void RegisterPresetsInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPresetsInitTask>(
      QStringLiteral("TStartupShutdownPresetsInitTask"));
}
