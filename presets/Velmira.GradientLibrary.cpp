/*
 * Builds the gradient library on the shared preset file frame and adds the one step the frame
 * lacks, an icon for every new gradient. AddItem draws the icon in memory, then hands it to
 * AddEntry together with the gradient, so both go into the same entry.
 */
#include "presets/Velmira.GradientLibrary.h"

#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"

template class TPresetFileLibrary<TGradientGRDTraits>;

TGradientLibrary::TGradientLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPreferences> preferences,
                                   std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IUserDataFolder> userDataFolder)
    : TGradientLibrary(std::move(resources), std::move(messenger), std::move(preferences), std::move(localization),
                       PresetFileFolders(TGradientGRDTraits::FolderName(), userDataFolder)) {}

// The other constructor ends here too, with the folders worked out from userDataFolder; tests or
// tools can pass their own folders instead.
TGradientLibrary::TGradientLibrary(std::shared_ptr<IStandardResources> resources,
                                   std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPreferences> preferences,
                                   std::shared_ptr<ILocalization> localization, TPresetFileFolders folders)
    : TPresetFileLibrary(std::move(resources), std::move(messenger), std::move(localization), std::move(folders)),
      FPreferences(std::move(preferences)) {}

QUuid TGradientLibrary::AddItem(const QUuid& id, const QString& name, const TGradientData& data) {
  // Checked before the drawing, so the generator is not asked to render a gradient that has no
  // segments.
  if (data.Segments.empty())
    return {};
  TPreviewSettings settings = TPreviewSettings::Create(QSize(GradientPreviewSide, GradientPreviewSide), {});
  settings.SetDefaultColors();
  const TPreviewSurface preview = TGradientPreviewGenerator::GetRenderedPreview(
      data, settings, TPreviewCheckerboard::FromPreferences(FPreferences.get()));
  // The insert holds only the addresses of the local preview and of the caller's data, so it must
  // not be kept beyond this call.
  return AddEntry(id, name, TGradientInsert{&preview, &data});
}

void RegisterGradientLibraryTypes() { TTypesRegistry::Add<IGradientLibrary, TGradientLibrary>().AsSingleton(); }
