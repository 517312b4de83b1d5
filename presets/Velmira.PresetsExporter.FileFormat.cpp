#include "presets/Velmira.PresetsExporter.FileFormat.h"

#include "core/base/Core.Exception.h"

#include <QFile>

#include <vector>

void CopyIntoExportFile(const QString& source, const QString& target) {
  QFile from(source);
  QFile to(target);
  if (!from.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("Cannot read \"%1\". %2").arg(source, from.errorString()));
  if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(source, to.errorString()));
  std::vector<char> block(size_t(1) << 20);
  while (true) {
    const qint64 got = from.read(block.data(), qint64(block.size()));
    if (got < 0)
      throw EVelmiraError(QStringLiteral("Cannot read \"%1\". %2").arg(source, from.errorString()));
    if (got == 0)
      break;
    if (to.write(block.data(), got) != got)
      throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(source, to.errorString()));
  }
  if (!to.flush())
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(source, to.errorString()));
}
