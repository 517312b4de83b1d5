/*
 * Registers the .PAP import format as a singleton in the types registry.
 */
#include "presets/Velmira.PresetsImporter.PAPFormat.h"

#include "presets/Velmira.PaperLibrary.PAPUpdater.h"

void RegisterPresetsImporterPAPFormatTypes() {
  RegisterPresetsImporterFileFormat<TPresetsImporterPAPFormat>(QStringLiteral("TPresetsImporterPAPFormat"));
}
