/*
 * Connects the document menu with its commands and keeps its state current. Initialize looks up
 * the menu items by object name, has the plug-in entries built, binds the commands and keeps the
 * items that need more than a command. Update then reads the shared menu status and sets the
 * enabled state and check marks of those kept items. An item that was not found stays null and is
 * skipped, so Initialize has to run before Update has an effect on them.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.DocumentItem.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CropDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode16Bits.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentMode8Bits.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentDialog.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DocumentSizeDialog.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentHorizontal.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorDocumentVertical.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument180.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument270.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RotateDocument90.h"

#include <QAction>

TMenuHelperDocumentItem::TMenuHelperDocumentItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                                 std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                                 std::shared_ptr<IMenuCommandStatus> menuStatus)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)) {}

void TMenuHelperDocumentItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  // Plug-in entries go to two places, at this separator and in the adjustments submenu. Update
  // refreshes the same two paths, so a new path has to be added in both methods.
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator23")), TPluginMenuPath::Document,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  FAdjustments = FindSubmenuItem(mainWindow, QStringLiteral("MenuDocumentAdjustments"));
  FMenuHelperPlugin->BuildEntries(FAdjustments, TPluginMenuPath::Adjustments, {});
  // Pairs the object name of a menu item with the name of its command. Both are plain strings that
  // the compiler cannot check, so renaming either side means changing it here too. The
  // counter-clockwise quarter turn is bound to the 270 degree command, as the rotation commands
  // count clockwise.
  AddCommands(mainWindow, {
                              {"MenuDocumentMode8Bits", "TDocumentMode8BitsCommand"},
                              {"MenuDocumentMode16Bits", "TDocumentMode16BitsCommand"},
                              {"MenuDocumentDuplicate", "TDuplicateDocumentCommand"},
                              {"MenuDocumentFill", "TFillDocumentCommand"},
                              {"MenuDocumentImpasto", "TImpastoPropertiesCommand"},
                              {"MenuDocumentCanvasSize", "TCanvasSizeCommand"},
                              {"MenuDocumentSize", "TDocumentSizeCommand"},
                              {"MenuDocumentDeskew", "TDeskewCommand"},
                              {"MenuDocumentRotate180", "TRotateDocument180Command"},
                              {"MenuDocumentRotate90CW", "TRotateDocument90Command"},
                              {"MenuDocumentRotate90CCW", "TRotateDocument270Command"},
                              {"MenuDocumentRotateArbitrary", "TRotateDocumentFreeCommand"},
                              {"MenuDocumentRotateHorizontal", "TMirrorDocumentHorizontalCommand"},
                              {"MenuDocumentRotateVertical", "TMirrorDocumentVerticalCommand"},
                              {"MenuDocumentCrop", "TCropDocumentCommand"},
                          });
  FMode = FindSubmenuItem(mainWindow, QStringLiteral("MenuDocumentMode"));
  FRotate = FindSubmenuItem(mainWindow, QStringLiteral("MenuDocumentRotate"));
  FMode8Bits = FindItem(mainWindow, QStringLiteral("MenuDocumentMode8Bits"));
  FMode16Bits = FindItem(mainWindow, QStringLiteral("MenuDocumentMode16Bits"));
  // Only a checkable action displays a check mark, so without this the marks set in Update would
  // not be seen.
  for (QAction* item : {FMode8Bits.data(), FMode16Bits.data()}) {
    if (item)
      item->setCheckable(true);
  }
}

void TMenuHelperDocumentItem::Update() {
  TMenuHelperItem::Update();
  IMenuCommandStatus& s = *FMenuStatus;
  // While the program is locked this is false even with a document, so the submenus below are
  // disabled in both cases.
  const bool open = s.IsUnlocked() && s.HasDocument();
  if (FMode)
    FMode->setEnabled(open);
  if (FAdjustments)
    FAdjustments->setEnabled(s.IsUnlocked() && s.IsLayerPixel() && s.IsLayerVisible() && !s.IsLayerEmpty());
  if (FRotate)
    FRotate->setEnabled(open);
  for (TPluginMenuPath path : {TPluginMenuPath::Adjustments, TPluginMenuPath::Document})
    FMenuHelperPlugin->UpdateEntries(path, !open, s.HasDocument(), {TPluginMenuUpdateOption::ColorFormatPixel});
  // DocumentData() is read only when a document is open and unlocked; otherwise None matches
  // neither item and clears both marks.
  const TZTKColorMode mode = open ? s.DocumentData()->Mode() : TZTKColorMode::None;
  if (FMode8Bits)
    FMode8Bits->setChecked(mode == TZTKColorMode::RGB8);
  if (FMode16Bits)
    FMode16Bits->setChecked(mode == TZTKColorMode::RGB16);
}

void RegisterMenuHelperDocumentItemTypes() {
  // A singleton, because the instance holds the menu items found by Initialize; a second instance
  // would run Update with none of them.
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperDocumentItem>(QStringLiteral("TMenuHelperDocumentItem")).AsSingleton();
  RegisterDocumentMode8BitsMenuCommand();
  RegisterDocumentMode16BitsMenuCommand();
  RegisterRotateDocument180MenuCommand();
  RegisterRotateDocument90MenuCommand();
  RegisterDocumentSizeDialogMenuCommands();
  RegisterDocumentDialogMenuCommands();
  RegisterRotateDocument270MenuCommand();
  RegisterMirrorDocumentHorizontalMenuCommand();
  RegisterMirrorDocumentVerticalMenuCommand();
  RegisterCropDocumentMenuCommand();
}
