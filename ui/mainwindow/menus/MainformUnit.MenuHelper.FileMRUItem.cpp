/*
 * Turns the recent file list into numbered menu items and opens the file behind a click. Each
 * Update with a menu drops the old items and makes new ones, so an item lasts only until the next
 * rebuild. What ties an item to its file is its position in the list, captured by the click
 * handler; the click looks that position up again inside a command before it opens the file or
 * removes the name.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileMRUItem.h"

#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// Update finds its own items by this prefix, ignoring case, so no other item of the submenu may
// have a name that starts with it.
const QString ItemPrefix = QStringLiteral("MenuMRU");

} // namespace

TMenuHelperFileMRUItem::TMenuHelperFileMRUItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                               std::shared_ptr<ICommandFactory> commandFactory,
                                               std::shared_ptr<IMostRecentlyUsed> mostRecentlyUsed,
                                               std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<IDialogs> dialogs,
                                               std::shared_ptr<IFileCommandParameters> parameters)
    : TMenuHelperItem(std::move(menuCommandFactory)), FCommandFactory(std::move(commandFactory)),
      FMostRecentlyUsed(std::move(mostRecentlyUsed)), FLocalization(std::move(localization)),
      FDialogs(std::move(dialogs)), FParameters(std::move(parameters)) {}

void TMenuHelperFileMRUItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  FMenu = mainWindow->findChild<QMenu*>(Name());
  AddCommand(QStringLiteral("TClearRecentCommand"), FindItem(mainWindow, QStringLiteral("MenuClearRecent")));
  Update();
}

void TMenuHelperFileMRUItem::Update() {
  TMenuHelperItem::Update();
  if (!FMenu)
    return;
  // actions() returns a list of its own, so taking actions out of the menu does not shift the
  // indexes of this loop.
  const QList<QAction*> items = FMenu->actions();
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    QAction* item = items[i];
    if (!item->objectName().startsWith(ItemPrefix, Qt::CaseInsensitive))
      continue;
    // The item may be the one whose click led here: it leaves the menu and its name now, and
    // is freed once its click has returned.
    FMenu->removeAction(item);
    // Until it is freed the old item is still a child of the menu; without its name it cannot
    // clash with the new item called "MenuMRU1".
    item->setObjectName(QString());
    item->deleteLater();
  }
  const QStringList fileNames = FMostRecentlyUsed->GetFileNames();
  for (qsizetype i = 0; i < fileNames.size(); ++i) {
    // Tags count from 0, names and captions from 1: the first file has tag 0, the name "MenuMRU1"
    // and a caption starting with "1: ".
    const auto tag = int32_t(i);
    // A path is shown as it is: an ampersand in it marks no shortcut.
    QString shown = fileNames[i];
    shown.replace(u'&', QStringLiteral("&&"));
    auto* item = new QAction(Format("%d: %s", tag + 1, shown), FMenu);
    item->setObjectName(UniqueName(FMenu, ItemPrefix + QString::number(tag + 1)));
    item->setData(tag);
    // The item is the connection's context, so the connection ends with it. The section itself is
    // captured and must outlive its items.
    QObject::connect(item, &QAction::triggered, item, [this, tag] { MenuMRUClick(tag); });
    // The item goes in before whatever stands at position i, which keeps the files in list order
    // above the other items. Past the end value() gives null, and insertAction then appends.
    FMenu->insertAction(FMenu->actions().value(i), item);
  }
}

void TMenuHelperFileMRUItem::MenuMRUClick(int32_t tag) {
  FCommandFactory->Execute(false, [this, tag] {
    const QStringList fileNames = FMostRecentlyUsed->GetFileNames();
    // The list may have become shorter since the item was made; a position outside it does
    // nothing.
    if (tag < 0 || tag >= fileNames.size())
      return;
    const QString fileName = fileNames[tag];
    // False for a folder as well as for a missing path, so both end in the message below.
    if (QFileInfo(fileName).isFile()) {
      FCommandFactory->Execute(CommandNameToString(TCommandName::OpenDocument),
                               FParameters->OpenDocument(fileName, true),
                               TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
      return;
    }
    FDialogs->MessageBox(
        FLocalization->TranslateText(QStringLiteral("Cannot find the file \"%s\".")).replace(QStringLiteral("%s"), fileName),
        TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
    // Only the list changes here; the submenu follows when Update next rebuilds it.
    FMostRecentlyUsed->RemoveFileName(fileName);
  });
}

void RegisterMenuHelperFileMRUItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperFileMRUItem>(QStringLiteral("TMenuHelperFileMRUItem")).AsSingleton();
}
