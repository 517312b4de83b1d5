/*
 * Sends a user's message to the report service whose address is set in the preferences. CanExecute
 * requires some text and a usable address. Execute shows progress and turns exceptions into a
 * logged failure, while Send builds the message, reads the address again and uploads. No document
 * is involved, so that argument is ignored throughout.
 */
#include "commands/Velmira.Command.SendFeedback.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.Logging.h"
#include "core/Core.WebAddressPolicy.h"

#include <QSysInfo>

#include <exception>

// Send adds each message as a comment under this one fixed id.
const QString TSendFeedbackCommand::FeedbackReportID = QStringLiteral("generic");

// Whatever is not Feedback is named Problem, so a new reason would also be sent as Problem until
// it gets a case here.
QString SendFeedbackReasonName(TSendFeedbackReason reason) {
  return reason == TSendFeedbackReason::Feedback ? QStringLiteral("Feedback") : QStringLiteral("Problem");
}

// Gives an empty string for a value that is not text, a blank one and a scheme that is not
// allowed, so callers need to test for empty alone. Strict parsing keeps Qt from repairing a
// malformed address before the scheme is checked.
QString ReportServiceAddress(const IPreferences& preferences) {
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::ReportServiceAddress);
  const QString address = value.IsText() ? value.AsText().trimmed() : QString();
  return IsAllowedWebScheme(QUrl(address, QUrl::StrictMode)) ? address : QString();
}

const char* const NoReportAddressHint = "No report address is set in the preferences";

TSendFeedbackCommand::TSendFeedbackCommand(std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<IProgress> progress,
                                           std::shared_ptr<IProductInfo> productInfo,
                                           std::shared_ptr<IPreferences> preferences,
                                           std::shared_ptr<IErrorReportUploaderFactory> uploaders)
    : FLocalization(std::move(localization)), FProgress(std::move(progress)), FProductInfo(std::move(productInfo)),
      FPreferences(std::move(preferences)), FUploaders(std::move(uploaders)) {}

// Three labelled lines, an empty line and then the trimmed text. The line ends are the same on
// every platform, so the layout does not depend on where the message was written.
QString TSendFeedbackCommand::Message(TSendFeedbackReason reason, const QString& version, const QString& os,
                                      const QString& content) {
  const QString lineEnd = QStringLiteral("\r\n");
  return QStringLiteral("Reason: ") + SendFeedbackReasonName(reason) + lineEnd + QStringLiteral("Version: ") + version +
         lineEnd + QStringLiteral("OS: ") + os + lineEnd + lineEnd + content.trimmed();
}

TCanExecuteResult TSendFeedbackCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                   const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TSendFeedbackCommandParameter>(parameter);
  // Trimmed as in Message, so text made of spaces or line breaks counts as empty.
  if (values == nullptr || values->Content.trimmed().isEmpty())
    return TCanExecuteResult::InvalidParameter;
  // NotSupported and not InvalidParameter: the preferences lack an address, while the message
  // itself is fine.
  if (ReportServiceAddress(*FPreferences).isEmpty())
    return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TSendFeedbackCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TSendFeedbackCommandParameter>(parameter);
  if (values == nullptr)
    return false;
  // Created outside the try block, so it lasts until the method returns, also when sending throws.
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  try {
    return Send(*values);
  } catch (const std::exception& error) {
    TLog<TSendFeedbackCommand>::Error("Failed to send feedback: %s", QString::fromUtf8(error.what()));
    return false;
  }
}

bool TSendFeedbackCommand::Send(const TSendFeedbackCommandParameter& parameter) {
  const QString message =
      Message(parameter.Reason, FProductInfo->Version(), QSysInfo::prettyProductName(), parameter.Content);
  const QString address = ReportServiceAddress(*FPreferences);
  // Tested again because the preference is read anew here and may have changed since CanExecute.
  if (address.isEmpty())
    return false;
  const std::unique_ptr<IErrorReportUploader> uploader = FUploaders->Create(address);
  // A factory that gives no uploader counts as a failed send; the null test has to stand before
  // the call.
  return uploader != nullptr && uploader->AddComment(FeedbackReportID, message);
}

void TSendFeedbackCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSendFeedbackCommand() { RegisterCommand<TSendFeedbackCommand>(TCommandName::SendFeedback); }
