/*
 * Registers the .CBR import format as a singleton in the types registry.
 */
#include "presets/Velmira.PresetsImporter.CBRFormat.h"

#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"

void RegisterPresetsImporterCBRFormatTypes() {
  RegisterPresetsImporterFileFormat<TPresetsImporterCBRFormat>(QStringLiteral("TPresetsImporterCBRFormat"));
}
