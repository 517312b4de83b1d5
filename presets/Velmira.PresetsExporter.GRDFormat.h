#pragma once
// Exports one gradient into a .GRD file, with its 24 x 24 preview.

#include "presets/Velmira.PresetsExporter.FileFormat.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

struct TPresetsExporterGRDKind {
  using TLibrary = IGradientLibrary;
  static constexpr TPresetsExporterPreset Preset = TPresetsExporterPreset::Gradient;
  // Appends the item under id and name to the file; the entry's data position, 0 when the
  // updater refused it.
  static uint32_t Insert(const QString& fileName, TLibrary& library, typename TLibrary::TItem& item, const QUuid& id,
                         const QString& name);
};

class TPresetsExporterGRDFormat : public TPresetsExporterFileFormat<TPresetsExporterGRDKind> {
public:
  using TPresetsExporterFileFormat::TPresetsExporterFileFormat;
};

void RegisterPresetsExporterGRDFormatTypes();
