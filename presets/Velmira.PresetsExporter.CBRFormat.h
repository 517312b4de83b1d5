#pragma once
// Exports one captured brush into a .CBR file.

#include "presets/Velmira.PresetsExporter.FileFormat.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

struct TPresetsExporterCBRKind {
  using TLibrary = ICapturedLibrary;
  static constexpr TPresetsExporterPreset Preset = TPresetsExporterPreset::Captured;
  // Appends the item under id and name to the file; the entry's data position, 0 when the
  // updater refused it.
  static uint32_t Insert(const QString& fileName, TLibrary& library, typename TLibrary::TItem& item, const QUuid& id,
                         const QString& name);
};

class TPresetsExporterCBRFormat : public TPresetsExporterFileFormat<TPresetsExporterCBRKind> {
public:
  using TPresetsExporterFileFormat::TPresetsExporterFileFormat;
};

void RegisterPresetsExporterCBRFormatTypes();
