/*
 * Binds the items of the Layer menu to their command classes, adds the plug-ins' layer entries and
 * registers the layer commands listed at the end. Update lets the base class refresh the bound
 * items and then handles what depends on the active layer: two submenus, the plug-in entries and
 * two items whose text changes. The order matters for the Transform submenu, which copies the
 * state of the Free Transform item. All layer facts come from the shared menu status, read anew at
 * each Update; the section stores none of them.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.LayerItem.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerForward.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.BringLayerToFront.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ConvertLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DuplicateLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ExtendLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.FlattenLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerProperties.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LockGroupedLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeLayerDown.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MergeVisibleLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorLayerHorizontal.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.MirrorLayerVertical.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewGroupLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.NewPixelLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RasterizeLayer.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RemoveLayerImpasto.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerBackward.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerTransform.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SendLayerToBack.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.UngroupLayers.h"

#include <QAction>

TMenuHelperLayerItem::TMenuHelperLayerItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                           std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                           std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ILocalization> localization)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)), FLocalization(std::move(localization)) {}

void TMenuHelperLayerItem::Initialize(QObject* mainWindow) {
  // Without a window the kept pointers stay null, and Update then skips the submenus and the
  // changing captions.
  if (!mainWindow)
    return;
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator25")), TPluginMenuPath::Layer,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  // Each row is an item's object name and the class of its command. The two do not always use the
  // same word: the Flip items run Mirror commands, Expand runs Extend, Clear Impasto runs Remove
  // and "LayerNewFromBackground" runs Convert. Look for both names when changing a row. The three
  // "LayerNew" items also lack the "Menu" prefix that the others have.
  AddCommands(mainWindow, {
                              {"LayerNewPixel", "TNewPixelLayerCommand"},
                              {"LayerNewFromBackground", "TConvertLayerCommand"},
                              {"LayerNewGroup", "TNewGroupLayerCommand"},
                              {"MenuLayerDuplicate", "TDuplicateLayerCommand"},
                              {"MenuLayerDelete", "TDeleteLayerCommand"},
                              {"MenuLayerProperties", "TLayerPropertiesCommand"},
                              {"MenuLayerClearImpasto", "TRemoveLayerImpastoCommand"},
                              {"MenuLayerExpand", "TExtendLayerCommand"},
                              {"MenuLayerRasterize", "TRasterizeLayerCommand"},
                              {"MenuLayerSendToBack", "TSendLayerToBackCommand"},
                              {"MenuLayerBringToFront", "TBringLayerToFrontCommand"},
                              {"MenuLayerSendBackward", "TSendLayerBackwardCommand"},
                              {"MenuLayerBringForward", "TBringLayerForwardCommand"},
                              {"MenuLayerUngroupAll", "TUngroupLayersCommand"},
                              {"MenuLayerLockAllInGroup", "TLockGroupedLayerCommand"},
                              {"MenuLayerMergeDown", "TMergeLayerDownCommand"},
                              {"MenuLayerMergeVisible", "TMergeVisibleLayerCommand"},
                              {"MenuLayerFlatten", "TFlattenLayerCommand"},
                              {"MenuLayerSeamCarve", "TSeamCarveLayerCommand"},
                              {"MenuLayerFreeTransform", "TFreeLayerTransformCommand"},
                              {"MenuLayerTransformScale", "TScaleLayerTransformCommand"},
                              {"MenuLayerTransformRotate", "TRotateLayerTransformCommand"},
                              {"MenuLayerTransformSkew", "TSkewLayerTransformCommand"},
                              {"MenuLayerFlipHorizontal", "TMirrorLayerHorizontalCommand"},
                              {"MenuLayerFlipVertical", "TMirrorLayerVerticalCommand"},
                          });
  // New and Transform are submenus and have no row in the table, so their state has to be set in
  // Update.
  FNew = FindSubmenuItem(mainWindow, QStringLiteral("MenuLayerNew"));
  FTransform = FindSubmenuItem(mainWindow, QStringLiteral("MenuLayerTransform"));
  // These three are bound to commands above and are kept as well, because Update reads the state
  // of the first and rewrites the text of the other two.
  FFreeTransform = FindItem(mainWindow, QStringLiteral("MenuLayerFreeTransform"));
  FFromBackground = FindItem(mainWindow, QStringLiteral("LayerNewFromBackground"));
  FMergeDown = FindItem(mainWindow, QStringLiteral("MenuLayerMergeDown"));
}

QString TMenuHelperLayerItem::Translate(const char* text) const {
  // The translation source is asked from the status at each call and not stored, so a caption is
  // always looked up with the current one.
  return FLocalization->Translate(QString::fromLatin1(text), FMenuStatus->TranslateSource());
}

void TMenuHelperLayerItem::Update() {
  // Has to come first: it refreshes the bound items, and Free Transform is read below. In the
  // other order the Transform submenu would show the state from the Update before.
  TMenuHelperItem::Update();
  IMenuCommandStatus& s = *FMenuStatus;
  // New needs only an open document, not a layer: the active layer's kind or visibility plays no
  // part.
  if (FNew)
    FNew->setEnabled(s.IsUnlocked() && s.HasDocument());
  // The single transforms are offered exactly when Free Transform is, so its conditions are not
  // repeated here. If that item was not found, the submenu is disabled.
  if (FTransform)
    FTransform->setEnabled(FFreeTransform && FFreeTransform->isEnabled());
  // The first flag says that the entries are blocked, so it is the three tests negated as a whole:
  // with a document open and the menus unlocked, a hidden layer alone makes it true. Whether there
  // is a layer goes in separately.
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Layer, !(s.IsUnlocked() && s.HasDocument() && s.IsLayerVisible()),
                                   s.HasLayer(),
                                   {TPluginMenuUpdateOption::ColorFormatPixel, TPluginMenuUpdateOption::ColorFormatText});
  // One item serves both directions with the same command. A pixel layer that is not the
  // background reads "Background from Layer"; the background itself, and any layer that is not a
  // pixel layer, reads "Layer from Background...".
  if (FFromBackground)
    FFromBackground->setText(s.IsLayerPixel() && !s.IsLayerBackground() ? Translate("Background from Layer")
                                                                        : Translate("Layer from Background..."));
  // The command stays the same for a group; only the caption tells the user that the group itself
  // will be merged.
  if (FMergeDown)
    FMergeDown->setText(s.IsLayerGroup() ? Translate("Merge Layer Group") : Translate("Merge Down"));
}

// A new item needs a row in Initialize, and its command class has to be registered under the name
// used in that row. The section is a singleton, so the pointers found by Initialize are there for
// each later Update.
void RegisterMenuHelperLayerItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperLayerItem>(QStringLiteral("TMenuHelperLayerItem")).AsSingleton();
  RegisterNewPixelLayerMenuCommand();
  RegisterConvertLayerMenuCommand();
  RegisterNewGroupLayerMenuCommand();
  RegisterDuplicateLayerMenuCommand();
  RegisterDeleteLayerMenuCommand();
  RegisterLayerPropertiesMenuCommand();
  RegisterRemoveLayerImpastoMenuCommand();
  RegisterExtendLayerMenuCommand();
  RegisterRasterizeLayerMenuCommand();
  RegisterSendLayerToBackMenuCommand();
  RegisterBringLayerToFrontMenuCommand();
  RegisterSendLayerBackwardMenuCommand();
  RegisterBringLayerForwardMenuCommand();
  RegisterUngroupLayersMenuCommand();
  RegisterLockGroupedLayerMenuCommand();
  RegisterMergeLayerDownMenuCommand();
  RegisterMergeVisibleLayerMenuCommand();
  RegisterFlattenLayerMenuCommand();
  RegisterMirrorLayerHorizontalMenuCommand();
  RegisterMirrorLayerVerticalMenuCommand();
  // The transforms share one header and one call, while the table binds free transform, scale,
  // rotate and skew as separate classes.
  RegisterLayerTransformMenuCommands();
}
