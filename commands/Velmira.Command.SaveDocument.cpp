#include "commands/Velmira.Command.SaveDocument.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.SafeSave.h"
#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"

#include <QFile>

namespace {

bool IsProtected(const TDocumentData& data) { return data.Events().Protection().Enabled(); }

bool BackupWanted(const IPreferences& preferences) {
  const TVariantValue backup = preferences.GetValue(TPreferencesEntry::BackupBeforeSaving);
  return !backup.IsBoolean() || backup.AsBoolean();
}

}  // namespace

const TEventsPropertyList& TSaveDocumentCommandParameter::Properties() const {
  using P = TSaveDocumentCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().UnicodeString("FileName", &P::FileName).Set("Options", &P::Options, 0x7);
  return properties;
}

TSaveDocumentCommand::TSaveDocumentCommand(std::shared_ptr<IPluginHost> pluginHost,
                                           std::shared_ptr<IMostRecentlyUsed> mru,
                                           std::shared_ptr<IPreferences> preferences)
    : FPluginHost(std::move(pluginHost)), FMRU(std::move(mru)), FPreferences(std::move(preferences)) {}

TCanExecuteResult TSaveDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                   const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TSaveDocumentCommandParameter>(parameter);
  if (!data || !values || !IsSaveTarget(WithPreferredExtensionCase(*FPreferences, values->FileName)))
    return TCanExecuteResult::InvalidParameter;
  if (IsProtected(*data)) return TCanExecuteResult::NotSupported;
  if (!FPluginHost->SupportsFormat(TPluginHostFormatKind::Save, values->FileName))
    return TCanExecuteResult::FileNotSupported;
  return TCanExecuteResult::Ok;
}

QString TSaveDocumentCommand::MakeBackup() {
  if (!BackupWanted(*FPreferences) || !IsRegularFile(FFileName)) return QString();
  QString tried;
  const QString backup = ::MakeBackup(FFileName, tried);
  if (backup.isEmpty()) TLog<TSaveDocumentCommand>::Error("Failed to copy file %s", tried);
  return backup;
}

bool TSaveDocumentCommand::Save(TDocumentData& data, TPluginHostSaveOptions options) {
  // Plug-ins write their file in place; a failure half way must not reach the old file. The
  // program's own VMD writer writes this temporary file as it is, so the document goes to disk
  // once.
  TReplacementFile replacement(FFileName);
  if (!FPluginHost->SaveDocument(&data, replacement.FileName(), options)) return false;
  replacement.Commit();
  return true;
}

bool TSaveDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TSaveDocumentCommandParameter>(parameter);
  if (!data || !values) return false;
  FFileName = WithPreferredExtensionCase(*FPreferences, values->FileName);
  const TPluginHostSaveOptions options = values->Options.Contains(TSaveDocumentCommandOption::Silent)
                                             ? TPluginHostSaveOptions{TPluginHostSaveOption::Silent}
                                             : TPluginHostSaveOptions{};
  // A link to the old file: it costs no room, so that a disk that holds the new file as well
  // holds the save. After a failure, also by an exception, the backup stays beside the file.
  const QString backup = MakeBackup();
  const bool saved = Save(*data, options);
  if (saved && !values->Options.Contains(TSaveDocumentCommandOption::AsCopy)) {
    if (!values->Options.Contains(TSaveDocumentCommandOption::Iterative)) data->SetFileName(FFileName);
    data->SetModified(false);
  }
  // The damaged file is gone once the document was saved over it.
  if (saved && !data->DamagedFileName().isEmpty() && IsSameFile(data->DamagedFileName(), FFileName))
    data->SetDamagedFileName(QString());
  if (saved && !backup.isEmpty() && !QFile::remove(backup))
    TLog<TSaveDocumentCommand>::Error("Failed to delete file %s", backup);
  return saved;
}

void TSaveDocumentCommand::Update(std::shared_ptr<IDocument>&) { FMRU->AddFileName(FFileName); }

void RegisterSaveDocumentCommand() {
  RegisterCommand<TSaveDocumentCommand, TSaveDocumentCommandParameter>(TCommandName::SaveDocument);
}
