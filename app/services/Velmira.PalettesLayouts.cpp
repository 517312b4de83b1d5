/*
 * Builds the one layout library from the container's standard resources, the two locations and the
 * short version.
 */
#include "app/services/Velmira.PalettesLayouts.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.h"

void RegisterPalettesLayoutsTypes() {
  TTypesRegistry::Add(typeid(IPalettesLayoutLibrary), typeid(TPalettesLayoutLibrary), {}, [](TContainer& container) {
    // Cast to the interface first: a void pointer keeps only the address it was given.
    return std::shared_ptr<void>(std::static_pointer_cast<IPalettesLayoutLibrary>(
        std::make_shared<TPalettesLayoutLibrary>(container.Resolve<IStandardResources>(), GetExecutablePath(),
                                                 GetUserPalettesLayoutsPath(), GetShortVersion())));
  }).AsSingleton();
}
