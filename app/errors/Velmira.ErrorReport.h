#pragma once
// Collects a full error report for the failure being handled: system information, the stack
// of the exception, the state of the session, the last recorded events and a screenshot of the
// windows. What reads the user interface (the session's window state and the screenshot) runs
// on the main thread, waiting for it at most two seconds and leaving its part out after that,
// so that a report made on a worker thread never reads widgets off their thread nor hangs.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorReport.h"
#include "core/contracts/Velmira.Interfaces.SystemInformation.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <chrono>
#include <memory>

class TErrorReport : public IErrorReport {
public:
  static constexpr std::chrono::milliseconds MainThreadWait{2000};

  using Inject = TInject<ISystemInformation, IDocuments, ITools, IUserInteraction, ICommandFactory>;
  TErrorReport(std::shared_ptr<ISystemInformation> systemInformation, std::shared_ptr<IDocuments> documents,
               std::shared_ptr<ITools> tools, std::shared_ptr<IUserInteraction> userInteraction,
               std::shared_ptr<ICommandFactory> commandFactory);

  TErrorReportData Generate(const QString& errorMsg) override;

  // The ID of a stack: the MD5 of the upper-cased text of the first three bracketed parts
  // (a line without brackets counts whole), as 32 upper-case hexadecimal digits.
  static QString ComputeID(const QStringList& stackLines);
  // The history lines of an event list with these keys: the last four, newest first, then the
  // first when there are five or more.
  static QStringList HistoryLines(const std::vector<int32_t>& keys);
  // "%sCommand", "%sTool", "%sPreset" by the key's range, else "Unknown (%d)".
  static QString EventName(int32_t key);

private:
  void AddSystemInformation(TErrorReportData& report, const QString& errorMsg);
  void AddSession(TErrorReportData& report);
  void AddHistory(TErrorReportData& report);
  void AddStackTrace(TErrorReportData& report, const QStringList& stack);
  void AddScreenshot(TErrorReportData& report);

  std::shared_ptr<ISystemInformation> FSystemInformation;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICommandFactory> FCommandFactory;
};

void RegisterErrorReportTypes();
