#pragma once
// Imports a whole .VSH file into the custom shape library.

#include "presets/Velmira.PresetsImporter.FileFormat.h"
#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"

struct TPresetsImporterVSHKind {
  using TFile = TCustomShapeVSHTraits;
  static constexpr char Extension[] = ".VSH";
  static constexpr std::array<uint8_t, 2> Versions{2, 3};
  static constexpr auto Add = &TPresetsImporterResult::AddCustomShape;
};

class TPresetsImporterVSHFormat : public TPresetsImporterFileFormat<TPresetsImporterVSHKind> {
public:
  using TPresetsImporterFileFormat::TPresetsImporterFileFormat;
};

void RegisterPresetsImporterVSHFormatTypes();
