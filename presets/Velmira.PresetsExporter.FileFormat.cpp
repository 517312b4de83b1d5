/*
 * Fills the export's working file with the bytes of the existing library.
 */
#include "presets/Velmira.PresetsExporter.FileFormat.h"

#include "core/base/Core.Exception.h"
#include "presets/Velmira.PresetFileCopy.h"

void CopyIntoExportFile(const QString& source, const QString& target) {
  QFile from(source);
  QFile to(target);
  if (!from.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("Cannot read \"%1\". %2").arg(source, from.errorString()));
  if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(source, to.errorString()));
  // Both files close on return, before the updater opens the copy by name.
  CopyFileBytes(from, to);
}
