/*
 * Runs named commands, dialogs and plain actions, each bracketed by a TExecution.
 * ExecuteParameters and ExecuteDialog resolve the command and pass it to ExecuteInternal, which
 * calls ExecuteInternalSync directly or in a task of FTasks; ExecuteAction runs its callable in
 * the same two ways, without the check, publish and record steps. BeginExecution comes before the
 * work, on the calling thread, and its TExecution travels with the task, so that EndExecution
 * undoes the same steps with the same options. CanExecute and Execute stay on the running thread,
 * while Update, publishing and the document refresh go through TMainThread::Synchronize.
 */
#include "commands/Velmira.CommandFactory.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"

namespace {

const QString AnonymousActionName = QStringLiteral("AnonymousAction");

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

// One begun execution. It ends exactly once: explicitly, or, when an exception leaves the
// scope that owns it, with the progress hidden, so block counts always return to zero.
class TCommandFactory::TExecution {
public:
  TExecution(TCommandFactory& owner, uint64_t id, TCommandOptions options, int32_t outlineOff)
      : FOwner(owner), FID(id), FOptions(options), FOutlineOff(outlineOff) {}
  ~TExecution() { End(true); }
  // A copy would carry its own FEnded and end the same ID a second time, unblocking once too
  // often.
  TExecution(const TExecution&) = delete;
  TExecution& operator=(const TExecution&) = delete;

  void End(bool hideProgress) {
    if (FEnded)
      return;
    // Set before the call, so that a later End, from the destructor or from the task in
    // ExecuteInternal, returns early and leaves the block count alone.
    FEnded = true;
    FOwner.EndExecution(FID, FOptions, hideProgress, FOutlineOff);
  }
  // Set by the code that runs the work and passed to End as hideProgress: a failed run hides the
  // progress, a good one leaves it as it is.
  bool ErrorFlag = false;

private:
  TCommandFactory& FOwner;
  uint64_t FID;
  TCommandOptions FOptions;
  // The document whose selection outline the execution switched off, or NoDocumentID.
  int32_t FOutlineOff;
  bool FEnded = false;
};

TCommandFactory::TCommandFactory(TContainer& container, std::shared_ptr<IErrorHandler> errorHandler,
                                 std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization,
                                 std::shared_ptr<IDocuments> documents, std::shared_ptr<IUserInteraction> userInteraction,
                                 std::shared_ptr<IMessenger> messenger, std::shared_ptr<IProgress> progress)
    : FContainer(container), FErrorHandler(std::move(errorHandler)), FDialogs(std::move(dialogs)),
      FLocalization(std::move(localization)), FDocuments(std::move(documents)),
      FUserInteraction(std::move(userInteraction)), FMessenger(std::move(messenger)), FProgress(std::move(progress)) {}

TCommandFactory::~TCommandFactory() = default;

// Copies the names under the lock, oldest execution first. A name appears twice while two
// executions use it, as when a dialog's command begins inside the dialog's own execution.
QStringList TCommandFactory::GetExecuting() const {
  std::lock_guard lock(FExecutingLock);
  QStringList names;
  for (const TExecutingEntry& entry : FExecuting)
    names.append(entry.second);
  return names;
}

// With no default case, a compiler that checks enum switches can report a value added without a
// text. At run time such a value falls through to the empty string, for which ShowCanExecuteError
// shows no box.
QString TCommandFactory::CanExecuteMessage(TCanExecuteResult result) {
  switch (result) {
  case TCanExecuteResult::Ok:
    return {};
  case TCanExecuteResult::OutOfMemory:
    return QStringLiteral("Could not complete your request because there is not enough memory available.");
  case TCanExecuteResult::SizeNotSupported:
    return QStringLiteral("Could not complete your request because the document size is not supported.");
  case TCanExecuteResult::InvalidParameter:
    return QStringLiteral("Could not complete your request because one or more parameters are not valid.");
  case TCanExecuteResult::FileNotSupported:
    return QStringLiteral("Could not complete your request because the file format is not supported.");
  case TCanExecuteResult::NotSupported:
    return QStringLiteral("Could not complete your request because the command is not supported.");
  }
  return {};
}

std::shared_ptr<IDocument> TCommandFactory::ActiveDocument() { return FDocuments->GetActive(); }

// IDs count up from 1. If the same name starts twice, the entries are 1 and 2, and ending the
// first removes 1 and leaves 2 listed.
uint64_t TCommandFactory::PushExecuting(const QString& name) {
  std::lock_guard lock(FExecutingLock);
  const uint64_t id = FNextExecutionID++;
  FExecuting.emplace_back(id, name);
  return id;
}

void TCommandFactory::RemoveExecuting(uint64_t id) {
  std::lock_guard lock(FExecutingLock);
  FExecuting.remove_if([id](const TExecutingEntry& entry) { return entry.first == id; });
}

// Switches the outline off on the active document, which need not be the one the command works on.
std::unique_ptr<TCommandFactory::TExecution> TCommandFactory::BeginExecution(const QString& name, TCommandOptions options) {
  const uint64_t id = PushExecuting(name);
  std::shared_ptr<IDocument> active = FDocuments->GetActive();
  // Built before Select and Block, so that an exception from either still takes the name off the
  // list, through the destructor.
  auto execution = std::make_unique<TExecution>(*this, id, options, DocumentID(active));
  TLog<TCommandFactory>::Info("BeginExecution (Document: %d)", DocumentID(active));
  if (active)
    active->Select(TDocumentSelectOption::Disable);
  if (!options.Contains(TCommandOption::DoNotBlockUserInteraction)) {
    FUserInteraction->Block({TInteraction::Application});
  }
  return execution;
}

// May run from the destructor of TExecution, where an escaping exception would end the program, so
// failures of the services are logged and go no further.
void TCommandFactory::EndExecution(uint64_t id, TCommandOptions options, bool hideProgress, int32_t outlineOff) {
  // Every step runs even when one before it fails: the block count and the list must come back.
  std::shared_ptr<IDocument> active;
  try {
    active = FDocuments->GetActive();
    TLog<TCommandFactory>::Info("EndExecution (Document: %d, Hide Progress: %s)", DocumentID(active),
                                BoolText(hideProgress));
    if (hideProgress)
      FProgress->Hide();
  } catch (...) {
    TLog<TCommandFactory>::Warning("Failed to end the execution");
  }
  // If GetActive failed above, active is null here: interaction is still unblocked, but no outline
  // is touched. When a command starts with document 3 active and leaves 4 active, outlineOff is 3,
  // the IDs differ and no outline comes on.
  try {
    if (!options.Contains(TCommandOption::DoNotBlockUserInteraction))
      FUserInteraction->Unblock({TInteraction::Application});
    // Only the outline switched off at the start comes on again: a document that became
    // active meanwhile (one the command opened or switched to) had its state set when its
    // frame was activated, and the one the command left was reset when its frame went.
    if (active && active->ID() == outlineOff)
      active->Select(TDocumentSelectOption::Enable);
  } catch (...) {
    TLog<TCommandFactory>::Warning("Failed to end the execution");
  }
  RemoveExecuting(id);
}

// True means go on. It is asked before BeginExecution, since the execution's own block would
// otherwise count against it.
bool TCommandFactory::CheckBlocked(TCommandOptions options) {
  if (options.Contains(TCommandOption::IgnoreBlockedUserInteraction))
    return true;
  if (FUserInteraction->IsBlocked(TInteraction::Application)) {
    TLog<TCommandFactory>::Error("Application is already blocked");
    return false;
  }
  return true;
}

std::shared_ptr<ICommand> TCommandFactory::ResolveCommand(const QString& name) {
  return FContainer.Resolve<ICommand>(name);
}

void TCommandFactory::ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name,
                                        TCommandParameters parameters, TCommandOptions options, TCommandResult result) {
  TLog<TCommandFactory>::Info("Executing (%s) [2]", name);
  bool ran = false;
  try {
    if (CheckBlocked(options)) {
      if (std::shared_ptr<ICommand> command = ResolveCommand(name)) {
        // Set before parameters is moved from. While ran is false the list still has its full
        // size, which the loop at the end needs: three parameters and a blocked application give
        // three calls of result(false).
        ran = true;
        ExecuteInternal(std::move(document), name, std::move(command), std::move(parameters), options, result);
      }
    }
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
  // Callers wait for an answer per parameter, also when nothing ran.
  if (!ran && result) {
    for (std::size_t i = 0; i < parameters.size(); ++i)
      result(false);
  }
}

// The dialog's execution encloses the command's: BeginExecution runs here and again in
// ExecuteInternal, with the same name and options, and each execution is ended on its own.
void TCommandFactory::ExecuteDialog(std::shared_ptr<IDocument> document, const QString& name,
                                    const TCommandDialogClass& dialog, TCommandOptions options) {
  TLog<TCommandFactory>::Info("Executing (%s) [1]", name);
  try {
    // Made before BeginExecution, so that an exception from it leaves nothing begun. A null form
    // counts as cancelled.
    std::unique_ptr<ICommandDialogForm> form = dialog();
    std::unique_ptr<TExecution> execution = BeginExecution(name, options);
    if (form && form->ShowModal() == ICommandDialogForm::ModalResultOk) {
      TCommandParameterPtr parameter;
      // A form that is no ICommandDialog leaves the parameter null. The list still has one entry,
      // so the command is checked once with a null parameter.
      if (auto* commandDialog = dynamic_cast<ICommandDialog*>(form.get()))
        parameter = commandDialog->GetParameter();
      if (std::shared_ptr<ICommand> command = ResolveCommand(name))
        ExecuteInternal(std::move(document), name, std::move(command), TCommandParameters{std::move(parameter)}, options, {});
    }
    form.reset();
    // False because the command may still be running in a task, and its own execution decides
    // about the progress.
    execution->End(false);
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

// True says that the action ran or was queued, not that it succeeded: an exception in it is
// reported inside run and still gives true. False means that the application was blocked or the
// execution could not be started.
bool TCommandFactory::ExecuteAction(bool async, TCommandAction action, TCommandOptions options) {
  TLog<TCommandFactory>::Info("Executing [3]");
  if (!CheckBlocked(options))
    return false;
  auto run = [this, action = std::move(action)](TExecution& execution) {
    try {
      action();
    } catch (...) {
      execution.ErrorFlag = true;
      FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
    }
    execution.End(execution.ErrorFlag);
  };
  try {
    // Held by a shared_ptr because the pool's std::function needs copyable captures, which a
    // unique_ptr is not.
    std::shared_ptr<TExecution> execution = BeginExecution(AnonymousActionName, options);
    if (!async) {
      run(*execution);
      return true;
    }
    FTasks.Start([execution, run = std::move(run)] { run(*execution); });
    return true;
  } catch (...) {
    FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
    return false;
  }
}

// Begins on the calling thread, so the name is listed and the blocking is in force before this
// returns, even if the task has not started. The task must not use name, which is only a
// reference; the running list has its own copy.
void TCommandFactory::ExecuteInternal(std::shared_ptr<IDocument> document, const QString& name,
                                      std::shared_ptr<ICommand> command, TCommandParameters parameters,
                                      TCommandOptions options, TCommandResult result) {
  std::shared_ptr<TExecution> execution = BeginExecution(name, options);
  if (options.Contains(TCommandOption::ExecuteSynchronous)) {
    ExecuteInternalSync(*execution, std::move(document), *command, parameters, options, result);
    return;
  }
  FTasks.Start([this, execution, document = std::move(document), command = std::move(command),
                parameters = std::move(parameters), options, result = std::move(result)]() mutable {
    try {
      ExecuteInternalSync(*execution, std::move(document), *command, parameters, options, result);
    } catch (...) {
      // Only AResult can get here; the execution still ends, with the progress hidden.
      FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
    }
    // Has no effect after a normal run, which ExecuteInternalSync has already ended with its own
    // flag; it counts when an exception skipped that End.
    execution->End(true);
    // The command is released on this thread, once its execution has ended.
    command.reset();
  });
}

// Works through the parameters in order on the current thread; a refused or failed one does not
// stop the next. With three parameters of which the second throws in Execute and the others
// succeed, result gets true, false, true, and ErrorFlag stays set, so the progress is hidden at
// the end.
void TCommandFactory::ExecuteInternalSync(TExecution& execution, std::shared_ptr<IDocument> document, ICommand& command,
                                          TCommandParameters& parameters, TCommandOptions options,
                                          const TCommandResult& result) {
  for (TCommandParameterPtr& parameter : parameters) {
    bool success = false;
    bool release = true;
    try {
      // Asked anew for each parameter, since the run before it may have changed the document.
      const TCanExecuteResult canExecute = command.CanExecute(document, parameter);
      if (canExecute == TCanExecuteResult::Ok) {
        // Whatever the command changes in its document, its history entry included, goes out
        // once it succeeded; a failure or a False drops it.
        TDocumentChangesScope changes(document, FMessenger);
        success = command.Execute(document, parameter);
        if (success) {
          // The captured references rely on Synchronize returning only after the lambda has run.
          // Update takes document by reference and may replace it, so the refresh, the event
          // record and the following parameters use whatever it left there.
          TMainThread::Synchronize([&] {
            command.Update(document);
            changes.Publish();
            if (document)
              FDocuments->Update(document->ID());
          });
          release = !AddEventsItem(document, parameter);
        }
      } else if (!options.Contains(TCommandOption::Silent)) {
        // Silent drops only this refusal box; exceptions are reported either way.
        ShowCanExecuteError(canExecute);
      }
    } catch (...) {
      execution.ErrorFlag = true;
      FErrorHandler->ShowError(TErrorCode::ExecuteCommandInternal);
      FailbackUpdate(document);
    }
    // The factory's reference goes; the caller's (DoNotReleaseParameter) or the event list's stays.
    if (release)
      parameter.reset();
    // Called on the thread that runs the loop, which is a pool thread for a queued run.
    if (result)
      result(success);
  }
  parameters.clear();
  execution.End(execution.ErrorFlag);
}

// True means that the document's event list now shares the parameter. One that is not a
// TEventsItem, or is null, fails the cast and is not recorded.
bool TCommandFactory::AddEventsItem(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  if (!document)
    return false;
  TDocumentData* data = document->Data();
  auto item = std::dynamic_pointer_cast<TEventsItem>(parameter);
  if (!data || !item)
    return false;
  data->Events().Add(std::move(item));
  return true;
}

void TCommandFactory::ShowCanExecuteError(TCanExecuteResult result) {
  const QString message = CanExecuteMessage(result);
  if (message.isEmpty())
    return;
  FDialogs->MessageBox(FLocalization->TranslateText(message), TMsgDlgType::Error, {TMsgDlgBtn::OK});
}

// Brings the user interface back in line after an exception. It keeps its own failures in, because
// it runs inside the catch handler of ExecuteInternalSync, where another exception would skip the
// parameter's result call and the rest of the list.
void TCommandFactory::FailbackUpdate(const std::shared_ptr<IDocument>& document) {
  TLog<TCommandFactory>::Warning("FailbackUpdate (Document: %d)", DocumentID(document));
  try {
    TMainThread::Synchronize([&] {
      FMessenger->SendMessage(this, std::make_unique<TDocumentsRefreshMessage>(DocumentID(document)));
      if (document) {
        document->Select(TDocumentSelectOption::Enable);
        FDocuments->Update(document->ID());
      }
    });
  } catch (...) {
    TLog<TCommandFactory>::Warning("Failed to update user interface");
  }
}

void RegisterCommandFactory() {
  TTypesRegistry::Add(typeid(ICommandFactory), typeid(TCommandFactory), {}, [](TContainer& container) {
    // Converted to the interface before the type is lost in shared_ptr<void>, so that the stored
    // address is the one of ICommandFactory.
    std::shared_ptr<ICommandFactory> factory = std::make_shared<TCommandFactory>(
        container, container.Resolve<IErrorHandler>(), container.Resolve<IDialogs>(),
        container.Resolve<ILocalization>(), container.Resolve<IDocuments>(), container.Resolve<IUserInteraction>(),
        container.Resolve<IMessenger>(), container.Resolve<IProgress>());
    return std::shared_ptr<void>(factory);
  }).AsSingleton();
}
