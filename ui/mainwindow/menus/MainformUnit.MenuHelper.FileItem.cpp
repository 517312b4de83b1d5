/*
 * Builds the plug-in entries of the File menu, binds its fixed items to command classes and sets
 * the state of three submenus itself. Initialize looks the menus up once and keeps them; Update
 * then works from those pointers, the menu status and the recent file list. Import and Export are
 * enabled by whether they hold entries, so the entries have to be built before an Update can
 * enable them.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "core/Core.TypesRegistry.h"

#include <QMenu>

// The status comes before the plug-in helper here, the other way round from the Edit section; the
// Inject list in the class has the same order.
TMenuHelperFileItem::TMenuHelperFileItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                         std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                         std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuStatus(std::move(menuStatus)),
      FMenuHelperPlugin(std::move(menuHelperPlugin)), FMostRecentlyUsed(std::move(mostRecentlyUsed)) {}

void TMenuHelperFileItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  // Import and Export entries hang on the action of their own submenu, while the Files entries go
  // in at a separator.
  FMenuHelperPlugin->BuildEntries(FindSubmenuItem(mainWindow, QStringLiteral("MenuImportDocument")),
                                  TPluginMenuPath::Import, {});
  FMenuHelperPlugin->BuildEntries(FindSubmenuItem(mainWindow, QStringLiteral("MenuExportDocument")),
                                  TPluginMenuPath::Export, {});
  FMenuHelperPlugin->BuildEntries(FindItem(mainWindow, QStringLiteral("MenuSeparator5")), TPluginMenuPath::Files,
                                  {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty});
  // Menu item and command class, in binding order.
  static const char* const Bindings[][2] = {
      {"MenuNewDocument", "TNewDocumentCommand"},
      {"MenuOpenDocument", "TOpenDocumentCommand"},
      {"MenuOpenEvents", "TOpenEventsCommand"},
      {"MenuCloneDocument", "TCloneDocumentCommand"},
      {"MenuCloseDocument", "TCloseDocumentCommand"},
      {"MenuSaveDocument", "TSaveDocumentCommand"},
      {"MenuSaveDocumentAs", "TSaveDocumentAsCommand"},
      {"MenuSaveDocumentIterative", "TSaveDocumentIterativeCommand"},
      {"MenuSaveEvents", "TSaveEventsCommand"},
      {"MenuFileInformation", "TFileInformationCommand"},
      {"MenuExit", "TCloseAppCommand"},
      {"MenuPrintSetup", "TPrintSetupCommand"},
      {"MenuPrint", "TPrintCommand"},
      {"MenuPrintWithPreview", "TPrintWithPreviewCommand"},
  };
  for (const auto& [item, command] : Bindings)
    AddCommand(QString::fromLatin1(command), FindItem(mainWindow, QString::fromLatin1(item)));
  // Kept as menus and not as actions, since Update asks Import and Export for isEmpty() as well as
  // for their action.
  FOpenRecent = mainWindow->findChild<QMenu*>(QStringLiteral("MenuOpenRecent"));
  FImport = mainWindow->findChild<QMenu*>(QStringLiteral("MenuImportDocument"));
  FExport = mainWindow->findChild<QMenu*>(QStringLiteral("MenuExportDocument"));
}

void TMenuHelperFileItem::Update() {
  TMenuHelperItem::Update();
  const bool unlocked = FMenuStatus->IsUnlocked();
  // The list is counted and not the submenu, which also holds Clear Recent and so has an item even
  // when there are no files.
  if (FOpenRecent)
    FOpenRecent->menuAction()->setEnabled(unlocked && FMostRecentlyUsed->Count() > 0);
  // The plug-ins' entries fill these; an empty one offers nothing.
  if (FImport)
    FImport->menuAction()->setEnabled(unlocked && !FImport->isEmpty());
  // QMenu::isEmpty() looks at visible actions only, so a submenu whose entries are all hidden is
  // disabled too.
  if (FExport)
    FExport->menuAction()->setEnabled(unlocked && FMenuStatus->HasDocument() && !FExport->isEmpty() &&
                                      !FMenuStatus->IsProtected());
  const bool document = FMenuStatus->HasDocument();
  // Importing does not depend on an open document, so true stands where the next two calls pass
  // the document state.
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Import, !unlocked, true, {});
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Export, !unlocked, document, {});
  FMenuHelperPlugin->UpdateEntries(TPluginMenuPath::Files, !unlocked, document, {});
}

void RegisterMenuHelperFileItemTypes() {
  // Registers the section alone and none of the command classes named in the table.
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperFileItem>(QStringLiteral("TMenuHelperFileItem")).AsSingleton();
}
