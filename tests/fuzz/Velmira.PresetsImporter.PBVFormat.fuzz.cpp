// Any bytes as a preset package, imported into fresh libraries: the import either succeeds or
// raises the program's error, writes nothing outside the user's brushes and captured folders,
// and reports only variants the brush library holds.

#include "core/Velmira.StandardResources.h"
#include "core/base/Core.Exception.h"
#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.ZipArchive.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  const QString package = dir.filePath(QStringLiteral("input.pbv"));
  {
    QFile file(package);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
      std::abort();
  }
  const QString brushes = dir.filePath(QStringLiteral("User/Brushes"));
  const auto resources = std::make_shared<TStandardResources>();
  const auto library = std::make_shared<TBrushLibrary>(
      resources, nullptr, TBrushLibraryFolders{dir.filePath(QStringLiteral("Standard/Brushes")), brushes},
      QStringLiteral("1.0"));
  const auto captured = std::make_shared<TCapturedLibrary>(
      resources, nullptr, nullptr,
      TPresetFileFolders{dir.filePath(QStringLiteral("Standard/Captured")), dir.filePath(QStringLiteral("User/Captured"))});
  TPresetsImporterPBVFormat format(TPresetsImporterPBVServices{library, captured, nullptr,
                                                               std::make_shared<TPreviewImaging>(),
                                                               std::make_shared<TZipArchives>(), brushes,
                                                               QStringLiteral("1.0")});
  qsizetype reported = 0;
  try {
    reported = format.Import(package).Brushes.size();
  } catch (const EVelmiraError&) {
  }
  size_t variants = 0;
  for (const auto& category : library->Categories())
    variants += category->Variants().size();
  if (size_t(reported) != variants)
    std::abort();
  QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = QDir(dir.path()).relativeFilePath(it.next());
    if (name != QLatin1String("input.pbv") && name != QLatin1String("User") && !name.startsWith(QLatin1String("User/Brushes")) &&
        !name.startsWith(QLatin1String("User/Captured")))
      std::abort();
  }
  return 0;
}
