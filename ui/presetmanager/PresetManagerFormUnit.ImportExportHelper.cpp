/*
 * Takes presets from a file into the program and back out, from the file dialog to the closing
 * message. ImportPresets builds the filter, asks for a file and passes it to ImportPreset, which
 * can also be called directly with a file name; Report then tells the user what arrived.
 * ExportPreset looks up the file type of the kind, asks for a file name and reports a failed
 * write. In both directions a scope object shows the progress display just for the time of the
 * work.
 */
#include "ui/presetmanager/PresetManagerFormUnit.ImportExportHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <QStringList>

namespace {
// Each entry is a label and a mask joined by "|", and the dialog lists them in this order. The
// whole entry is translated, so a translation has to keep the "|" and the mask.
const char* const ImportEntries[] = {
    "Brushes (*.Pbv)|*.pbv",         "ABR Brushes (*.Abr)|*.abr", "Papers (*.Pap)|*.pap",
    "Imagestamps (*.Ims)|*.ims",     "Captured (*.Cbr)|*.cbr",    "Gradients (*.Grd)|*.grd",
    "Custom Shapes (*.Vsh)|*.vsh",
};

struct TExportKind {
  TPresetsExporterPreset Preset;
  const char* Filter;
  const char* Ext;
};
// A kind without a row here makes ExportPreset throw. ABR brushes and custom shapes have an import
// entry above but no row.
const TExportKind ExportKinds[] = {
    {TPresetsExporterPreset::Brush, "Brushes (*.Pbv)|*.pbv", "pbv"},
    {TPresetsExporterPreset::Paper, "Papers (*.Pap)|*.pap", "pap"},
    {TPresetsExporterPreset::Imagestamp, "Imagestamps (*.Ims)|*.ims", "ims"},
    {TPresetsExporterPreset::Captured, "Captured (*.Cbr)|*.cbr", "cbr"},
    {TPresetsExporterPreset::Gradient, "Gradients (*.Grd)|*.grd", "grd"},
};

// Hides the progress display on every way out, exceptions included.
class TProgressScope {
public:
  // Only a reference is kept, so the progress service must outlive the scope.
  TProgressScope(IProgress& progress, const QString& text) : FProgress(progress) { FProgress.Show(text, 0); }
  ~TProgressScope() { FProgress.Hide(); }
  // A copy would hide the display a second time when it is destroyed.
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;

private:
  IProgress& FProgress;
};
} // namespace

TPresetManagerImportExportHelper::TPresetManagerImportExportHelper(
    std::shared_ptr<IPresetsImporter> presetsImporter, std::shared_ptr<IPresetsExporter> presetsExporter,
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs,
    std::shared_ptr<IProgress> progress, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPresetsFileDialogs> fileDialogs)
    : FPresetsImporter(std::move(presetsImporter)), FPresetsExporter(std::move(presetsExporter)),
      FLocalization(std::move(localization)), FDialogs(std::move(dialogs)), FProgress(std::move(progress)),
      FErrorHandler(std::move(errorHandler)), FFileDialogs(std::move(fileDialogs)) {}

QString TPresetManagerImportExportHelper::Translate(const QString& text) const {
  return FLocalization->TranslateText(text);
}

QString TPresetManagerImportExportHelper::ImportFilter() const {
  QStringList entries, masks;
  for (const char* entry : ImportEntries) {
    const QString text = Translate(QString::fromLatin1(entry));
    entries << text;
    // Takes what follows the first "|": "Papers (*.Pap)|*.pap" gives "*.pap".
    masks << text.mid(text.indexOf(QLatin1Char('|')) + 1);
  }
  // The combined entry comes first, then the single ones: "All Formats|*.pbv;*.abr;*.pap" and so
  // on through the masks, followed by "|Brushes (*.Pbv)|*.pbv|" and the rest.
  return Translate(QStringLiteral("All Formats")) + QLatin1Char('|') + masks.join(QLatin1Char(';')) +
         QLatin1Char('|') + entries.join(QLatin1Char('|'));
}

void TPresetManagerImportExportHelper::ImportPresets() {
  QString fileName;
  if (FFileDialogs->ExecuteImport(ImportFilter(), fileName))
    ImportPreset(fileName);
}

void TPresetManagerImportExportHelper::ImportPreset(const QString& fileName) {
  TPresetsImporterResult result;
  try {
    // Lives inside the try block, so the display is already hidden when the error box opens below
    // or when Report shows its message. Exceptions other than EVelmiraError travel on to the
    // caller.
    TProgressScope progress(*FProgress, Translate(QStringLiteral("Processing command")));
    result = FPresetsImporter->Import(fileName);
  } catch (const EVelmiraError& e) {
    // The command line imports its files outside any command: a damaged file is told, not fatal.
    TLog<TPresetManagerImportExportHelper>::Error(e, QStringLiteral("while importing \"%1\"").arg(fileName));
    FDialogs->MessageBox(e.Message(), TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
    return;
  }
  Report(result);
}

void TPresetManagerImportExportHelper::Report(const TPresetsImporterResult& result) {
  // Brushes are listed by name and take precedence: when there are any, the other lists go
  // unmentioned.
  if (!result.Brushes.isEmpty()) {
    QStringList lines;
    for (const QString& name : result.Brushes.mid(0, MaxListedBrushes))
      lines << QStringLiteral("\u2022 ") + name;
    // The last line counts the names left out; with a limit of 10, for instance, 13 brushes would
    // end in "and 3 more".
    if (result.Brushes.size() > MaxListedBrushes)
      lines << Translate(QStringLiteral("\u2026 and %d more"))
                   .replace(QStringLiteral("%d"), QString::number(result.Brushes.size() - MaxListedBrushes));
    FDialogs->NotificationBox(Translate(QStringLiteral("New brushes were imported:")), lines.join(QLatin1Char('\n')),
                              TMsgDlgType::Information, TMsgDlgButtons{TMsgDlgBtn::OK});
    return;
  }
  // The order decides which kind is reported, because the loop below returns at the first list
  // that is not empty. Pointers avoid copying the lists.
  const std::pair<const QStringList*, const char*> counted[] = {
      {&result.Paper, "%d new paper items were successfully imported."},
      {&result.Imagestamp, "%d new imagestamp items were successfully imported."},
      {&result.Gradient, "%d new gradient items were successfully imported."},
      {&result.Captured, "%d new captured items were successfully imported."},
      {&result.CustomShape, "%d new custom shape items were successfully imported."},
  };
  for (const auto& [list, text] : counted)
    if (!list->isEmpty()) {
      // The number goes in after the translation, so the lookup uses the fixed text; three papers
      // give "3 new paper items were successfully imported."
      FDialogs->MessageBox(
          Translate(QString::fromLatin1(text)).replace(QStringLiteral("%d"), QString::number(list->size())),
          TMsgDlgType::Information, TMsgDlgButtons{TMsgDlgBtn::OK});
      return;
    }
  // Reached only when the brush list and the five counted lists are all empty.
  FDialogs->MessageBox(Translate(QStringLiteral("Could not complete your request because the preset file is not "
                                                "supported or does not contain any items.")),
                       TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
}

void TPresetManagerImportExportHelper::ExportPreset(TPresetsExporterPreset preset, const QUuid& value) {
  const TExportKind* kind = nullptr;
  for (const TExportKind& candidate : ExportKinds)
    if (candidate.Preset == preset)
      kind = &candidate;
  // Thrown before a dialog opens, with the number of the enum value in the message.
  if (!kind)
    throw ENotImplementedError(QStringLiteral("Export preset %1").arg(int(preset)));
  QString fileName;
  if (!FFileDialogs->ExecuteExport(Translate(QString::fromLatin1(kind->Filter)), QString::fromLatin1(kind->Ext),
                                   fileName))
    return;
  // Declared outside the block so that the result survives it. The block ends the progress display
  // before an error is shown.
  bool written = false;
  {
    TProgressScope progress(*FProgress, Translate(QStringLiteral("Processing command")));
    written = FPresetsExporter->Export(preset, value, fileName);
  }
  // Covers a false result only; an exception from Export goes to the caller once the display is
  // hidden.
  if (!written)
    FErrorHandler->ShowError(TErrorCode::WritingFile, QStringList{fileName});
}

void RegisterPresetManagerImportExportHelperTypes() {
  // One instance serves every request. The methods above pass file names and results along as
  // arguments and locals, not in fields, so one import or export leaves nothing behind for the
  // next.
  TTypesRegistry::Add<IPresetManagerImportExportHelper, TPresetManagerImportExportHelper>().AsSingleton();
}
