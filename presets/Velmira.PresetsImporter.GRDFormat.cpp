/*
 * Registers the .GRD import format as a singleton in the types registry.
 */
#include "presets/Velmira.PresetsImporter.GRDFormat.h"

#include "presets/Velmira.GradientLibrary.GRDUpdater.h"

void RegisterPresetsImporterGRDFormatTypes() {
  RegisterPresetsImporterFileFormat<TPresetsImporterGRDFormat>(QStringLiteral("TPresetsImporterGRDFormat"));
}
