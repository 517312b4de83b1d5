/*
 * Binds the shared whole-file import to one file kind through a traits struct.
 */
#pragma once
// Imports a whole .CBR file into the captured library.

#include "presets/Velmira.PresetsImporter.FileFormat.h"
#include "presets/Velmira.CapturedLibrary.CBRFileFormat.h"

struct TPresetsImporterCBRKind {
  using TFile = TCapturedCBRTraits;
  // Holds the point, so CanImport matches ".cbr" but not "cbr".
  static constexpr char Extension[] = ".CBR";
  // Tried in this order until the reader accepts the file.
  static constexpr std::array<uint8_t, 3> Versions{30, 40, 50};
  static constexpr auto Add = &TPresetsImporterResult::AddCaptured;
};

class TPresetsImporterCBRFormat : public TPresetsImporterFileFormat<TPresetsImporterCBRKind> {
public:
  using TPresetsImporterFileFormat::TPresetsImporterFileFormat;
};

void RegisterPresetsImporterCBRFormatTypes();
