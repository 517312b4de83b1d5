#pragma once
// Edit > Presets > Import Presets...: asks for a preset file and imports it, offered while the
// menus are unlocked.

#include "commands/Velmira.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"

namespace MenuCommands {

class TImportPresetsCommand : public TMenuCommand {
public:
  TImportPresetsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                        std::shared_ptr<IPresetManagerImportExportHelper> importExportHelper);

protected:
  bool IsEnabled() override;
  void DoExecute() override;

private:
  std::shared_ptr<IPresetManagerImportExportHelper> FImportExportHelper;
};

} // namespace MenuCommands

void RegisterImportPresetsMenuCommand();
