#include "presets/Velmira.PresetsImporter.h"

#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.PresetsImporter.ABRFormat.h"
#include "presets/Velmira.PresetsImporter.CBRFormat.h"
#include "presets/Velmira.PresetsImporter.GRDFormat.h"
#include "presets/Velmira.PresetsImporter.IMSFormat.h"
#include "presets/Velmira.PresetsImporter.PAPFormat.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.h"
#include "presets/Velmira.PresetsImporter.VSHFormat.h"

#include <QFileInfo>

TPresetsImporter::TPresetsImporter(std::vector<std::shared_ptr<IPresetsImporterFormat>> formats)
    : FFormats(std::move(formats)) {}

TPresetsImporterResult TPresetsImporter::Import(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
  const QString extension = point < 0 ? QString() : name.mid(point);
  for (const std::shared_ptr<IPresetsImporterFormat>& format : FFormats)
    if (format->CanImport(extension))
      return QFileInfo(fileName).isFile() ? format->Import(fileName) : TPresetsImporterResult();
  return {};
}

void RegisterPresetsImporterTypes() {
  TTypesRegistry::Add<IPresetsImporter, TPresetsImporter>().AsSingleton();
  RegisterPresetsImporterPBVFormatTypes();
  RegisterPresetsImporterABRFormatTypes();
  RegisterPresetsImporterCBRFormatTypes();
  RegisterPresetsImporterPAPFormatTypes();
  RegisterPresetsImporterIMSFormatTypes();
  RegisterPresetsImporterGRDFormatTypes();
  RegisterPresetsImporterVSHFormatTypes();
}
