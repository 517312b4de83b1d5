/*
 * Sets up the shared whole-file import for one more file kind by traits alone.
 */
#pragma once
// Imports a whole .PAP file into the paper library.

#include "presets/Velmira.PresetsImporter.FileFormat.h"
#include "presets/Velmira.PaperLibrary.PAPFileFormat.h"

struct TPresetsImporterPAPKind {
  using TFile = TPaperPA2Traits;
  static constexpr char Extension[] = ".PAP";
  // Checked on the source file, before anything is copied to the user folder.
  static constexpr std::array<uint8_t, 3> Versions{30, 40, 50};
  static constexpr auto Add = &TPresetsImporterResult::AddPaper;
};

class TPresetsImporterPAPFormat : public TPresetsImporterFileFormat<TPresetsImporterPAPKind> {
public:
  using TPresetsImporterFileFormat::TPresetsImporterFileFormat;
};

void RegisterPresetsImporterPAPFormatTypes();
