#include "commands/Velmira.Command.ShowSystemInformation.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"

TShowSystemInformationCommand::TShowSystemInformationCommand(
    std::shared_ptr<ISystemInformationForm> systemInformationForm, std::shared_ptr<IKeyboardState> keyboardState)
    : FSystemInformationForm(std::move(systemInformationForm)), FKeyboardState(std::move(keyboardState)) {}

TCanExecuteResult TShowSystemInformationCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                            const TCommandParameterPtr&) {
  return TCanExecuteResult::Ok;
}

bool TShowSystemInformationCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  bool control = false;
  TMainThread::Synchronize([this, &control] { control = FKeyboardState->IsControlDown(); });
  if (control) throw EVelmiraError("Test Exception");
  TMainThread::Synchronize([this] { FSystemInformationForm->Show(); });
  return true;
}

void TShowSystemInformationCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowSystemInformationCommand() {
  RegisterCommand<TShowSystemInformationCommand>(TCommandName::ShowSystemInformation);
}
