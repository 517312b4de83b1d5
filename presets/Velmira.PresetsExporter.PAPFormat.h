#pragma once
// Exports one paper into a .PAP file: its pixels as stored, with its four adjustments.

#include "presets/Velmira.PresetsExporter.FileFormat.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

struct TPresetsExporterPAPKind {
  using TLibrary = IPaperLibrary;
  static constexpr TPresetsExporterPreset Preset = TPresetsExporterPreset::Paper;
  // Appends the item under id and name to the file; the entry's data position, 0 when the
  // updater refused it.
  static uint32_t Insert(const QString& fileName, TLibrary& library, typename TLibrary::TItem& item, const QUuid& id,
                         const QString& name);
};

class TPresetsExporterPAPFormat : public TPresetsExporterFileFormat<TPresetsExporterPAPKind> {
public:
  using TPresetsExporterFileFormat::TPresetsExporterFileFormat;
};

void RegisterPresetsExporterPAPFormatTypes();
