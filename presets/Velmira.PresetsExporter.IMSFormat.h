#pragma once
// Exports one image stamp into an .IMS file.

#include "presets/Velmira.PresetsExporter.FileFormat.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

struct TPresetsExporterIMSKind {
  using TLibrary = IImagestampLibrary;
  static constexpr TPresetsExporterPreset Preset = TPresetsExporterPreset::Imagestamp;
  // Appends the item under id and name to the file; the entry's data position, 0 when the
  // updater refused it.
  static uint32_t Insert(const QString& fileName, TLibrary& library, typename TLibrary::TItem& item, const QUuid& id,
                         const QString& name);
};

class TPresetsExporterIMSFormat : public TPresetsExporterFileFormat<TPresetsExporterIMSKind> {
public:
  using TPresetsExporterFileFormat::TPresetsExporterFileFormat;
};

void RegisterPresetsExporterIMSFormatTypes();
