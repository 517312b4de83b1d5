#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/plugin/PluginFormUnit.Button.h"
#include "ui/dialogs/plugin/PluginFormUnit.CheckControl.h"
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"
#include "ui/dialogs/plugin/PluginFormUnit.PopupMenu.h"
#include "ui/dialogs/plugin/PluginFormUnit.SpinEdit.h"
#include "ui/dialogs/plugin/PluginFormUnit.Trackbar.h"
#include "ui/dialogs/plugin/PluginFormUnit.Bevel.h"
#include "ui/dialogs/plugin/PluginFormUnit.Edit.h"
#include "ui/dialogs/plugin/PluginFormUnit.Labl.h"
#include "ui/dialogs/plugin/PluginFormUnit.Memo.h"
#include "ui/dialogs/plugin/PluginFormUnit.RadioGroup.h"
#include "ui/dialogs/plugin/PluginFormUnit.SpeedButton.h"

std::shared_ptr<IPluginForm> TPluginFormFactory::CreateForm() {
  bool exists = false;
  TMainThread::Synchronize([&] { exists = TPluginFormWindow::Current() != nullptr; });
  if (exists) {
    TLog<TPluginFormFactory>::Warning("There already exists a form instance");
    return nullptr;
  }
  return std::make_shared<TPluginForm>();
}

std::shared_ptr<IPluginPopupMenu> TPluginFormFactory::CreatePopupMenu() { return std::make_shared<TPluginPopupMenu>(); }

std::shared_ptr<IPluginButton> TPluginFormFactory::CreateButton() { return std::make_shared<TPluginButton>(); }

std::shared_ptr<IPluginCheckbox> TPluginFormFactory::CreateCheckbox() { return std::make_shared<TPluginCheckbox>(); }

std::shared_ptr<IPluginRadioButton> TPluginFormFactory::CreateRadioButton() {
  return std::make_shared<TPluginRadioButton>();
}

std::shared_ptr<IPluginTrackbar> TPluginFormFactory::CreateTrackbar() { return std::make_shared<TPluginTrackbar>(); }

std::shared_ptr<IPluginTrackbarEdit> TPluginFormFactory::CreateTrackbarEdit() {
  return std::make_shared<TPluginTrackbarEdit>();
}

std::shared_ptr<IPluginSpinEdit> TPluginFormFactory::CreateSpinEdit() { return std::make_shared<TPluginSpinEdit>(); }

std::shared_ptr<IPluginBevel> TPluginFormFactory::CreateBevel() { return std::make_shared<TPluginBevel>(); }
std::shared_ptr<IPluginPanel> TPluginFormFactory::CreatePanel() { return std::make_shared<TPluginPanel>(); }
std::shared_ptr<IPluginRadioGroup> TPluginFormFactory::CreateRadioGroup() { return std::make_shared<TPluginRadioGroup>(); }
std::shared_ptr<IPluginSpeedButton> TPluginFormFactory::CreateSpeedButton() {
  return std::make_shared<TPluginSpeedButton>();
}
std::shared_ptr<IPluginLabel> TPluginFormFactory::CreateLabel() { return std::make_shared<TPluginLabel>(); }
std::shared_ptr<IPluginEdit> TPluginFormFactory::CreateEdit() { return std::make_shared<TPluginEdit>(); }
std::shared_ptr<IPluginMemo> TPluginFormFactory::CreateMemo() { return std::make_shared<TPluginMemo>(); }

bool TPluginFormFactory::IsDarkStyle() {
  bool dark = false;
  TMainThread::Synchronize([&] { dark = GetStyleType() == TOVTFMXStyleType::Dark; });
  return dark;
}

void RegisterPluginFormTypes() { TTypesRegistry::Add<IPluginFormFactory, TPluginFormFactory>().AsSingleton(); }
