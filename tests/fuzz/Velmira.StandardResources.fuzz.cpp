// Feeds arbitrary bytes as the Standard folder's resource container to the standard-resources
// service, then walks its listing from the folder down: every file listed exists and loads,
// and every listing is sorted.

#include "core/Velmira.ResourcePaths.h"
#include "core/Velmira.StandardResources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The walk stops this deep, since a container may list any depth of folders.
constexpr int MaxDepth = 8;

void CheckSorted(const QStringList& list) {
  for (qsizetype i = 1; i < list.size(); ++i)
    if (list[i - 1].compare(list[i], Qt::CaseSensitive) > 0)
      std::abort();
}

void Walk(TStandardResources& resources, const QString& folder, int depth) {
  for (const QString& pattern : {QStringLiteral("*"), QStringLiteral("*.x?l")}) {
    const QStringList files = resources.GetFiles(folder, pattern);
    CheckSorted(files);
    for (const QString& file : files)
      if (!resources.Exists(file) || !resources.Load(file)) {
        std::fprintf(stderr, "Listed but not loaded: %s\n", qPrintable(file));
        std::abort();
      }
  }
  const QStringList folders = resources.GetFolders(folder);
  CheckSorted(folders);
  if (depth < MaxDepth)
    for (const QString& sub : folders)
      Walk(resources, sub, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  const QString standard = root.filePath(QStringLiteral("Standard"));
  QFile container(standard + QLatin1Char('/') + QLatin1String(ResourcesFileName));
  if (!root.isValid() || !QDir().mkpath(standard) || !container.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      container.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    std::abort();  // the harness itself failed, not the code under test
  container.close();
  TStandardResources resources;
  resources.Initialize(standard);
  Walk(resources, standard, 0);
  resources.Release();
  return 0;
}
