// Any bytes as a brush set, imported into fresh libraries: the import either succeeds or
// raises the program's error, writes nothing outside the user's brushes and captured folders,
// and reports only variants the brush library holds.

#include "core/base/Core.Exception.h"
#include "tests/support/Velmira.PresetsImporterKit.h"

#include <QDirIterator>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPresetsImporterKit kit;
  const QString root = kit.Dir.path();
  const QString brushes = kit.Dir.filePath(QStringLiteral("input.abr"));
  {
    QFile file(brushes);
    if (!kit.Dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
      std::abort();
  }
  qsizetype reported = 0;
  try {
    reported = kit.ABRFormat.Import(brushes).Brushes.size();
  } catch (const EVelmiraError&) {
  }
  size_t variants = 0;
  for (const auto& category : kit.Library->Categories())
    variants += category->Variants().size();
  if (size_t(reported) != variants)
    std::abort();
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = QDir(root).relativeFilePath(it.next());
    if (name != QLatin1String("input.abr") && name != QLatin1String("User") && !name.startsWith(QLatin1String("User/Brushes")) &&
        !name.startsWith(QLatin1String("User/Captured")))
      std::abort();
  }
  return 0;
}
