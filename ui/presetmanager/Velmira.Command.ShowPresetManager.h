#pragma once
// The command ShowPresetManager: opens the preset manager and returns when it has closed. It
// takes no parameter.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerForm.h"

class TShowPresetManagerCommand : public ICommand {
public:
  using Inject = TInject<IPresetManagerForm>;
  explicit TShowPresetManagerCommand(std::shared_ptr<IPresetManagerForm> form);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document,
                               const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IPresetManagerForm> FPresetManagerForm;
};

// Registers the command as ICommand under "ShowPresetManager".
void RegisterShowPresetManagerCommand();
