#pragma once
// Edit > Preset Manager...: the preset manager window, offered while the menus are unlocked and
// the command that shows it is registered.

#include "commands/Velmira.MenuCommand.h"

namespace MenuCommands {

class TPresetManagerCommand : public TMenuCommand {
public:
  // canShow: ShowPresetManager is registered.
  TPresetManagerCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                        bool canShow);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  bool FCanShow;
};

} // namespace MenuCommands

void RegisterPresetManagerMenuCommand();
