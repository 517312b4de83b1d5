// Feeds arbitrary MRU session sections to the recent-files list. The first byte sets the
// list's capacity; the rest is UTF-8 text whose lines alternate between a name and its value.
// A loaded list never exceeds its capacity, saves as positions 1..n and loads again to the
// same names; adding a loaded name puts it (in any letter case) at the top within the capacity.

#include "app/settings/Velmira.MostRecentlyUsed.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  auto preferences = std::make_shared<TPreferences>();
  preferences->SetValue(TPreferencesEntry::MRUCount, TVariantValue(int32_t(data[0] % 32) - 2));
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
  TSessionValues values;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    values[lines[i]] = lines[i + 1];

  TMostRecentlyUsed list(preferences, std::make_shared<TTestMessenger>());
  const int32_t capacity = std::max(0, int32_t(data[0] % 32) - 2);
  if (!list.LoadSession(values))
    return 0;
  if (list.Count() > capacity)
    std::abort();
  TSessionValues saved;
  list.SaveSession(saved);
  if (qsizetype(saved.size()) != list.Count())
    std::abort();
  TMostRecentlyUsed reloaded(preferences, std::make_shared<TTestMessenger>());
  if (!reloaded.LoadSession(saved) || reloaded.GetFileNames() != list.GetFileNames())
    std::abort();

  for (const QString& name : list.GetFileNames()) {
    reloaded.AddFileName(name);
    if (reloaded.Count() > capacity || (capacity > 0 && reloaded.GetFileNames().front().compare(name, Qt::CaseInsensitive) != 0))
      std::abort();
  }
  for (const QString& name : list.GetFileNames())
    reloaded.RemoveFileName(name);
  if (reloaded.Count() > capacity)
    std::abort();
  return 0;
}
