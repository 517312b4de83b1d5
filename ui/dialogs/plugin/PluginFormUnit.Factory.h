#pragma once
// Makes the controls of plug-in dialogs for the dialog manager, one form at a time.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.ImageList.h"

#include <memory>

class IColorDialog;
class IFileDialogsHelper;

class TPluginFormFactory : public IPluginFormFactory {
public:
  // The program's colour and file dialogs and its preferences, resolved from the program's
  // container when none are given; without the dialogs a colour panel's click does nothing and a
  // file dialog's Show fails; without the preferences the previews' checkerboard keeps its
  // default colours.
  TPluginFormFactory() = default;
  TPluginFormFactory(std::shared_ptr<IColorDialog> colorDialog, std::shared_ptr<IFileDialogsHelper> fileDialogs);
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
  std::shared_ptr<IPluginAngleEdit> CreateAngleEdit() override;
  std::shared_ptr<IPluginColorPanel> CreateColorPanel() override;
  std::shared_ptr<IPluginOpenDialog> CreateOpenDialog() override;
  std::shared_ptr<IPluginSaveDialog> CreateSaveDialog() override;
  std::shared_ptr<IPluginImage> CreateImage() override;
  std::shared_ptr<IPluginListView> CreateListView() override;
  std::shared_ptr<IPluginCombobox> CreateCombobox() override;
  std::shared_ptr<IPluginPreviewPanel> CreatePreviewPanel() override;
  std::shared_ptr<IPluginBevel> CreateBevel() override;
  std::shared_ptr<IPluginPanel> CreatePanel() override;
  std::shared_ptr<IPluginRadioGroup> CreateRadioGroup() override;
  std::shared_ptr<IPluginSpeedButton> CreateSpeedButton() override;
  std::shared_ptr<IPluginLabel> CreateLabel() override;
  std::shared_ptr<IPluginEdit> CreateEdit() override;
  std::shared_ptr<IPluginMemo> CreateMemo() override;
  bool IsDarkStyle() override;

private:
  std::shared_ptr<IColorDialog> ColorDialog();
  std::shared_ptr<IFileDialogsHelper> FileDialogs();
  std::shared_ptr<IPreferences> Preferences();

  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IFileDialogsHelper> FFileDialogs;
  std::shared_ptr<IPreferences> FPreferences;
  // The pictures of the dialog's controls, emptied for every new form.
  std::shared_ptr<TPluginImageList> FPictures = std::make_shared<TPluginImageList>();
};

// Registers the factory as the program's IPluginFormFactory (a singleton).
void RegisterPluginFormTypes();
