#pragma once
// The gradients: kept in GRD files, from the installation's "Gradients" folder and the user's,
// the user's own in "Custom Gradient.grd", each stored with a 24 x 24 icon drawn when it is
// added. One of them is active; the gradient tool and the fills draw it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "presets/Velmira.GradientLibrary.Item.h"
#include "presets/Velmira.PresetFile.Library.h"

extern template class TPresetFileLibrary<TGradientGRDTraits>;

class TGradientLibrary : public TPresetFileLibrary<TGradientGRDTraits> {
public:
  using Inject = TInject<IStandardResources, IMessenger, IPreferences, ILocalization, IUserDataFolder>;
  // The installation's folder below the Standard folder, the user's below userDataFolder; the
  // icons' checkerboard follows the preferences.
  TGradientLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                   std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IUserDataFolder> userDataFolder);
  TGradientLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger,
                   std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                   TPresetFileFolders folders);

  // The empty id, writing nothing, for a gradient without segments; otherwise the frame's
  // AddItem with an icon drawn from the gradient at 24 x 24 in the default colours.
  QUuid AddItem(const QUuid& id, const QString& name, const TGradientData& data) override;

private:
  const std::shared_ptr<IPreferences> FPreferences;
};

// Registers TGradientLibrary as the one IGradientLibrary.
void RegisterGradientLibraryTypes();
