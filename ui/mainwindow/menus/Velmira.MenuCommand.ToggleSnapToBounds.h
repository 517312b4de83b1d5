#pragma once
// View > Snap: switches snapping to bounds on or off for the whole program.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

namespace MenuCommands {

class TToggleSnapToBoundsCommand : public TMenuCommand {
public:
  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IPreferences>;
  TToggleSnapToBoundsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                             std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IPreferences> preferences);

  // The preference as the menu shows it: false unless it holds true.
  static bool SnapToBounds(const IPreferences& preferences);

protected:
  bool IsVisible() override { return true; }
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IPreferences> FPreferences;
};

} // namespace MenuCommands

void RegisterToggleSnapToBoundsMenuCommand();
