#include "commands/Velmira.Command.ShowAbout.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MainThread.h"

TShowAboutCommand::TShowAboutCommand(std::shared_ptr<IAboutForm> aboutForm) : FAboutForm(std::move(aboutForm)) {}

TCanExecuteResult TShowAboutCommand::CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  return TCanExecuteResult::Ok;
}

bool TShowAboutCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  TMainThread::Synchronize([this] { FAboutForm->Show(); });
  return true;
}

void TShowAboutCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowAboutCommand() { RegisterCommand<TShowAboutCommand>(TCommandName::ShowAbout); }
