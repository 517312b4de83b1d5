#pragma once
// Help > System Information: shows the system information window. Held with Control, it raises
// a test error instead, so that the error window and the error report can be tried out.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.KeyboardState.h"
#include "core/contracts/Velmira.Interfaces.SystemInformationForm.h"

#include <memory>

class TShowSystemInformationCommand : public ICommand {
public:
  using Inject = TInject<ISystemInformationForm, IKeyboardState>;
  TShowSystemInformationCommand(std::shared_ptr<ISystemInformationForm> systemInformationForm,
                                std::shared_ptr<IKeyboardState> keyboardState);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Raises EVelmiraError "Test Exception" while Control is held; otherwise shows the window on
  // the main thread.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ISystemInformationForm> FSystemInformationForm;
  std::shared_ptr<IKeyboardState> FKeyboardState;
};

void RegisterShowSystemInformationCommand();
