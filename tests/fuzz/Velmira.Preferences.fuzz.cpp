// The preferences loader: any file loads without harm, and what it loaded comes back
// unchanged from a save and a reload.

#include "app/settings/Velmira.Preferences.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fileName = WriteFuzzFile(data, size);
  TPreferences loaded;
  if (!loaded.LoadFrom(fileName))
    return 0;
  if (!loaded.SaveTo(fileName))
    std::abort();
  TPreferences reloaded;
  if (!reloaded.LoadFrom(fileName))
    std::abort();
  for (int32_t key = 0; key < PreferencesEntryCount; ++key)
    if (!(loaded.Entry(TPreferencesEntry(key)).FValue == reloaded.Entry(TPreferencesEntry(key)).FValue)) {
      std::fputs("A preference changed through a save and a reload\n", stderr);
      std::abort();
    }
  return 0;
}
