/*
 * Sets up and refreshes the Select menu. Initialize has the shared plug-in helper insert the
 * selection plug-ins and ties the fixed items to named menu commands; Update later sets the state
 * of the plug-in entries from the menu status. Initialize must come first, because the refresh by
 * path finds only entries already built.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.SelectItem.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Deselect.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectAll.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectGrow.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SelectInverse.h"

TMenuHelperSelectItem::TMenuHelperSelectItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                             std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                             std::shared_ptr<IMenuCommandStatus> menuStatus)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)) {}

void TMenuHelperSelectItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  // The plug-in entries follow this item directly. If no filter is registered for the Select path,
  // HideEmpty hides the item itself.
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator26")), TPluginMenuPath::Select,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  AddCommands(mainWindow, {
                              {"MenuSelectAll", "TSelectAllCommand"},
                              {"MenuSelectDeselect", "TDeselectCommand"},
                              {"MenuSelectInverse", "TSelectInverseCommand"},
                              {"MenuSelectFeather", "TSelectFeatherCommand"},
                              {"MenuSelectModify", "TSelectModifyCommand"},
                              {"MenuSelectGrow", "TSelectGrowCommand"},
                              {"MenuSelectFreeTransform", "TFreeSelectionTransformCommand"},
                              {"MenuSelectLoadSelection", "TLoadSelectionCommand"},
                              {"MenuSelectSaveSelection", "TSaveSelectionCommand"},
                          });
}

void TMenuHelperSelectItem::Update() {
  TMenuHelperItem::Update();
  IMenuCommandStatus& s = *FMenuStatus;
  // Without a document the entries count as blocked, even when the interface is unlocked, and are
  // disabled before any layer test. Unlocked with a document gives blocked false and default true.
  // Both format options are passed, so pixel and text layers qualify if the plug-in supports their
  // colour format, while an active layer of another style disables the entry.
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Select, !(s.IsUnlocked() && s.HasDocument()), s.HasDocument(),
                                   {TPluginMenuUpdateOption::ColorFormatPixel, TPluginMenuUpdateOption::ColorFormatText});
}

void RegisterMenuHelperSelectItemTypes() {
  // The section is registered by name under the common interface, which lets other sections be
  // registered under it as well.
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperSelectItem>(QStringLiteral("TMenuHelperSelectItem")).AsSingleton();
  RegisterSelectAllMenuCommand();
  RegisterDeselectMenuCommand();
  RegisterSelectInverseMenuCommand();
  RegisterSelectGrowMenuCommand();
}
