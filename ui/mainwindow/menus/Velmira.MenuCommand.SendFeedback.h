#pragma once
// Help > Send Feedback (also the quick-access button): the Send Feedback dialog, then the
// SendFeedback command with what it answers.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

namespace MenuCommands {

class TSendFeedbackCommand : public TMenuCommand {
public:
  TSendFeedbackCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<ILocalization> localization);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

} // namespace MenuCommands

void RegisterSendFeedbackMenuCommand();
