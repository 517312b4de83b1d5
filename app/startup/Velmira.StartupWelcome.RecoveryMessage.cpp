/*
 * Asks whether the recovered files should be opened again and, unless the user says No, opens them
 * one after the other and gives the open documents fresh names. Show is the entry and turns a
 * failure into an error message, while Offer does the work in a fixed order: ask, open, rename,
 * count. The renaming and the closing message both read the shared list of documents, so they have
 * to come after the opening.
 */
#include "app/startup/Velmira.StartupWelcome.RecoveryMessage.h"

#include "commands/Velmira.Command.OpenDocument.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <utility>

namespace {

// Fills the one placeholder of a translated text. The translation comes from a language file,
// so it is never used as a printf format.
QString FillPlaceholder(const QString& text, const QString& placeholder, const QString& value) {
  QString result = text;
  // Only the first occurrence is replaced, and a translation that lacks the placeholder comes back
  // unchanged. The text "Untitled %d" with the value "1" gives "Untitled 1".
  const qsizetype at = result.indexOf(placeholder);
  return at < 0 ? result : result.replace(at, placeholder.size(), value);
}

} // namespace

TRecoveryMessage::TRecoveryMessage(std::shared_ptr<IRecoveryInformation> recoveryInformation,
                                   std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IErrorHandler> errorHandler,
                                   std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<ICommandFactory> commandFactory,
                                   std::shared_ptr<IDocuments> documents)
    : FRecoveryInformation(std::move(recoveryInformation)), FDialogs(std::move(dialogs)),
      FErrorHandler(std::move(errorHandler)), FLocalization(std::move(localization)),
      FCommandFactory(std::move(commandFactory)), FDocuments(std::move(documents)) {}

bool TRecoveryMessage::Show() {
  bool offered = false;
  try {
    // The flag is set only when Offer returns, so a failure part-way is reported and answered with
    // false.
    offered = Offer();
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
  return offered;
}

bool TRecoveryMessage::Offer() {
  const QStringList files = FRecoveryInformation->Get();
  if (files.isEmpty())
    return false;
  const int answer = FDialogs->MessageBox(
      FLocalization->TranslateText(QStringLiteral(
          "Velmira was unexpectedly quit. There are recovery information of all previous opened documents available. "
          "Do you want to restore them?")),
      TOVTMsgDlgType::Warning, TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No},
      TPreferencesEntry::WarningRecovery);
  // A question the user switched off answers 0, which agrees.
  if (answer == ModalResult::No)
    return true;
  FCommandFactory->Execute(false, [this, files] {
    const TCommandOptions options{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous};
    for (const QString& file : files) {
      // Synchronous execution is asked for because the loop below walks the documents that these
      // commands open.
      FCommandFactory->Execute(CommandNameToString(TCommandName::OpenDocument),
                               std::make_shared<TOpenDocumentCommandParameter>(file, false), options);
    }
    int32_t number = 1;
    // The walk covers the whole list of documents. One without data is skipped before the number
    // advances, so the numbering has no gap: with untranslated texts the first two that have data
    // become "Untitled 1 Recovered" and "Untitled 2 Recovered".
    for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll()) {
      TDocumentData* data = document->Data();
      if (!data)
        continue;
      const QString untitled = FillPlaceholder(FLocalization->TranslateText(QStringLiteral("Untitled %d")),
                                               QStringLiteral("%d"), QString::number(number++));
      data->SetFileName(FillPlaceholder(FLocalization->TranslateText(QStringLiteral("%s Recovered")),
                                        QStringLiteral("%s"), untitled));
      // Marked as modified, because the content under its new name has not been saved yet.
      data->SetModified(true);
      FDocuments->Update(document->ID());
    }
  });
  const auto count = qsizetype(FDocuments->GetAll().size());
  if (count > 0) {
    FDialogs->MessageBox(
        FillPlaceholder(FLocalization->TranslateText(
                            QStringLiteral("%d documents were successfully restored from the last recovery information")),
                        QStringLiteral("%d"), QString::number(count)),
        TOVTMsgDlgType::Information, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
  }
  return true;
}

void RegisterRecoveryMessageTypes() {
  TTypesRegistry::Add<IStartupWelcomeMessage, TRecoveryMessage>(QStringLiteral("TRecoveryMessage"));
}
