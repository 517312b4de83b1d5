/*
 * Fills the View menu and keeps its captions and check marks in step with the program's state.
 * Initialize places the plug-ins' entries, binds the menu's actions to their commands and keeps
 * guarded pointers to the six actions whose look depends on state. Update then runs on those
 * pointers: it refreshes the bound commands first, then the plug-in entries, and last derives
 * captions and checks from the menu status, the document's grid and the preferences. Initialize
 * has to come before Update, since until then the pointers are null and their items are skipped.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.ViewItem.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ActualPixels.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ClearGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.FitOnScreen.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PrintSize.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGrid.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideImpasto.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHidePerspectiveGrid.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleLockGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleSnapToBounds.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomIn.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomOut.h"

#include <QAction>

TMenuHelperViewItem::TMenuHelperViewItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                         std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                         std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IPreferences> preferences)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)), FLocalization(std::move(localization)), FPreferences(std::move(preferences)) {}

// Looks everything up by object name. An action that isn't found leaves a null pointer, which
// SetCaption and Update pass over.
void TMenuHelperViewItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator36")), TPluginMenuPath::View,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  if (QAction* separator = FindItem(mainWindow, QStringLiteral("MenuSeparator34")))
    separator->setVisible(true);
  // The order of the pairs is also the order in which the base class refreshes the commands. An
  // item whose command the factory doesn't return is disabled.
  AddCommands(mainWindow, {
                              {"MenuViewZoomIn", "TZoomInCommand"},
                              {"MenuViewZoomOut", "TZoomOutCommand"},
                              {"MenuViewFitOnScreen", "TFitOnScreenCommand"},
                              {"MenuViewActualPixels", "TActualPixelsCommand"},
                              {"MenuViewPrintSize", "TPrintSizeCommand"},
                              {"MenuViewShowHideGrid", "TShowHideGridCommand"},
                              {"MenuViewShowHidePersGrid", "TShowHidePerspectiveGridCommand"},
                              {"MenuViewShowHideGuides", "TShowHideGuidesCommand"},
                              {"MenuViewShowHideImpasto", "TShowHideImpastoCommand"},
                              {"MenuViewSnap", "TToggleSnapToBoundsCommand"},
                              {"MenuViewLockGuides", "TToggleLockGuidesCommand"},
                              {"MenuViewClearGuides", "TClearGuidesCommand"},
                              {"MenuViewNewGuide", "TNewGuideCommand"},
                          });
  FGrid = FindItem(mainWindow, QStringLiteral("MenuViewShowHideGrid"));
  FPerspectiveGrid = FindItem(mainWindow, QStringLiteral("MenuViewShowHidePersGrid"));
  FGuides = FindItem(mainWindow, QStringLiteral("MenuViewShowHideGuides"));
  FImpasto = FindItem(mainWindow, QStringLiteral("MenuViewShowHideImpasto"));
  FSnap = FindItem(mainWindow, QStringLiteral("MenuViewSnap"));
  FLockGuides = FindItem(mainWindow, QStringLiteral("MenuViewLockGuides"));
  // Qt shows a check mark only on a checkable action, so this must precede the setChecked calls in
  // Update. A click also flips a checkable action by itself; the next Update sets the mark from
  // the real state again.
  for (QAction* item : {FSnap.data(), FLockGuides.data()}) {
    if (item)
      item->setCheckable(true);
  }
}

// The caption names what a click would do, so a grid now shown gives "Hide Grid" and a hidden one
// "Show Grid". The English text is the translation key and is looked up on every call, never taken
// from the current caption. A null item is ignored.
void TMenuHelperViewItem::SetCaption(QAction* item, bool shown, const char* hide, const char* show) {
  if (item)
    item->setText(FLocalization->Translate(QString::fromLatin1(shown ? hide : show), FMenuStatus->TranslateSource()));
}

void TMenuHelperViewItem::Update() {
  TMenuHelperItem::Update();
  IMenuCommandStatus& s = *FMenuStatus;
  // The two flags follow lock and document: unlocked with a document passes false and true, locked
  // with a document true and true, and no document true and false.
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::View, !(s.IsUnlocked() && s.HasDocument()), s.HasDocument(), {});
  // Without a document, data stays null and the element set below is empty, so the grid,
  // perspective grid and guides captions fall back to "Show" and both check marks are cleared.
  const TDocumentData* data = s.HasDocument() ? s.DocumentData() : nullptr;
  const TZTKGridElements shown = data ? data->Grid().Elements() : TZTKGridElements{};
  SetCaption(FGrid, shown.Contains(TZTKGridElement::Grid), "Hide Grid", "Show Grid");
  SetCaption(FPerspectiveGrid, shown.Contains(TZTKGridElement::Perspective), "Hide Perspective Grid",
             "Show Perspective Grid");
  // Guides count as shown only if there is at least one. With the Guides element on but a count of
  // 0, the caption still reads "Show Guides".
  SetCaption(FGuides, data && data->Grid().GuidesCount() > 0 && shown.Contains(TZTKGridElement::Guides), "Hide Guides",
             "Show Guides");
  SetCaption(FImpasto, s.HasImpasto() && data->Data().Impasto().Visible(), "Hide Impasto", "Show Impasto");
  // Snapping is read from the preferences, not from the document, yet an open document is still
  // needed for the mark to appear.
  if (FSnap)
    FSnap->setChecked(data && MenuCommands::TToggleSnapToBoundsCommand::SnapToBounds(*FPreferences));
  // The guides' lock, unlike snapping, belongs to the document's grid, so the mark can change when
  // another document becomes active.
  if (FLockGuides)
    FLockGuides->setChecked(data && data->Grid().GuidesLocked());
}

// The section is registered under the IMenuHelperItem interface, through which TMenuHelper
// receives its items. The command registrations go with the class names bound in Initialize.
void RegisterMenuHelperViewItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperViewItem>(QStringLiteral("TMenuHelperViewItem")).AsSingleton();
  RegisterZoomInMenuCommand();
  RegisterZoomOutMenuCommand();
  RegisterFitOnScreenMenuCommand();
  RegisterActualPixelsMenuCommand();
  RegisterPrintSizeMenuCommand();
  RegisterShowHideGridMenuCommand();
  RegisterShowHidePerspectiveGridMenuCommand();
  RegisterShowHideGuidesMenuCommand();
  RegisterShowHideImpastoMenuCommand();
  RegisterToggleSnapToBoundsMenuCommand();
  RegisterToggleLockGuidesMenuCommand();
  RegisterClearGuidesMenuCommand();
}
