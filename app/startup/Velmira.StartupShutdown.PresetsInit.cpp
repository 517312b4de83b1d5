/*
 * Fills the preset libraries during start-up. The whole work is one lambda inside RunStartupSteps,
 * so the first exception that escapes it skips the remaining loads and is reported as
 * StartupPresetsInit. Most libraries take a standard path and then a user path through the same
 * small helper. Three differ: the document sizes are read from files and tagged by origin, the
 * brushes must be initialised before they load, and the colour set is a single file with built-in
 * colours to fall back on.
 */
#include "app/startup/Velmira.StartupShutdown.PresetsInit.h"

#include "app/environment/Velmira.Folders.h"
#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.Presets.h"

#include <QFileInfo>

TStartupShutdownPresetsInitTask::TStartupShutdownPresetsInitTask(std::shared_ptr<IMessenger> messenger,
                                                                 std::shared_ptr<IErrorHandler> errorHandler,
                                                                 std::shared_ptr<IPreferences> preferences,
                                                                 std::shared_ptr<IPresets> presets)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPresets(std::move(presets)) {}

TStartupShutdownTask TStartupShutdownPresetsInitTask::Task() const { return TStartupShutdownTask::PresetsInit; }

namespace {

using TPresetsInitLog = TLog<TStartupShutdownPresetsInitTask>;

// The user's colour set, or the built-in colours when there is none; a damaged file must not
// leave the user without colours, so it gives the built-in ones too, and the log says why.
void LoadColorSet(IColorSetLibrary& colorSet) {
  const QString fileName = GetColorSetFileName();
  // A missing file is no error, so this path logs nothing; the warnings below are for a file that
  // exists but gives no colours.
  if (!QFileInfo::exists(fileName)) {
    colorSet.LoadDefault(false);
    return;
  }
  try {
    // False means the file was read but held no colours, and EVelmiraError that it could not be
    // read; both end at the LoadDefault below. An exception of another type is not caught here and
    // goes up to RunStartupSteps.
    if (colorSet.LoadFromFile(fileName, false))
      return;
    TPresetsInitLog::Warning(QStringLiteral("The colour set \"%1\" holds no colours; using the built-in colours").arg(fileName));
  } catch (const EVelmiraError& e) {
    TPresetsInitLog::Warning(e, QStringLiteral("The colour set \"%1\" could not be read; using the built-in colours").arg(fileName));
  }
  colorSet.LoadDefault(false);
}

}  // namespace

void TStartupShutdownPresetsInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupPresetsInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // The standard items come before the user's in every list.
    const auto load = [](auto& library, const QString& standard, const QString& user) {
      library.LoadPresets(standard);
      library.LoadPresets(user);
    };
    IDocumentSizePresets& documentSizes = *FPresets->DocumentSizes();
    documentSizes.LoadFromFile(GetStandardDocumentPresetsFileName(), TPresetFlags::Default);
    // PresetsRelease passes the same Custom flag when it writes this file back, so the two calls
    // must keep to one flag.
    documentSizes.LoadFromFile(GetUserDocumentPresetsFileName(), TPresetFlags::Custom);
    load(*FPresets->Captured(), GetStandardCapturedPath(), GetUserCapturedPath());
    load(*FPresets->Paper(), GetStandardPapersPath(), GetUserPapersPath());
    load(*FPresets->Imagestamp(), GetStandardImagestampsPath(), GetUserImagestampsPath());
    load(*FPresets->Gradient(), GetStandardGradientsPath(), GetUserGradientsPath());
    LoadColorSet(*FPresets->ColorSet());
    IBrushLibrary& brushes = *FPresets->Brushes();
    // The library gets the user's brush settings before either brush folder is loaded; the
    // matching Release is in PresetsRelease.
    brushes.Initialize(GetUserBrushSettingsPath());
    brushes.LoadBrushes(GetStandardBrushesPath());
    brushes.LoadBrushes(GetUserBrushesPath());
    load(*FPresets->CustomShape(), GetStandardCustomShapesPath(), GetUserCustomShapesPath());
    load(*FPresets->PalettesLayout(), GetStandardPalettesLayoutsPath(), GetUserPalettesLayoutsPath());
  });
}

void RegisterPresetsInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownPresetsInitTask>(
      QStringLiteral("TStartupShutdownPresetsInitTask"));
}
