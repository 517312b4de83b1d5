/*
 * Passes each request on to GetUserDataPath; the registered singleton stores no path of its own.
 */
#include "app/environment/Velmira.UserDataFolder.h"

#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"

QString TUserDataFolder::Path() { return GetUserDataPath(); }

void RegisterUserDataFolderTypes() { TTypesRegistry::Add<IUserDataFolder, TUserDataFolder>().AsSingleton(); }
