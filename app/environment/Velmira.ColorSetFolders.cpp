/*
 * Answers the standard and the user's colour-set folder from the program's folder functions, asked
 * anew on each call.
 */
#include "app/environment/Velmira.ColorSetFolders.h"

#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"

QString TColorSetFolders::StandardFolder() { return GetStandardColorSetsPath(); }

QString TColorSetFolders::UserFolder() { return GetUserColorSetsPath(); }

void RegisterColorSetFoldersTypes() { TTypesRegistry::Add<IColorSetFolders, TColorSetFolders>().AsSingleton(); }
