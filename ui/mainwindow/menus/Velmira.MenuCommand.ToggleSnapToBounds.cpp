/*
 * Flips the program-wide snapping preference from the View menu. The item reads and writes the
 * preference itself, inside an action given to the command factory, and carries no copy of the
 * state.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleSnapToBounds.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

TToggleSnapToBoundsCommand::TToggleSnapToBoundsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                                       std::shared_ptr<ICommandFactory> commandFactory,
                                                       std::shared_ptr<IPreferences> preferences)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FPreferences(std::move(preferences)) {}

bool TToggleSnapToBoundsCommand::SnapToBounds(const IPreferences& preferences) {
  // The type is tested before the value is read, so an entry that holds no boolean counts as off,
  // and the first toggle then stores true.
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::SnapToBounds);
  return value.IsBoolean() && value.AsBoolean();
}

bool TToggleSnapToBoundsCommand::IsEnabled() { return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument(); }

void TToggleSnapToBoundsCommand::DoExecute() {
  // The old value is read inside the action, so the flip starts from the preference as it is when
  // the action runs.
  FCommandFactory->Execute(false, [this] {
    FPreferences->SetValue(TPreferencesEntry::SnapToBounds, TVariantValue(!SnapToBounds(*FPreferences)));
  });
}

} // namespace MenuCommands

void RegisterToggleSnapToBoundsMenuCommand() {
  RegisterMenuCommand<MenuCommands::TToggleSnapToBoundsCommand>("TToggleSnapToBoundsCommand");
}
