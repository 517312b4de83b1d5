/*
 * Builds the file dialogs' filters from the plug-ins registered at the time of each call, and
 * finds in the same registry what a save format would lose of a document. Filter entries count
 * from 1 in the order BuildFilter writes them, and GetBestFilterIndex answers in that count.
 * ShowFileDialog runs a dialog of its own on the main thread, while DocumentOpenDialog and
 * DocumentSaveDialog only refresh the filter of shared ones and leave running them to the caller.
 */
#include "ui/mainwindow/Velmira.FileDialogsHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.h"
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A host without an interface counts as one without plug-ins, so the loops over the items need no
// null check.
std::vector<TPluginRegistryItem*> RegistryItems(IPluginHost& host) {
  TPluginInterface* plugins = host.GetInterface();
  return plugins ? plugins->Registry().GetItems() : std::vector<TPluginRegistryItem*>{};
}

// A description may not break the "description|patterns" pairs, nor the dialog's one line.
QString FilterDescription(const QString& description) {
  static const QRegularExpression separators(QStringLiteral("[|\\r\\n\\t]+"));
  return QString(description).replace(separators, QStringLiteral(" ")).trimmed();
}

// The extension with its dot, or nothing for a name without one.
QString DottedSuffix(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix();
  return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

bool HasExtension(const TPluginRegistryItem& item, const QString& extension) {
  for (const QString& pattern : ExtensionPatterns(EntryOf(item.FEntries, TPluginEntry::FileExtension))) {
    if (pattern.mid(2).compare(extension, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

} // namespace

QStringList ExtensionPatterns(const QString& extensions) {
  // Dots are refused as well, so "png, tar.gz, *, jpg" gives only "*.png" and "*.jpg". Each part
  // is trimmed before the match, since the blank after a comma would otherwise fail it.
  static const QRegularExpression plain(QStringLiteral("^[^\\s|;,*?/\\\\.]+$"));
  QStringList patterns;
  for (const QString& part : extensions.split(QLatin1Char(','))) {
    const QString extension = part.trimmed();
    if (plain.match(extension).hasMatch())
      patterns.append(QStringLiteral("*.") + extension);
  }
  return patterns;
}

TFileDialogsHelper::TFileDialogsHelper(std::shared_ptr<IPluginHost> pluginHost,
                                       std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IPreferences> preferences,
                                       std::shared_ptr<IDocumentFileDialogs> fileDialogs)
    : FPluginHost(std::move(pluginHost)), FLocalization(std::move(localization)),
      FPreferences(std::move(preferences)), FFileDialogs(std::move(fileDialogs)) {}

// With plug-ins for "png" and "jpg,jpeg" the open filter reads "All|*.png; *.jpg;
// *.jpeg|PNG|*.png|JPEG|*.jpg; *.jpeg"; the save filter lacks the first pair, so its index 1 is
// PNG. A plug-in without a usable extension gets no entry.
QString TFileDialogsHelper::BuildFilter(TPluginKind kind, const QString& allFormatsText) {
  QStringList entries;
  QStringList allPatterns;
  for (const TPluginRegistryItem* item : RegistryItems(*FPluginHost)) {
    if (item->FKind != kind)
      continue;
    const QStringList patterns = ExtensionPatterns(EntryOf(item->FEntries, TPluginEntry::FileExtension));
    if (patterns.isEmpty())
      continue;
    entries.append(FilterDescription(EntryOf(item->FEntries, TPluginEntry::FileDescription)) + QLatin1Char('|') +
                   patterns.join(QStringLiteral("; ")));
    allPatterns.append(patterns);
  }
  // Added after the loop, when the patterns of every open format are known; with no plug-ins the
  // entry stays, its pattern part empty.
  if (kind == TPluginKind::FileOpen)
    entries.prepend(FilterDescription(allFormatsText) + QLatin1Char('|') + allPatterns.join(QStringLiteral("; ")));
  return entries.join(QLatin1Char('|'));
}

QString TFileDialogsHelper::GetOpenDialogFilter(const QString& allFormatsText) {
  return BuildFilter(TPluginKind::FileOpen, allFormatsText);
}

QString TFileDialogsHelper::GetSaveDialogFilter() { return BuildFilter(TPluginKind::FileSave, {}); }

int TFileDialogsHelper::GetBestFilterIndex(IDocument* document, const QString& filter) {
  int vmdIndex = 0;
  try {
    TDocumentData* data = document ? document->Data() : nullptr;
    if (!data || filter.isEmpty())
      return 1;
    // A name without an extension gives "*", which no "*.x" pattern equals, so the fallback
    // decides.
    const QString wanted = QLatin1Char('*') + DottedSuffix(data->FileName());
    const QStringList pieces = filter.split(QLatin1Char('|'));
    int index = 0;
    // Patterns sit at the odd pieces. For "PNG|*.png|Own|*.vmd" a document "a.PNG" returns 1 at
    // once, while "a.gif" runs to the end and gets 2.
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
      ++index;
      for (const QString& pattern : pieces[i].split(QLatin1Char(';'))) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.compare(wanted, Qt::CaseInsensitive) == 0)
          return index;
        if (vmdIndex == 0 && trimmed.compare(QStringLiteral("*.vmd"), Qt::CaseInsensitive) == 0)
          vmdIndex = index;
      }
    }
  } catch (const std::exception& e) {
    TLog<TFileDialogsHelper>::Error(e, "Failed to get best filter index");
  }
  return vmdIndex > 0 ? vmdIndex : 1;
}

bool TFileDialogsHelper::TryGetUnsupportedFormatFeatures(const QString& format, IDocument* document,
                                                         TPluginFeatures& features) {
  // The format has to be a file name: "out.png" gives "png", but a bare "png" has no suffix and is
  // answered with false.
  const QString extension = QFileInfo(format).suffix();
  if (extension.isEmpty())
    return false;
  const TPluginRegistryItem* saveFormat = nullptr;
  for (const TPluginRegistryItem* item : RegistryItems(*FPluginHost)) {
    // The first save plug-in with the extension decides, even if a later one offers more.
    if (item->FKind == TPluginKind::FileSave && HasExtension(*item, extension)) {
      saveFormat = item;
      break;
    }
  }
  if (!saveFormat)
    return false;
  // Cleared only once a format is found, so after false the caller's set is unchanged. Without
  // document data the set stays empty and the answer is true.
  features = {};
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return true;
  const TPluginFeatures offered = saveFormat->FFeatures;
  // A feature is reported only when the document uses it and the format lacks it: a layer count of
  // two and a format without PixelLayers give PixelLayers, a count of one does not.
  const auto need = [&](TPluginFeature feature, bool used) {
    if (used && !offered.Contains(feature))
      features.Include(feature);
  };
  TLayerAccess& layers = data->Layer();
  need(TPluginFeature::PixelLayers, layers.Count() > 1);
  need(TPluginFeature::Channels, data->Selections().Count() > 0);
  need(TPluginFeature::TextLayers, layers.Count(TLayerCountType::TextLayer) > 0);
  need(TPluginFeature::Impasto, layers.HasImpasto());
  need(TPluginFeature::Mode16Bit, data->Mode() == TZTKColorMode::RGB16);
  need(TPluginFeature::GroupLayers, layers.Count(TLayerCountType::GroupLayer) > 0);
  need(TPluginFeature::Metadata, data->Grid().GuidesCount() > 0 || data->Grid().PerspectiveVisible());
  return true;
}

// False covers both an unknown format and one that would lose something;
// TryGetUnsupportedFormatFeatures tells the two apart.
bool TFileDialogsHelper::FormatSupportsDocument(const QString& format, IDocument* document) {
  TPluginFeatures features;
  return TryGetUnsupportedFormatFeatures(format, document, features) && features.IsEmpty();
}

QString TFileDialogsHelper::GetIterativeFileName(const QString& fileName) {
  const QString suffix = DottedSuffix(fileName);
  const QString stem = fileName.chopped(suffix.size());
  // The given name itself is not tested. With "pic_1.png" and "pic_3.png" present, "pic.png" gives
  // "pic_2.png". A number already in the name is not read: "pic_1.png" starts at "pic_1_1.png".
  for (int32_t n = 1; n <= MaxIterativeNumber; ++n) {
    const QString candidate = stem + QLatin1Char('_') + QString::number(n) + suffix;
    if (!QFileInfo::exists(candidate))
      return candidate;
  }
  throw EIterativeFileNameError(
      Format("Every iterative file name from %s_1%s to %s_%d%s is taken", stem, suffix, stem, MaxIterativeNumber,
             suffix));
}

QString TFileDialogsHelper::PreferenceText(TPreferencesEntry entry) const {
  const TVariantValue value = FPreferences->GetValue(entry);
  // A value that is not text counts as no folder, and the dialogs then set no directory.
  return value.IsText() ? value.AsText() : QString();
}

QString TFileDialogsHelper::GetOpenDialogInitialDir() { return PreferenceText(TPreferencesEntry::DefaultOpenDir); }

QString TFileDialogsHelper::GetSaveDialogInitialDir() { return PreferenceText(TPreferencesEntry::DefaultSaveDir); }

IDocumentOpenDialog& TFileDialogsHelper::DocumentOpenDialog() {
  IDocumentOpenDialog& dialog = FFileDialogs->OpenDialog();
  dialog.SetFilter(GetOpenDialogFilter(FLocalization->TranslateText(QStringLiteral("All Formats"))));
  return dialog;
}

// An index for this dialog must be worked out on this filter: the open filter's extra first entry
// would shift the formats by one.
IDocumentSaveDialog& TFileDialogsHelper::DocumentSaveDialog() {
  IDocumentSaveDialog& dialog = FFileDialogs->SaveDialog();
  dialog.SetFilter(GetSaveDialogFilter());
  return dialog;
}

bool TFileDialogsHelper::ShowFileDialog(TFileDialogRequest& request) {
  bool chosen = false;
  // The lambda writes to request and chosen through references, so this relies on Synchronize
  // returning only after the lambda has run.
  TMainThread::Synchronize([&] {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.Title.isEmpty())
      dialog.setWindowTitle(request.Title);
    const QString dir = request.InitialDir.isEmpty()
                            ? (request.Save ? GetSaveDialogInitialDir() : GetOpenDialogInitialDir())
                            : request.InitialDir;
    if (!dir.isEmpty())
      dialog.setDirectory(dir);
    const QStringList nameFilters = ToNameFilters(request.Filter);
    if (!nameFilters.isEmpty())
      dialog.setNameFilters(nameFilters);
    // Fixed for the whole run, unlike in TDocumentSaveDialog, where the suffix follows the chosen
    // format.
    dialog.setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty())
      dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return;
    request.FileName = dialog.selectedFiles().constFirst();
    chosen = true;
  });
  return chosen;
}

void RegisterFileDialogsHelperTypes() {
  TTypesRegistry::Add<TFileDialogsHelper, TFileDialogsHelper>().AsSingleton();
  // Resolves the class's own singleton, so both registrations share one instance.
  TTypesRegistry::Add(typeid(IFileDialogsHelper), typeid(TFileDialogsHelper), {},
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Converted to the interface before it becomes a void pointer, so that the
                        // pointer holds the interface's address and not the class's.
                        std::shared_ptr<IFileDialogsHelper> helper = container.Resolve<TFileDialogsHelper>();
                        return helper;
                      })
      .AsSingleton();
}
