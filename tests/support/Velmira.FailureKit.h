#pragma once
// Fakes of the services the failure path reads: one tool whose name and use a test sets, a
// command factory that only answers what it executes and a disk with a set free space.

#include "app/environment/Velmira.DiskSpace.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <memory>
#include <vector>

class TOneTool : public ITool {
public:
  TToolName FName = TToolName::Brush;
  bool FInUse = false;
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return FInUse; }
  TToolOptions GetOptions() const override { return {}; }
};

// A registry whose one tool is always active.
class TOneToolRegistry : public ITools {
public:
  std::shared_ptr<TOneTool> Tool = std::make_shared<TOneTool>();
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName) override {}
  std::shared_ptr<ITool> GetActive() const override { return Tool; }
  std::shared_ptr<ITool> GetTool(TToolName) const override { return Tool; }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {Tool}; }
};

// Runs nothing; answers Executing as what it executes.
class TExecutingFactory : public ICommandFactory {
public:
  QStringList Executing;
  QStringList GetExecuting() const override { return Executing; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {}
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString&, TCommandParameters, TCommandOptions,
                         TCommandResult) override {}
  bool ExecuteAction(bool, TCommandAction, TCommandOptions) override { return false; }
};

class TFixedDiskSpace : public IDiskSpace {
public:
  int64_t Free = int64_t(1) << 40;
  int64_t AvailableBytes(const QString&) override { return Free; }
};
