#pragma once
// Help > Send Feedback: sends the user's text, as feedback or as a problem report, to the
// maker's report service as a comment under the report ID "generic", together with the
// program's version and the operating system. The parameter is plain: nothing is recorded.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.ErrorReportUploader.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QString>

#include <cstdint>
#include <memory>

enum class TSendFeedbackReason : uint8_t { Feedback, Problem };

// "Feedback" or "Problem".
QString SendFeedbackReasonName(TSendFeedbackReason reason);

// The report service's base address the user set, trimmed; empty when none is set or it is no
// https address (Core.WebAddressPolicy), and then nothing may be sent and whatever would send
// is disabled.
QString ReportServiceAddress(const IPreferences& preferences);
// The hint of a control that would send a report while no address is set.
extern const char* const NoReportAddressHint;

class TSendFeedbackCommandParameter : public TCommandParameter {
public:
  TSendFeedbackCommandParameter(TSendFeedbackReason reason, const QString& content)
      : Reason(reason), Content(content) {}

  TSendFeedbackReason Reason;
  QString Content;
};

class TSendFeedbackCommand : public ICommand {
public:
  // The report ID that feedback is filed under.
  static const QString FeedbackReportID;

  using Inject = TInject<ILocalization, IProgress, IProductInfo, IPreferences, IErrorReportUploaderFactory>;
  TSendFeedbackCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress,
                       std::shared_ptr<IProductInfo> productInfo, std::shared_ptr<IPreferences> preferences,
                       std::shared_ptr<IErrorReportUploaderFactory> uploaders);

  // The text sent: "Reason: ", "Version: " and "OS: " lines, each ended by CR LF, one more
  // CR LF, then the content trimmed.
  static QString Message(TSendFeedbackReason reason, const QString& version, const QString& os,
                         const QString& content);

  // InvalidParameter for another parameter class and for a blank text; NotSupported while no
  // report address is set.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Whether the service accepted the text; a failure is logged by the uploader and never raised.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  bool Send(const TSendFeedbackCommandParameter& parameter);

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IProductInfo> FProductInfo;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IErrorReportUploaderFactory> FUploaders;
};

void RegisterSendFeedbackCommand();
