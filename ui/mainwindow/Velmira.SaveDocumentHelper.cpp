/*
 * Carries out Save, Save As and iterative save for the active document. Each public entry hands
 * its Internal method to the command factory as one action. Save and iterative save first ask
 * ModifiedInPlace, which may divert to Save As, and all three paths end in ExecuteSave, which
 * issues the SaveDocument command. That inner command starts while the outer action is running, so
 * it carries the option to ignore blocked user interaction.
 */
#include "ui/mainwindow/Velmira.SaveDocumentHelper.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QFileInfo>

namespace {

// Works on its own copy and keeps the other options, so a synchronous save stays synchronous in
// the commands it starts.
TCommandOptions WithIgnoreBlocked(TCommandOptions options) {
  options.Include(TCommandOption::IgnoreBlockedUserInteraction);
  return options;
}

// The lines of the warning, in the order the user reads them.
struct TFeatureLine {
  TPluginFeature Feature;
  const char* Name;
};
// The names are the source texts handed to the localization, so rewording one also changes what is
// looked up. A feature needs a row here to be named in the warning.
constexpr TFeatureLine FeatureLines[] = {
    {TPluginFeature::Mode16Bit, "16-bit mode"}, {TPluginFeature::PixelLayers, "Layers"},
    {TPluginFeature::TextLayers, "Text layers"}, {TPluginFeature::GroupLayers, "Group layers"},
    {TPluginFeature::Impasto, "Impasto"},       {TPluginFeature::Channels, "Selections"},
    {TPluginFeature::Metadata, "Misc data"},
};

} // namespace

TSaveDocumentHelper::TSaveDocumentHelper(std::shared_ptr<ICommandFactory> commandFactory,
                                         std::shared_ptr<IDocuments> documents,
                                         std::shared_ptr<TFileDialogsHelper> fileDialogsHelper,
                                         std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IFileCommandParameters> parameters)
    : FCommandFactory(std::move(commandFactory)), FDocuments(std::move(documents)),
      FFileDialogsHelper(std::move(fileDialogsHelper)), FDialogs(std::move(dialogs)),
      FLocalization(std::move(localization)), FParameters(std::move(parameters)) {}

void TSaveDocumentHelper::Save(TCommandOptions options) {
  // The action captures the options by value but the helper by pointer, so the helper has to live
  // until the action has run; it is registered as a singleton.
  FCommandFactory->Execute(false, [this, options] { SaveInternal(options); }, options);
}

void TSaveDocumentHelper::SaveAs(TCommandOptions options) {
  FCommandFactory->Execute(false, [this, options] { SaveAsInternal(options); }, options);
}

void TSaveDocumentHelper::SaveIterative(TCommandOptions options) {
  FCommandFactory->Execute(false, [this, options] { SaveIterativeInternal(options); }, options);
}

// A null result tells the caller that nothing is left to do: there is no document, Save As has
// already been run here, or the document is unmodified.
std::shared_ptr<IDocument> TSaveDocumentHelper::ModifiedInPlace(TCommandOptions options) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return nullptr;
  const QString& fileName = data->FileName();
  // This test comes before the one for modification, so even an unmodified document goes to Save
  // As when its file has disappeared.
  if (!QFileInfo::exists(fileName) || !FFileDialogsHelper->FormatSupportsDocument(fileName, document.get())) {
    SaveAsInternal(WithIgnoreBlocked(options));
    return nullptr;
  }
  return data->Modified() ? document : nullptr;
}

void TSaveDocumentHelper::ExecuteSave(const std::shared_ptr<IDocument>& document, const QString& fileName,
                                      TSaveDocumentCommandOptions saveOptions, TCommandOptions options) {
  FCommandFactory->Execute(document, CommandNameToString(TCommandName::SaveDocument),
                           FParameters->SaveDocument(fileName, saveOptions), WithIgnoreBlocked(options));
}

void TSaveDocumentHelper::SaveInternal(TCommandOptions options) {
  const std::shared_ptr<IDocument> document = ModifiedInPlace(options);
  if (!document)
    return;
  const TDocumentData& data = *document->Data();
  // QFileInfo compares the files meant rather than the spelling of the paths. The question comes
  // up only when the save would overwrite the damaged file itself.
  if (!data.DamagedFileName().isEmpty() && QFileInfo(data.DamagedFileName()) == QFileInfo(data.FileName())) {
    const int answer = FDialogs->MessageBox(
        FLocalization->TranslateText(QStringLiteral("The document \"%s\" was damaged when it was opened. Do you want to "
                                                    "replace the original file with what could be read? Choose No to "
                                                    "save it under another name."))
            .replace(QStringLiteral("%s"), QFileInfo(data.FileName()).fileName()),
        TOVTMsgDlgType::Warning, TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No, TOVTMsgDlgBtn::Cancel});
    // After No, Save As has done the work and the next test returns, as it does for Cancel. Only
    // Yes goes on to overwrite the file.
    if (answer == ModalResult::No)
      SaveAsInternal(WithIgnoreBlocked(options));
    if (answer != ModalResult::Yes)
      return;
  }
  ExecuteSave(document, data.FileName(), {TSaveDocumentCommandOption::Silent}, options);
}

void TSaveDocumentHelper::SaveIterativeInternal(TCommandOptions options) {
  // Sharing the check with Save means that an unmodified document produces no further numbered
  // file.
  if (const std::shared_ptr<IDocument> document = ModifiedInPlace(options))
    ExecuteSave(document, FFileDialogsHelper->GetIterativeFileName(document->Data()->FileName()),
                {TSaveDocumentCommandOption::Iterative, TSaveDocumentCommandOption::Silent}, options);
}

void TSaveDocumentHelper::SaveAsInternal(TCommandOptions options) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document || !document->Data())
    return;
  IDocumentSaveDialog& dialog = FFileDialogsHelper->DocumentSaveDialog();
  // Only the last suffix is dropped: "sketch.v2.png" is offered as "sketch.v2".
  dialog.SetFileName(QFileInfo(document->Data()->FileName()).completeBaseName());
  dialog.SetFilterIndex(FFileDialogsHelper->GetBestFilterIndex(document.get(), dialog.Filter()));
  dialog.SetInitialDir(FFileDialogsHelper->GetSaveDialogInitialDir());
  if (!dialog.Execute())
    return;
  const QString fileName = dialog.FileName();
  // The warning comes before the file is written but only informs; its answer is not used and the
  // save goes on.
  WarnUnsupportedFeatures(document.get(), fileName);
  // The test by which ModifiedInPlace refuses to save in place here marks the save as a copy.
  const TSaveDocumentCommandOptions saveOptions =
      FFileDialogsHelper->FormatSupportsDocument(fileName, document.get())
          ? TSaveDocumentCommandOptions{}
          : TSaveDocumentCommandOptions{TSaveDocumentCommandOption::AsCopy};
  ExecuteSave(document, fileName, saveOptions, options);
}

// SaveAsInternal passes the full chosen file name as the format.
void TSaveDocumentHelper::WarnUnsupportedFeatures(IDocument* document, const QString& format) {
  TPluginFeatures features;
  if (!FFileDialogsHelper->TryGetUnsupportedFormatFeatures(format, document, features) || features.IsEmpty())
    return;
  QStringList lines;
  // Walking the table rather than the set gives the lines a fixed order.
  for (const TFeatureLine& line : FeatureLines) {
    if (features.Contains(line.Feature))
      lines.append(QStringLiteral("• ") + FLocalization->TranslateText(QString::fromLatin1(line.Name)));
  }
  FDialogs->NotificationBox(
      FLocalization->TranslateText(QStringLiteral("The following features are not supported by this file format and "
                                                  "may not saved or may saved only partially:")),
      lines.join(QLatin1Char('\n')), TOVTMsgDlgType::Information, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK},
      TPreferencesEntry::WarningSaveUnsupported);
}

void RegisterSaveDocumentHelperTypes() {
  TTypesRegistry::Add<TSaveDocumentHelper, TSaveDocumentHelper>().AsSingleton();
  // The document frame's close query saves through the same helper.
  TTypesRegistry::Add(typeid(ISaveDocumentHelper), typeid(TSaveDocumentHelper), {}, [](TContainer& container) {
    // The cast to the interface must come before the one to void: a void pointer carries no type,
    // so it has to hold the address of the ISaveDocumentHelper part already.
    return std::shared_ptr<void>(
        std::static_pointer_cast<ISaveDocumentHelper>(container.Resolve<TSaveDocumentHelper>()));
  });
}
