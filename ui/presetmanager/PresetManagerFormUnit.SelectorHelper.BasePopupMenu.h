#pragma once
// The menu behind a preset picker's Menu button: the management of the active preset of one
// kind (capture, edit, save, rename, delete, as a custom-palette command, export), the view
// style of the picker's drop-down, import, and the preset manager. Every item but the style
// items and the preset manager runs as a synchronous action of the command factory. Items are
// made once; their states are set anew each time the menu is about to show. Main thread only.

#include "commands/Velmira.Command.EditPreset.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "ui/controls/OVT.FMX.MenuItem.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PresetView.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>

// What the menus work with. CustomPaletteHelper may be missing: the as-command items are then
// disabled. PresetManagerRegistered tells whether the ShowPresetManager command exists.
struct TPresetMenuServices {
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IToolsHelper> ToolsHelper;
  std::shared_ptr<IPresetManagerImportExportHelper> ImportExportHelper;
  std::shared_ptr<ICommandFactory> CommandFactory;
  std::shared_ptr<IPresets> Presets;
  std::shared_ptr<IPresetManagerCapturedHelper> CapturedHelper;
  std::shared_ptr<IPresetManagerPaperHelper> PaperHelper;
  std::shared_ptr<IPresetManagerImagestampHelper> ImagestampHelper;
  std::shared_ptr<IPresetManagerGradientHelper> GradientHelper;
  std::shared_ptr<IPresetManagerCustomShapeHelper> CustomShapeHelper;
  std::shared_ptr<IPresetManagerBrushesHelper> BrushHelper;
  std::shared_ptr<IManageCustomPalettesHelper> CustomPaletteHelper;
  bool PresetManagerRegistered = false;
};

class TPresetManagerBasePopupMenu : public TOVTPopupMenu {
  Q_OBJECT

public:
  TPresetManagerBasePopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

  // The picker the menu acts for; its drop-down closes before an item runs.
  void SetPopupComponent(QWidget* component) { FPopupComponent = component; }
  QWidget* PopupComponent() const { return FPopupComponent; }
  // Shows the menu at the screen point, the picker's open drop-down closed first.
  void PopupAt(const QPoint& globalPos);
  // The item made under that name; null for none.
  TOVTMenuItem* Item(const QString& name) const;
  // Enables every item of the menu itself, lets the kind set the states, then disables them all
  // while a tool is in use or painting. Runs each time the menu is about to show.
  void MenuPopup();

protected:
  // Builds the items of the kind; each subclass calls it once from its constructor.
  virtual void CreateItems() = 0;
  virtual void UpdateItems() = 0;

  TOVTMenuItem* NewMenuItem(const QString& name, const QString& caption, std::function<void()> onClick);
  TOVTMenuItem* NewSeparator(const QString& name);
  // An item whose submenu holds the items, moved there in their order.
  TOVTMenuItem* NewSubMenu(const QString& name, const QString& caption, const std::vector<TOVTMenuItem*>& items);
  void SetEnabled(const QString& name, bool enabled);
  void SetChecked(const QString& name, bool checked);

  void CloseOwnerDropDown();
  // Runs the procedure synchronously in the command factory, refused while user interaction is
  // blocked; the factory reports what it raises.
  void Execute(std::function<void()> proc);
  void ImportClick();
  void ManagerClick();
  void EditPreset(TEditPresetPreset preset);
  void ExportClick(TPresetsExporterPreset preset, const QUuid& id);
  void AsCommandClick(TCustomPaletteAction action);
  // List or Thumbnail of a preset combo box: sets the box's style and remembers the box's
  // resulting style for the kind.
  void StyleClick(TPresetManagerSelector selector, TOVTPresetViewStyle style);
  // The List and Thumbnail items checked from the remembered style of the kind.
  void UpdateStyleItems(TPresetManagerSelector selector, const QString& listItem, const QString& iconItem);
  // Items enabled by what exists: the as-command item and the preset manager.
  void UpdateServiceItems(const QString& asCommandItem, const QString& managerItem);

  IPresetManagerSelectorHelper& FSelectorHelper;
  TPresetMenuServices FServices;

private:
  std::map<QString, TOVTMenuItem*> FItems;
  QPointer<QWidget> FPopupComponent;
};
