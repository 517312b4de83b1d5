#pragma once
// Any bytes as a preset file, imported by one of the kit's formats into fresh libraries: the
// import either succeeds or raises the program's error, writes nothing outside the user's
// brushes and captured folders, and reports only variants the brush library holds.

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.FolderListing.h"
#include "tests/support/Velmira.PresetsImporterKit.h"

#include <cstdlib>

template <class TImport>
int FuzzPresetsImport(const uint8_t* data, size_t size, const QString& inputName, TImport import) {
  TPresetsImporterKit kit;
  const QString input = kit.Dir.filePath(inputName);
  {
    QFile file(input);
    if (!kit.Dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
      std::abort();
  }
  qsizetype reported = 0;
  try {
    reported = import(kit, input).Brushes.size();
  } catch (const EVelmiraError&) {
  }
  size_t variants = 0;
  for (const auto& category : kit.Library->Categories())
    variants += category->Variants().size();
  if (size_t(reported) != variants)
    std::abort();
  for (const QString& name : FolderListing(kit.Dir.path()))
    if (name != inputName && name != QLatin1String("User") && !name.startsWith(QLatin1String("User/Brushes")) &&
        !name.startsWith(QLatin1String("User/Captured")))
      std::abort();
  return 0;
}
