#pragma once
// A command factory for the playback tests until the command subsystem runs recordings: it
// keeps every command asked for, with its parameter and options, and runs a test's action for
// it on the calling thread.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <mutex>

class TStandInEventsCommandFactory : public ICommandFactory {
public:
  struct TExecution {
    QString Name;
    TCommandParameterPtr Parameter;
    TCommandOptions Options;
  };

  std::vector<TExecution> Executions() const {
    std::lock_guard lock(FLock);
    return FExecutions;
  }

  // Runs for every execution, on the thread that asked.
  std::function<void(const TExecution&)> OnExecute;

  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult result) override {
    for (TCommandParameterPtr& parameter : parameters) {
      const TExecution execution{name, parameter, options};
      {
        std::lock_guard lock(FLock);
        FExecutions.push_back(execution);
      }
      if (OnExecute)
        OnExecute(execution);
      if (result)
        result(true);
    }
  }
  bool ExecuteAction(bool, TCommandAction action, TCommandOptions) override {
    action();
    return true;
  }

private:
  mutable std::mutex FLock;
  std::vector<TExecution> FExecutions;
};
