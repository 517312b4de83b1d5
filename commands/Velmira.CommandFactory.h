#pragma once
// The one service through which menus, shortcuts, palettes, dialogs, tools and event playback
// run commands: it resolves a command by name, runs it for each parameter (check and change on
// a worker or in the calling thread, then the command's own main-thread step), publishes what
// each successful run changed in its document, records the parameters, reports refusals and
// failures, and brackets every execution with the blocking of user interaction and a list of
// the names of the running executions.

#include "commands/Velmira.CommandTasks.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

class TCommandFactory : public ICommandFactory {
public:
  TCommandFactory(TContainer& container, std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IDialogs> dialogs,
                  std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                  std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IMessenger> messenger,
                  std::shared_ptr<IProgress> progress);
  // Waits for the executions still running on its threads.
  ~TCommandFactory() override;

  QStringList GetExecuting() const override;

  // The message shown for a refusal; empty for Ok.
  static QString CanExecuteMessage(TCanExecuteResult result);

protected:
  std::shared_ptr<IDocument> ActiveDocument() override;
  void ExecuteDialog(std::shared_ptr<IDocument> document, const QString& name, const TCommandDialogClass& dialog,
                     TCommandOptions options) override;
  void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult result) override;
  bool ExecuteAction(bool async, TCommandAction action, TCommandOptions options) override;

private:
  class TExecution;
  using TExecutingEntry = std::pair<uint64_t, QString>;

  uint64_t PushExecuting(const QString& name);
  void RemoveExecuting(uint64_t id);
  std::unique_ptr<TExecution> BeginExecution(const QString& name, TCommandOptions options);
  void EndExecution(uint64_t id, TCommandOptions options, bool hideProgress, int32_t outlineOff);
  bool CheckBlocked(TCommandOptions options);
  std::shared_ptr<ICommand> ResolveCommand(const QString& name);
  void ExecuteInternal(std::shared_ptr<IDocument> document, const QString& name, std::shared_ptr<ICommand> command,
                       TCommandParameters parameters, TCommandOptions options, TCommandResult result);
  void ExecuteInternalSync(TExecution& execution, std::shared_ptr<IDocument> document, ICommand& command,
                           TCommandParameters& parameters, TCommandOptions options, const TCommandResult& result);
  bool AddEventsItem(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter);
  void ShowCanExecuteError(TCanExecuteResult result);
  void FailbackUpdate(const std::shared_ptr<IDocument>& document);

  TContainer& FContainer;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IProgress> FProgress;

  // Executions run on several threads at once (playback beside the user interface), so the
  // list is locked, and each execution removes its own entry rather than the newest one.
  mutable std::mutex FExecutingLock;
  std::list<TExecutingEntry> FExecuting;
  uint64_t FNextExecutionID = 1;

  // Last member: its destructor waits for the running tasks while the services still exist.
  TCommandTaskPool FTasks;
};

// Registers the command factory as the ICommandFactory singleton.
void RegisterCommandFactory();
