/*
 * Picks the format for a preset kind from the list given at construction and registers the
 * exporter together with its formats.
 */
#include "presets/Velmira.PresetsExporter.h"

#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.PresetsExporter.CBRFormat.h"
#include "presets/Velmira.PresetsExporter.GRDFormat.h"
#include "presets/Velmira.PresetsExporter.IMSFormat.h"
#include "presets/Velmira.PresetsExporter.PAPFormat.h"
#include "presets/Velmira.PresetsExporter.PBVFormat.h"

TPresetsExporter::TPresetsExporter(std::vector<std::shared_ptr<IPresetsExporterFormat>> formats)
    : FFormats(std::move(formats)) {}

// The first format that accepts the kind decides alone: when its Export gives false, no later
// format is tried. A null id or an empty file name gives false without the format's Export being
// called.
bool TPresetsExporter::Export(TPresetsExporterPreset preset, const QUuid& value, const QString& fileName) {
  for (const std::shared_ptr<IPresetsExporterFormat>& format : FFormats)
    if (format->CanExport(preset))
      return !value.isNull() && !fileName.isEmpty() && format->Export(value, fileName);
  return false;
}

void RegisterPresetsExporterTypes() {
  TTypesRegistry::Add<IPresetsExporter, TPresetsExporter>().AsSingleton();
  RegisterPresetsExporterPBVFormatTypes();
  RegisterPresetsExporterPAPFormatTypes();
  RegisterPresetsExporterIMSFormatTypes();
  RegisterPresetsExporterCBRFormatTypes();
  RegisterPresetsExporterGRDFormatTypes();
}
