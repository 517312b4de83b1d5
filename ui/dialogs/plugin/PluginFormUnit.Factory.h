#pragma once
// Makes the controls of plug-in dialogs for the dialog manager, one form at a time.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

class TPluginFormFactory : public IPluginFormFactory {
public:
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
  std::shared_ptr<IPluginBevel> CreateBevel() override;
  std::shared_ptr<IPluginPanel> CreatePanel() override;
  std::shared_ptr<IPluginRadioGroup> CreateRadioGroup() override;
  std::shared_ptr<IPluginSpeedButton> CreateSpeedButton() override;
  std::shared_ptr<IPluginLabel> CreateLabel() override;
  std::shared_ptr<IPluginEdit> CreateEdit() override;
  std::shared_ptr<IPluginMemo> CreateMemo() override;
  bool IsDarkStyle() override;
};

// Registers the factory as the program's IPluginFormFactory (a singleton).
void RegisterPluginFormTypes();
