/*
 * Supplies the traits from which the shared whole-file import is built for this kind.
 */
#pragma once
// Imports a whole .GRD file into the gradient library.

#include "presets/Velmira.PresetsImporter.FileFormat.h"
#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"

struct TPresetsImporterGRDKind {
  using TFile = TGradientGRDTraits;
  static constexpr char Extension[] = ".GRD";
  // A file that is valid for none of these gives an empty result, not an error.
  static constexpr std::array<uint8_t, 3> Versions{30, 40, 50};
  static constexpr auto Add = &TPresetsImporterResult::AddGradient;
};

class TPresetsImporterGRDFormat : public TPresetsImporterFileFormat<TPresetsImporterGRDKind> {
public:
  using TPresetsImporterFileFormat::TPresetsImporterFileFormat;
};

void RegisterPresetsImporterGRDFormatTypes();
