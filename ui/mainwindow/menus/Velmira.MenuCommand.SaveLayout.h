#pragma once
// Window > Arrange Palettes > Save Layout...: keeps the palettes' present arrangement in the
// layout library under a name the user gives, made safe as a file name.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

#include <optional>

namespace MenuCommands {

class TSaveLayoutCommand : public TMenuCommand {
public:
  // The longest name kept, in UTF-8 bytes.
  static constexpr int MaxNameBytes = 200;

  using Inject = TInject<IMenuCommandStatus, ICommandFactory, ILocalization, IDialogs, IPalettesLayoutLibrary, IPalettes>;
  TSaveLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs,
                     std::shared_ptr<IPalettesLayoutLibrary> library, std::shared_ptr<IPalettes> palettes);

  // The name as a file name: characters no file name may hold become "_"; none for a name
  // that is empty, "." or "..", or longer than MaxNameBytes.
  static std::optional<QString> LayoutName(const QString& name);

protected:
  bool IsEnabled() override { return FMenuStatus->IsUnlocked(); }
  void DoExecute() override;

private:
  void Save();

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IPalettesLayoutLibrary> FLibrary;
  std::shared_ptr<IPalettes> FPalettes;
};

} // namespace MenuCommands

void RegisterSaveLayoutMenuCommand();
