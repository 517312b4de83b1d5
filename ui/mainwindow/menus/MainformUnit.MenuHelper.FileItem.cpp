#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "core/Core.TypesRegistry.h"

#include <QMenu>

TMenuHelperFileItem::TMenuHelperFileItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                         std::shared_ptr<IMenuCommandStatus> menuStatus,
                                         std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuStatus(std::move(menuStatus)),
      FMostRecentlyUsed(std::move(mostRecentlyUsed)) {}

void TMenuHelperFileItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  // Menu item and command class, in menu order.
  static const char* const Bindings[][2] = {
      {"MenuNewDocument", "TNewDocumentCommand"},     {"MenuOpenDocument", "TOpenDocumentCommand"},
      {"MenuCloseDocument", "TCloseDocumentCommand"}, {"MenuSaveDocument", "TSaveDocumentCommand"},
      {"MenuSaveDocumentAs", "TSaveDocumentAsCommand"}, {"MenuSaveDocumentIterative", "TSaveDocumentIterativeCommand"},
      {"MenuExit", "TCloseAppCommand"},
  };
  for (const auto& [item, command] : Bindings)
    AddCommand(QString::fromLatin1(command), FindItem(mainWindow, QString::fromLatin1(item)));
  FOpenRecent = mainWindow->findChild<QMenu*>(QStringLiteral("MenuOpenRecent"));
}

void TMenuHelperFileItem::Update() {
  TMenuHelperItem::Update();
  if (FOpenRecent)
    FOpenRecent->menuAction()->setEnabled(FMenuStatus->IsUnlocked() && FMostRecentlyUsed->Count() > 0);
}

void RegisterMenuHelperFileItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperFileItem>(QStringLiteral("TMenuHelperFileItem")).AsSingleton();
}
