/*
 * Gathers the shortcut file names and folders into one value, computed anew at each call; the
 * singleton that serves it holds no state.
 */
#include "app/environment/Velmira.KeyboardShortcutsFolders.h"

#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"

TKeyboardShortcutsPaths TKeyboardShortcutsFolders::Paths() const {
  return {GetKeyboardShortcutsFileName(), GetDefaultKeyboardShortcutsFileName(), GetStandardKeyboardShortcutsPath(),
          GetUserKeyboardShortcutsPath(), GetUserDataPath()};
}

void RegisterKeyboardShortcutsFoldersTypes() {
  TTypesRegistry::Add<IKeyboardShortcutsFolders, TKeyboardShortcutsFolders>().AsSingleton();
}
