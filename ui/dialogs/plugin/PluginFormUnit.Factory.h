#pragma once
// Makes the controls of plug-in dialogs for the dialog manager, one form at a time.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <vector>

class TPluginFormFactory : public IPluginFormFactory {
public:
  // The preferences give the previews' checkerboard.
  using Inject = TInject<TAll<IPreferences>>;
  explicit TPluginFormFactory(std::vector<std::shared_ptr<IPreferences>> preferences = {});
  // Null while a form exists, after the warning "{TPluginFormFactory} There already exists a
  // form instance".
  std::shared_ptr<IPluginForm> CreateForm() override;
  std::shared_ptr<IPluginPopupMenu> CreatePopupMenu() override;
  std::shared_ptr<IPluginButton> CreateButton() override;
  std::shared_ptr<IPluginCheckbox> CreateCheckbox() override;
  std::shared_ptr<IPluginRadioButton> CreateRadioButton() override;
  std::shared_ptr<IPluginTrackbar> CreateTrackbar() override;
  std::shared_ptr<IPluginTrackbarEdit> CreateTrackbarEdit() override;
  std::shared_ptr<IPluginSpinEdit> CreateSpinEdit() override;
  std::shared_ptr<IPluginCombobox> CreateCombobox() override;
  std::shared_ptr<IPluginPreviewPanel> CreatePreviewPanel() override;
  bool IsDarkStyle() override;

private:
  std::shared_ptr<IPreferences> FPreferences;
};

// Registers the factory as the program's IPluginFormFactory (a singleton).
void RegisterPluginFormTypes();
