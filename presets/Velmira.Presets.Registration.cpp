/*
 * Gathers the preset layer's registrations into a single call, running from the facade and the
 * libraries through the previews to import, export and migration. A new preset service joins the
 * program by adding its own register function to this list.
 */
#include "presets/Velmira.Presets.Registration.h"

#include "presets/Velmira.BitmapCache.Beside.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "presets/Velmira.CustomShapeLibrary.h"
#include "presets/Velmira.GradientLibrary.h"
#include "presets/Velmira.ImagestampLibrary.h"
#include "presets/Velmira.PaintPresets.h"
#include "presets/Velmira.PaperLibrary.h"
#include "presets/Velmira.PresetPreview.h"
#include "presets/Velmira.PresetPreviewGenerator.BrushVariant.h"
#include "presets/Velmira.PresetPreviewGenerator.h"
#include "presets/Velmira.Presets.h"
#include "presets/Velmira.PresetsExporter.h"
#include "presets/Velmira.PresetsImporter.h"
#include "presets/Velmira.PresetsMigrator.h"
#include "presets/Velmira.RecordingPresets.h"

void RegisterPresetsLayerTypes() {
  RegisterPresetsTypes();
  RegisterCapturedLibraryTypes();
  RegisterPaperLibraryTypes();
  RegisterImagestampLibraryTypes();
  RegisterGradientLibraryTypes();
  RegisterColorSetLibraryTypes();
  RegisterRecordingPresetsTypes();
  RegisterCustomShapeLibraryTypes();
  RegisterBrushLibraryTypes();
  RegisterPaintPresetsTypes();
  RegisterBesideBitmapCacheTypes();
  RegisterPresetPreviewTypes();
  RegisterBrushVariantPreviewGeneratorTypes();
  // Its factory looks for the optional services when it runs, not at this call, so they need to be
  // registered before the first resolve rather than before this line.
  RegisterPresetPreviewGeneratorTypes();
  RegisterPresetsImporterTypes();
  RegisterPresetsExporterTypes();
  RegisterPresetsMigratorTypes();
}
