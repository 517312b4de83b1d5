/*
 * Creates the form and the controls of a plug-in dialog. Many creators only construct their
 * control; those for the colour panel, the file dialogs and the preview first fetch a program
 * service through ProgramService, and list views share one picture list. Order matters: CreateForm
 * empties that list, so it comes before the list views of its dialog. The factory is registered as
 * a singleton, so the services it has found and the list object last from one dialog to the next.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.AngleEdit.h"
#include "ui/dialogs/plugin/PluginFormUnit.Button.h"
#include "ui/dialogs/plugin/PluginFormUnit.ColorPanel.h"
#include "ui/dialogs/plugin/PluginFormUnit.FileDialog.h"
#include "ui/dialogs/plugin/PluginFormUnit.Image.h"
#include "ui/dialogs/plugin/PluginFormUnit.ImageList.h"
#include "ui/dialogs/plugin/PluginFormUnit.ListView.h"
#include "ui/dialogs/plugin/PluginFormUnit.CheckControl.h"
#include "ui/dialogs/plugin/PluginFormUnit.Combobox.h"
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"
#include "ui/dialogs/plugin/PluginFormUnit.PopupMenu.h"
#include "ui/dialogs/plugin/PluginFormUnit.PreviewPanel.h"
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
  // Current() is read on the main thread, where the form's window is made and released.
  TMainThread::Synchronize([&] { exists = TPluginFormWindow::Current() != nullptr; });
  if (exists) {
    TLog<TPluginFormFactory>::Warning("There already exists a form instance");
    return nullptr;
  }
  // Cleared only after the check above, so a refused call leaves the pictures of the open dialog
  // alone.
  TMainThread::Synchronize([&] { FPictures->Clear(); });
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

// Either argument may be null; the service is then looked up at first use. The preferences have no
// argument and come from the container alone.
TPluginFormFactory::TPluginFormFactory(std::shared_ptr<IColorDialog> colorDialog,
                                       std::shared_ptr<IFileDialogsHelper> fileDialogs)
    : FColorDialog(std::move(colorDialog)), FFileDialogs(std::move(fileDialogs)) {}

namespace {

// Returns the service in given, filling it from the container on the first success. A failed
// lookup is not remembered: given stays null and the next call tries again, so a factory used
// before the container is built can find the service later. A service passed to the constructor is
// never replaced, as the lookup runs only for null.
template <class TService>
std::shared_ptr<TService> ProgramService(std::shared_ptr<TService>& given) {
  if (!given) {
    TContainer& container = GlobalContainer();
    // A container that is not yet built, already released or without the service is not asked to
    // resolve it, and the caller gets null.
    if (container.IsBuilt() && !container.IsReleased() && container.HasService<TService>())
      given = container.Resolve<TService>();
  }
  return given;
}

}  // namespace

std::shared_ptr<IColorDialog> TPluginFormFactory::ColorDialog() { return ProgramService(FColorDialog); }

std::shared_ptr<IFileDialogsHelper> TPluginFormFactory::FileDialogs() { return ProgramService(FFileDialogs); }

std::shared_ptr<IPreferences> TPluginFormFactory::Preferences() { return ProgramService(FPreferences); }

std::shared_ptr<IPluginAngleEdit> TPluginFormFactory::CreateAngleEdit() { return std::make_shared<TPluginAngleEdit>(); }

// The panel takes the dialog as found now; one made while the lookup gives null has none, and its
// click does nothing.
std::shared_ptr<IPluginColorPanel> TPluginFormFactory::CreateColorPanel() {
  return std::make_shared<TPluginColorPanel>(ColorDialog());
}

std::shared_ptr<IPluginOpenDialog> TPluginFormFactory::CreateOpenDialog() {
  return std::make_shared<TPluginOpenDialog>(FileDialogs());
}

std::shared_ptr<IPluginSaveDialog> TPluginFormFactory::CreateSaveDialog() {
  return std::make_shared<TPluginSaveDialog>(FileDialogs());
}

std::shared_ptr<IPluginImage> TPluginFormFactory::CreateImage() { return std::make_shared<TPluginImage>(); }

// Each list view from this factory gets the same list, so pictures are shared within the dialog.
std::shared_ptr<IPluginListView> TPluginFormFactory::CreateListView() {
  return std::make_shared<TPluginListView>(FPictures);
}

std::shared_ptr<IPluginCombobox> TPluginFormFactory::CreateCombobox() { return std::make_shared<TPluginCombobox>(); }

std::shared_ptr<IPluginPreviewPanel> TPluginFormFactory::CreatePreviewPanel() {
  return std::make_shared<TPluginPreviewPanel>(Preferences());
}

std::shared_ptr<IPluginBevel> TPluginFormFactory::CreateBevel() { return std::make_shared<TPluginBevel>(); }
std::shared_ptr<IPluginPanel> TPluginFormFactory::CreatePanel() { return std::make_shared<TPluginPanel>(); }
std::shared_ptr<IPluginRadioGroup> TPluginFormFactory::CreateRadioGroup() { return std::make_shared<TPluginRadioGroup>(); }
std::shared_ptr<IPluginSpeedButton> TPluginFormFactory::CreateSpeedButton() {
  return std::make_shared<TPluginSpeedButton>();
}
std::shared_ptr<IPluginLabel> TPluginFormFactory::CreateLabel() { return std::make_shared<TPluginLabel>(); }
std::shared_ptr<IPluginEdit> TPluginFormFactory::CreateEdit() { return std::make_shared<TPluginEdit>(); }
std::shared_ptr<IPluginMemo> TPluginFormFactory::CreateMemo() { return std::make_shared<TPluginMemo>(); }

// Reads the style anew at each call, on the main thread; nothing is cached here.
bool TPluginFormFactory::IsDarkStyle() {
  bool dark = false;
  TMainThread::Synchronize([&] { dark = GetStyleType() == TOVTFMXStyleType::Dark; });
  return dark;
}

void RegisterPluginFormTypes() { TTypesRegistry::Add<IPluginFormFactory, TPluginFormFactory>().AsSingleton(); }
