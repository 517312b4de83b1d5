/*
 * Imports one preset file and turns the outcome into a single message box. ImportPreset shows the
 * progress, calls the importer, hides the progress and hands the result to Report, which chooses
 * the text but displays nothing itself. An EVelmiraError from the importer is logged and shown
 * instead, and no report follows. The progress and the localization may be null, but the importer
 * and the dialogs are used unchecked and must be present.
 */
#include "app/standins/Velmira.StandIn.PresetImportHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <utility>

TStandInPresetImportHelper::TStandInPresetImportHelper(std::shared_ptr<IPresetsImporter> importer,
                                                       std::shared_ptr<IProgress> progress,
                                                       std::shared_ptr<IDialogs> dialogs,
                                                       std::shared_ptr<ILocalization> localization)
    : FImporter(std::move(importer)), FProgress(std::move(progress)), FDialogs(std::move(dialogs)),
      FLocalization(std::move(localization)) {}

QString TStandInPresetImportHelper::Translate(const QString& text) const {
  return FLocalization ? FLocalization->TranslateText(text) : text;
}

TStandInPresetImportHelper::TReport TStandInPresetImportHelper::Report(const TPresetsImporterResult& result) const {
  // Brushes return at once, so a result with both brushes and papers mentions the brushes alone.
  if (!result.Brushes.isEmpty()) {
    QStringList lines;
    for (const QString& name : result.Brushes)
      lines << QStringLiteral("\u2022 ") + name;
    return {Translate(QStringLiteral("New brushes were imported:")), lines.join(QLatin1Char('\n')), false};
  }
  // The order here decides which kind is named when several lists are filled: 2 papers and 3
  // gradients give "2 new paper items were successfully imported."
  const std::pair<const QStringList*, const char*> counted[] = {
      {&result.Paper, "%d new paper items were successfully imported."},
      {&result.Imagestamp, "%d new imagestamp items were successfully imported."},
      {&result.Gradient, "%d new gradient items were successfully imported."},
      {&result.Captured, "%d new captured items were successfully imported."},
      {&result.CustomShape, "%d new custom shape items were successfully imported."},
  };
  // The text is translated with "%d" still in it, so the lookup key does not vary with the count.
  for (const auto& [list, text] : counted)
    if (!list->isEmpty())
      return {Translate(QString::fromLatin1(text)).replace(QLatin1String("%d"), QString::number(list->size())), {}, false};
  // Reached when the brushes and the five lists above are empty.
  return {Translate(QStringLiteral(
              "Could not complete your request because the preset file is not supported or does not contain any items.")),
          {}, true};
}

void TStandInPresetImportHelper::ImportPreset(const QString& fileName) {
  TPresetsImporterResult result;
  if (FProgress)
    FProgress->Show(Translate(QStringLiteral("Processing command")), 0);
  try {
    result = FImporter->Import(fileName);
  } catch (const EVelmiraError& e) {
    if (FProgress)
      FProgress->Hide();
    TLog<TStandInPresetImportHelper>::Error(e, QStringLiteral("while importing \"%1\"").arg(fileName));
    FDialogs->MessageBox(e.Message(), TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
    return;
  }
  if (FProgress)
    FProgress->Hide();
  const TReport report = Report(result);
  // Report fills the details for brushes alone, so the other outcomes take the plain message box.
  if (!report.Details.isEmpty())
    FDialogs->NotificationBox(report.Message, report.Details, TMsgDlgType::Information, TMsgDlgButtons{TMsgDlgBtn::OK});
  else
    FDialogs->MessageBox(report.Message, report.Error ? TMsgDlgType::Error : TMsgDlgType::Information,
                         TMsgDlgButtons{TMsgDlgBtn::OK});
}

void RegisterStandInPresetImportHelperTypes() {
  TTypesRegistry::Add<IPresetManagerImportExportHelper, TStandInPresetImportHelper>().AsSingleton();
}
