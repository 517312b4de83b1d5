/*
 * Appends a gradient to the export's working file, together with a small picture rendered for it
 * on the spot.
 */
#include "presets/Velmira.PresetsExporter.GRDFormat.h"

#include "presets/Velmira.GradientLibrary.GRDUpdater.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"

uint32_t TPresetsExporterGRDKind::Insert(const QString& fileName, TLibrary&, IGradientItem& item, const QUuid& id,
                                         const QString& name) {
  const std::shared_ptr<const TGradientData> data = item.GetData();
  // The data is needed twice, for the picture and for the entry, so its absence ends the export
  // here.
  if (!data)
    return 0;
  TPreviewSettings settings = TPreviewSettings::Default();
  settings.Size = QSize(24, 24);
  // Null preferences keep the user's checkerboard settings out of the exported picture.
  const TPreviewSurface preview =
      TGradientPreviewGenerator::GetRenderedPreview(*data, settings, TPreviewCheckerboard::FromPreferences(nullptr));
  return TGradientGRDUpdater(fileName).Insert(id, name, &preview, *data).FilePos;
}

void RegisterPresetsExporterGRDFormatTypes() {
  RegisterPresetsExporterFileFormat<TPresetsExporterGRDFormat>(QStringLiteral("TPresetsExporterGRDFormat"));
}
