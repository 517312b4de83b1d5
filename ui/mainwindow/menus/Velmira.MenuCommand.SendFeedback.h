#pragma once
// Help > Send Feedback (also the quick-access button): the Send Feedback dialog, then the
// SendFeedback command with what it answers. Offered only while a report address is set.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

namespace MenuCommands {

class TSendFeedbackCommand : public TMenuCommand {
public:
  TSendFeedbackCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                       std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
};

} // namespace MenuCommands

void RegisterSendFeedbackMenuCommand();
