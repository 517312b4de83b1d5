/*
 * Registers the .IMS import format as a singleton in the types registry.
 */
#include "presets/Velmira.PresetsImporter.IMSFormat.h"

#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"

void RegisterPresetsImporterIMSFormatTypes() {
  RegisterPresetsImporterFileFormat<TPresetsImporterIMSFormat>(QStringLiteral("TPresetsImporterIMSFormat"));
}
