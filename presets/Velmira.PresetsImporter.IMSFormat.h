/*
 * Describes one file kind to the shared whole-file import, which does all the work.
 */
#pragma once
// Imports a whole .IMS file into the image stamp library.

#include "presets/Velmira.PresetsImporter.FileFormat.h"
#include "presets/Velmira.ImagestampLibrary.IMSFileFormat.h"

struct TPresetsImporterIMSKind {
  using TFile = TImagestampIMSTraits;
  static constexpr char Extension[] = ".IMS";
  static constexpr std::array<uint8_t, 3> Versions{20, 30, 40};
  // Import calls this member for each added item whose name the library can give.
  static constexpr auto Add = &TPresetsImporterResult::AddImagestamp;
};

class TPresetsImporterIMSFormat : public TPresetsImporterFileFormat<TPresetsImporterIMSKind> {
public:
  using TPresetsImporterFileFormat::TPresetsImporterFileFormat;
};

void RegisterPresetsImporterIMSFormatTypes();
