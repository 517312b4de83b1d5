/*
 * Appends an image stamp to the export's working file through the IMS updater.
 */
#include "presets/Velmira.PresetsExporter.IMSFormat.h"

#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"

uint32_t TPresetsExporterIMSKind::Insert(const QString& fileName, TLibrary&, IImagestampItem& item, const QUuid& id,
                                         const QString& name) {
  const std::shared_ptr<const TPaintCoreImagestamp> data = item.GetData();
  // The 0 for an item without data is read by Export as a refusal, and the copy is not committed.
  return data ? TImagestampIMSUpdater(fileName).Insert(id, name, *data).FilePos : 0;
}

void RegisterPresetsExporterIMSFormatTypes() {
  RegisterPresetsExporterFileFormat<TPresetsExporterIMSFormat>(QStringLiteral("TPresetsExporterIMSFormat"));
}
