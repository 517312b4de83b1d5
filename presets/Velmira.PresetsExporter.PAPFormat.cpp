/*
 * Appends a paper to the export's working file, taking its pixels from the item and its adjustment
 * values from the library.
 */
#include "presets/Velmira.PresetsExporter.PAPFormat.h"

#include "presets/Velmira.PaperLibrary.Item.h"
#include "presets/Velmira.PaperLibrary.PAPUpdater.h"

uint32_t TPresetsExporterPAPKind::Insert(const QString& fileName, TLibrary& library, IPaperItem& item,
                                         const QUuid& id, const QString& name) {
  // The adjustments go with the paper, so the pixels are the unadjusted ones.
  auto* paper = dynamic_cast<TPaperItem*>(&item);
  // An item of another class has no raw texture to ask for, so its GetData is used.
  const std::shared_ptr<const TPaintCoreBuffer> data = paper ? paper->GetRawData() : item.GetData();
  TPaperItemValues values;
  // Looked up by the item's own id; the id parameter is the new one for the exported entry.
  if (!data || !library.GetItemValues(item.Id(), values))
    return 0;
  return TPaperPAPUpdater(fileName)
      .Insert(id, name, *data, values.Scale, values.Invert, values.Contrast, values.Brightness)
      .FilePos;
}

void RegisterPresetsExporterPAPFormatTypes() {
  RegisterPresetsExporterFileFormat<TPresetsExporterPAPFormat>(QStringLiteral("TPresetsExporterPAPFormat"));
}
