#pragma once
// Stand-in for the preset manager's import helper until the preset manager lands: imports one
// preset file, with the progress display shown meanwhile, and reports what it added, or why it
// failed, in a message box. The import file dialog and the export belong to the preset
// manager and are not offered here.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <memory>

class TStandInPresetImportHelper : public IPresetManagerImportExportHelper {
public:
  using Inject = TInject<IPresetsImporter, IProgress, IDialogs, ILocalization>;
  TStandInPresetImportHelper(std::shared_ptr<IPresetsImporter> importer, std::shared_ptr<IProgress> progress,
                             std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization);

  void ImportPreset(const QString& fileName) override;

  // What the user is told of a result: the message, the details (the brushes, one bullet
  // line each) and whether it is an error.
  struct TReport {
    QString Message;
    QString Details;
    bool Error = false;
  };
  TReport Report(const TPresetsImporterResult& result) const;

private:
  QString Translate(const QString& text) const;

  std::shared_ptr<IPresetsImporter> FImporter;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterStandInPresetImportHelperTypes();
