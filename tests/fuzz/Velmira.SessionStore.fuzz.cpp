// The session loader: any file loads without harm, every section reads, and what was read
// comes back unchanged from a save and a reload.

#include "app/settings/Velmira.SessionStore.h"
#include "tests/fuzz/FuzzFile.h"

#include <QSet>

#include <cstdio>

namespace {
constexpr int SectionCount = static_cast<int>(TSessionSection::Windows) + 1;

// The file matches pair names ignoring letter case, so such pairs merge when written.
bool NamesDifferOnlyInCase(const TSessionValues& values) {
  QSet<QString> folded;
  for (const auto& pair : values) {
    const QString name = pair.first.toCaseFolded();
    if (folded.contains(name))
      return true;
    folded.insert(name);
  }
  return false;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fileName = WriteFuzzFile(data, size);
  TSessionStore loaded;
  if (!loaded.LoadFrom(fileName))
    return 0;
  TSessionStore written;
  if (!written.CreateEmpty(fileName))
    std::abort();
  std::optional<TSessionValues> sections[SectionCount];
  for (int i = 0; i < SectionCount; ++i) {
    sections[i] = loaded.ReadSection(TSessionSection(i));
    if (!sections[i])
      std::abort();
    if (NamesDifferOnlyInCase(*sections[i]))
      return 0;
    if (!written.WriteSection(TSessionSection(i), *sections[i]))
      std::abort();
  }
  if (!written.SaveTo(fileName))
    std::abort();
  TSessionStore reloaded;
  if (!reloaded.LoadFrom(fileName))
    std::abort();
  for (int i = 0; i < SectionCount; ++i)
    if (reloaded.ReadSection(TSessionSection(i)) != sections[i]) {
      std::fputs("A section changed through a save and a reload\n", stderr);
      std::abort();
    }
  return 0;
}
