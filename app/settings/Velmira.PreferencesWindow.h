#pragma once
// Registers the preferences window with what only the shell knows: the Locales folder, the
// plug-in cache, the default language file and the machine's memory.

void RegisterPreferencesWindowTypes();
