#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "core/Core.TypesRegistry.h"

TMenuHelperFileItem::TMenuHelperFileItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory)
    : TMenuHelperItem(std::move(menuCommandFactory)) {}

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
}

void RegisterMenuHelperFileItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperFileItem>(QStringLiteral("TMenuHelperFileItem")).AsSingleton();
}
