#pragma once
// A menu-command factory for tests: knows every name and records what it was asked to run.

#include "core/contracts/Velmira.Interfaces.MenuCommand.h"

#include <QStringList>

#include <memory>

class TRecordingMenuCommands : public IMenuCommandFactory {
public:
  bool Has(const QString&) override { return true; }
  std::shared_ptr<IMenuCommand> Get(const QString&) override { return nullptr; }
  void Execute(const QString& name) override { Executed.append(name); }
  QStringList Executed;
};
