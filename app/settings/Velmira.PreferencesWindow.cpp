/*
 * Registers the preferences form together with a callback that fills the services struct it is
 * handed: two folder paths, the language file chosen from the system locale, and two memory
 * figures. The preferences plug-in types are registered after that.
 */
#include "app/settings/Velmira.PreferencesWindow.h"

#include "app/environment/Velmira.Folders.h"
#include "app/settings/Velmira.Localization.h"
#include "engine/base/ZTK.Platform.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "ui/dialogs/preferences/Velmira.PreferencesForm.Access.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPlugin.h"

void RegisterPreferencesWindowTypes() {
  RegisterPreferencesFormTypes([](TPreferencesServices& services) {
    services.LocalesPath = GetLocalesPath();
    services.PluginCachePath = GetPluginCachePath();
    services.DefaultLanguageFile = DefaultLanguageFileName(QLocale::system());
    services.TotalRam = ZTKPhysicalMemory();
    services.MaxUsableMemory = TZTKMemoryManager::MaxUsableMemory;
  });
  RegisterPreferencesPluginTypes();
}
