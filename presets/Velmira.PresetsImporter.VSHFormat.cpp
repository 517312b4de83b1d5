#include "presets/Velmira.PresetsImporter.VSHFormat.h"

#include "presets/Velmira.CustomShapeLibrary.VSHUpdater.h"

void RegisterPresetsImporterVSHFormatTypes() {
  RegisterPresetsImporterFileFormat<TPresetsImporterVSHFormat>(QStringLiteral("TPresetsImporterVSHFormat"));
}
