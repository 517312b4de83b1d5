#pragma once
// Preset import and export as the user sees them: the file dialogs, the importer or exporter
// under the progress display, and what happened in a message.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <memory>

class TPresetManagerImportExportHelper : public IPresetManagerImportExportHelper {
public:
  // A brush package may hold hundreds of brushes: the details list this many, then a count.
  static constexpr qsizetype MaxListedBrushes = 50;

  using Inject = TInject<IPresetsImporter, IPresetsExporter, ILocalization, IDialogs, IProgress, IErrorHandler,
                         IPresetsFileDialogs>;
  TPresetManagerImportExportHelper(std::shared_ptr<IPresetsImporter> presetsImporter,
                                   std::shared_ptr<IPresetsExporter> presetsExporter,
                                   std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs,
                                   std::shared_ptr<IProgress> progress, std::shared_ptr<IErrorHandler> errorHandler,
                                   std::shared_ptr<IPresetsFileDialogs> fileDialogs);

  void ImportPresets() override;
  void ImportPreset(const QString& fileName) override;
  void ExportPreset(TPresetsExporterPreset preset, const QUuid& value) override;

  // "All Formats" and the seven kinds, each translated.
  QString ImportFilter() const;

private:
  QString Translate(const QString& text) const;
  void Report(const TPresetsImporterResult& result);

  std::shared_ptr<IPresetsImporter> FPresetsImporter;
  std::shared_ptr<IPresetsExporter> FPresetsExporter;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IPresetsFileDialogs> FFileDialogs;
};

void RegisterPresetManagerImportExportHelperTypes();
