/*
 * Appends a captured brush's tip to the export's working file through the CBR updater.
 */
#include "presets/Velmira.PresetsExporter.CBRFormat.h"

#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"

uint32_t TPresetsExporterCBRKind::Insert(const QString& fileName, TLibrary&, ICapturedItem& item, const QUuid& id,
                                         const QString& name) {
  const std::shared_ptr<const TPaintCoreBuffer> data = item.GetData();
  // Without data the 0 makes Export return before its commit, so the target stays as it was.
  return data ? TCapturedCBRUpdater(fileName).Insert(id, name, *data).FilePos : 0;
}

void RegisterPresetsExporterCBRFormatTypes() {
  RegisterPresetsExporterFileFormat<TPresetsExporterCBRFormat>(QStringLiteral("TPresetsExporterCBRFormat"));
}
