/*
 * Ties a command to one menu item, whose click leads through Execute to DoExecute.
 */
#include "commands/Velmira.MenuCommand.h"

TMenuCommand::TMenuCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory)
    : FMenuStatus(std::move(menuStatus)), FCommandFactory(std::move(commandFactory)) {}

void TMenuCommand::Attach(IMenuItem* menuItem) {
  // The first item stays; a later or null one is ignored.
  if (FMenuItem || !menuItem)
    return;
  FMenuItem = menuItem;
  // The handler captures this, so the command must outlive the item's clicks.
  FMenuItem->SetOnClick([this] { Execute(); });
  FMenuItem->SetShortCutMode(TShortCutMode::Dynamic);
}

void TMenuCommand::Execute() {
  FMenuStatus->Update();
  if (IsVisible() && IsEnabled())
    DoExecute();
}

void TMenuCommand::Update() {
  if (!FMenuItem)
    return;
  FMenuItem->SetVisible(IsVisible());
  FMenuItem->SetEnabled(IsEnabled());
}

bool TMenuCommand::IsVisible() { return true; }
