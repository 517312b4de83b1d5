/*
 * Builds the changing parts of the Window menu and runs what their items do. Initialize finds the
 * menus and the separators that mark where generated items go, inserts the palette items, binds
 * the fixed commands and subscribes to palette count changes. From then on, palette items are only
 * retitled on Update, and the custom ones are replaced when the count changes, while document and
 * layout items are deleted and rebuilt on every Update. Handlers hold a tag, an ID or an index and
 * look the target up again on a click, so an item can outlast what it stands for.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.WindowItem.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.Translation.Hash.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloseAllDocuments.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayout.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveLayout.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// Palette items are named with this prefix and recognised by it in RefreshPalettes. Layout items'
// names begin with the same letters, but they are added to the arrange menu, which that loop
// doesn't walk.
constexpr const char* PalettePrefix = "MenuWindowPalette";

} // namespace

TMenuHelperWindowItem::TMenuHelperWindowItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                             std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<IPalettes> palettes,
                                             std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<IPalettesLayoutLibrary> library,
                                             std::shared_ptr<IMessenger> messenger,
                                             std::shared_ptr<ICommandFactory> commandFactory,
                                             std::shared_ptr<IDocuments> documents)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuStatus(std::move(menuStatus)),
      FPalettes(std::move(palettes)), FLocalization(std::move(localization)),
      FPalettesLayoutLibrary(std::move(library)), FMessenger(std::move(messenger)),
      FCommandFactory(std::move(commandFactory)), FDocuments(std::move(documents)),
      FArrangements{{{{}, TOVTDocumentAreaArrangement::TwoTilesHorz},
                     {{}, TOVTDocumentAreaArrangement::TwoTilesVert},
                     {{}, TOVTDocumentAreaArrangement::FourTiles},
                     {{}, TOVTDocumentAreaArrangement::OneTile}}} {}

// The subscribed handler captures this, so it must be removed before the object goes.
TMenuHelperWindowItem::~TMenuHelperWindowItem() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

// The cast to a signed number means a hash with its top bit set gives a minus sign: 4294967295
// would end the name in "-1".
QString TMenuHelperWindowItem::LayoutItemName(const QString& layoutName) {
  return QStringLiteral("MenuWindowPalettesLayout") + QString::number(int32_t(SuperFastHash(layoutName)));
}

// A separator that isn't in the menu has index -1, which gives 0, the menu's first position.
int32_t TMenuHelperWindowItem::IndexAfter(const QMenu& menu, const QAction* separator) {
  return int32_t(menu.actions().indexOf(separator)) + 1;
}

// Deleting an action also takes it out of its menu, so the loop walks a copy of the list. If the
// separator isn't in the menu, i starts at -1 + 1 = 0 and the i > 0 test ends the loop at once, so
// nothing is deleted.
void TMenuHelperWindowItem::RemoveAfter(QMenu& menu, const QAction* separator) {
  const QList<QAction*> items = menu.actions();
  for (qsizetype i = items.indexOf(separator) + 1; i > 0 && i < items.size(); ++i)
    delete items[i];
}

// The separators and menus must be found before BuildPalettes runs, because it returns without
// them. Whatever isn't found stays null, and the later steps that need it are skipped.
void TMenuHelperWindowItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  FWindowMenu = mainWindow->findChild<QMenu*>(QStringLiteral("MenuWindow"));
  FArrangePalettes = mainWindow->findChild<QMenu*>(QStringLiteral("MenuWindowArrangePalettes"));
  FPalettesSeparator = FindItem(mainWindow, QStringLiteral("MenuSeparator38"));
  FDocumentsSeparator = FindItem(mainWindow, QStringLiteral("MenuSeparator39"));
  FLayoutsSeparator = FindItem(mainWindow, QStringLiteral("MenuSeparator40"));
  FCustomPalettes = FindItem(mainWindow, QStringLiteral("MenuWindowCustomPalettes"));
  FDocumentArea = mainWindow->findChild<TOVTDocumentArea*>();
  FPalettesMapping.clear();
  BuildPalettes(false);
  AddCommands(mainWindow, {
                              {"MenuWindowCloseAll", "TCloseAllDocumentsCommand"},
                              {"MenuWindowSaveLayout", "TSaveLayoutCommand"},
                              {"MenuWindowDeleteLayout", "TDeleteLayoutCommand"},
                              {"MenuWindowCustomPalettes", "TManageCustomPalettesCommand"},
                          });
  // These names pair by position with FArrangements as set in the constructor: index 0 joins
  // "MenuWindow2UpHorizontal" to TwoTilesHorz, index 3 "MenuWindowConsolidateAll" to OneTile.
  // Reordering one list means reordering the other.
  static const char* const ArrangementNames[] = {"MenuWindow2UpHorizontal", "MenuWindow2UpVertical", "MenuWindow4Up",
                                                 "MenuWindowConsolidateAll"};
  for (size_t i = 0; i < FArrangements.size(); ++i) {
    TArrangementItem& entry = FArrangements[i];
    entry.Item = FindItem(mainWindow, QString::fromLatin1(ArrangementNames[i]));
    // The action is its own connection context, so the connection ends with it. The document area
    // is tested on the click, since its guarded pointer turns null if the area is destroyed.
    if (entry.Item)
      QObject::connect(entry.Item, &QAction::triggered, entry.Item, [this, arrangement = entry.Arrangement] {
        if (FDocumentArea)
          FDocumentArea->SetArrangement(arrangement);
      });
  }
  // Palettes come and go on the main thread's behalf; the menu changes there.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase&) { TMainThread::Synchronize([this] { PaletteCountChanged(); }); },
                    {MessageClassOf<TPaletteCountChangedMessage>()});
}

// Goes through the palettes in GetAll order and uses a palette's index there as its tag, its key
// in FPalettesMapping and its offset after the separator. With customOnly the default palettes are
// skipped but still counted, so the tags keep matching the positions.
void TMenuHelperWindowItem::BuildPalettes(bool customOnly) {
  if (!FWindowMenu || !FPalettesSeparator)
    return;
  const std::vector<IPalette*> palettes = FPalettes->GetAll();
  for (size_t k = 0; k < palettes.size(); ++k) {
    const bool custom = palettes[k]->GetKind() == TPaletteKind::Custom;
    if (customOnly && !custom)
      continue;
    const int32_t tag = int32_t(k);
    FPalettesMapping[tag] = palettes[k]->ID();
    auto* entry = new QAction(FWindowMenu);
    entry->setObjectName(UniqueName(FWindowMenu, QLatin1String(PalettePrefix) + palettes[k]->ID()));
    entry->setData(tag);
    // Besides setting the shortcut mode, this value marks the custom items: PaletteCountChanged
    // deletes those that carry Static.
    entry->setProperty("shortCutMode", int(custom ? TShortCutMode::Static : TShortCutMode::Dynamic));
    // The handler holds the tag rather than the palette. If the mapping or the palette is gone by
    // the time of the click, nothing happens.
    QObject::connect(entry, &QAction::triggered, entry, [this, tag] {
      const auto found = FPalettesMapping.find(tag);
      if (found != FPalettesMapping.end() && FPalettes->Get(found->second))
        FPalettes->SetVisible(found->second, !FPalettes->GetVisible(found->second));
    });
    const QList<QAction*> items = FWindowMenu->actions();
    // With the separator at position 9, tag 2 goes to 9 + 1 + 2 = 12. Ascending order matters, as
    // the items with lower tags must already be in place. Past the end, insertAction gets null and
    // appends.
    const qsizetype at = items.indexOf(FPalettesSeparator) + 1 + tag;
    FWindowMenu->insertAction(at < items.size() ? items[at] : nullptr, entry);
  }
}

void TMenuHelperWindowItem::PaletteCountChanged() {
  if (!FWindowMenu || !FPalettesSeparator)
    return;
  // The custom palettes' items go, from the last down, the default ones stay; then the custom
  // ones come back at their places.
  std::vector<int32_t> tags;
  // The tags are copied first because the loop below erases from the map. The map is sorted by
  // tag, so walking the copy backwards gives descending positions.
  for (const auto& [tag, id] : FPalettesMapping)
    tags.push_back(tag);
  // Deleting from the end keeps the lower positions valid. With the separator at 9 and custom
  // palettes at tags 5 and 6, the items are at 15 and 16; deleting 15 first would move the other
  // one to 15, and the lookup at 16 would miss it.
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
    const QList<QAction*> items = FWindowMenu->actions();
    const qsizetype at = items.indexOf(FPalettesSeparator) + 1 + *tag;
    QAction* entry = at < items.size() ? items[at] : nullptr;
    if (entry && entry->property("shortCutMode").toInt() == int(TShortCutMode::Static)) {
      delete entry;
      FPalettesMapping.erase(*tag);
    }
  }
  BuildPalettes(true);
}

// Needs FWindowMenu to be set, which Update checks before calling.
void TMenuHelperWindowItem::RefreshPalettes() {
  const bool unlocked = FMenuStatus->IsUnlocked();
  for (QAction* entry : FWindowMenu->actions()) {
    if (!entry->objectName().startsWith(QLatin1String(PalettePrefix), Qt::CaseInsensitive))
      continue;
    const auto mapped = FPalettesMapping.find(entry->data().toInt());
    const IPalette* palette = mapped != FPalettesMapping.end() ? FPalettes->Get(mapped->second) : nullptr;
    // A palette that can no longer be found keeps its place as a disabled "---". Deleting the item
    // here would shift the positions that the tags stand for.
    if (!palette) {
      entry->setText(QStringLiteral("---"));
      entry->setEnabled(false);
      continue;
    }
    // The pattern is translated before the title goes in, so two keys, "Hide %s" and "Show %s",
    // serve all palettes. For a visible palette titled "Brushes" the untranslated result is "Hide
    // Brushes".
    const QString format = FPalettes->GetVisible(mapped->second) ? QStringLiteral("Hide %s") : QStringLiteral("Show %s");
    entry->setText(FLocalization->Translate(format, FMenuStatus->TranslateSource())
                       .replace(QLatin1String("%s"), palette->GetTitle()));
    entry->setEnabled(unlocked);
  }
}

// Everything after the separator in the Window menu is deleted and made anew, so no lasting item
// may be placed below it.
void TMenuHelperWindowItem::BuildDocuments() {
  if (!FWindowMenu || !FDocumentsSeparator)
    return;
  RemoveAfter(*FWindowMenu, FDocumentsSeparator);
  const std::vector<std::shared_ptr<IDocument>> documents = FDocuments->GetAll();
  FDocumentsSeparator->setVisible(!documents.empty());
  const std::shared_ptr<IDocument> active = FDocuments->GetActive();
  for (size_t i = 0; i < documents.size(); ++i) {
    const TDocumentData* data = documents[i]->Data();
    // A document without data still gets an item, with an empty caption, so that it can be
    // activated.
    auto* entry = FWindowMenu->addAction(data ? QFileInfo(data->FileName()).fileName() : QString());
    entry->setObjectName(UniqueName(FWindowMenu, QStringLiteral("MenuWindowDocument%1").arg(i)));
    entry->setEnabled(FMenuStatus->IsUnlocked());
    entry->setCheckable(true);
    entry->setChecked(documents[i] == active);
    entry->setProperty("shortCutMode", int(TShortCutMode::Static));
    // Capturing the ID keeps the click independent of the document's place in the list.
    QObject::connect(entry, &QAction::triggered, entry,
                     [this, id = documents[i]->ID()] { FDocuments->SetActive(id); });
  }
}

// Works like BuildDocuments, in the arrange menu: all that follows the separator there is
// replaced.
void TMenuHelperWindowItem::BuildLayouts() {
  if (!FArrangePalettes || !FLayoutsSeparator)
    return;
  RemoveAfter(*FArrangePalettes, FLayoutsSeparator);
  const TPalettesLayoutItems& layouts = FPalettesLayoutLibrary->Items();
  FLayoutsSeparator->setVisible(!layouts.empty());
  for (size_t i = 0; i < layouts.size(); ++i) {
    const QString name = layouts[i]->GetName();
    // The caption is translated but the object name comes from the untranslated name, so it stays
    // the same in every language. UniqueName keeps layouts of equal name apart.
    auto* entry = FArrangePalettes->addAction(FLocalization->TranslatePreset(name));
    entry->setObjectName(UniqueName(FArrangePalettes, LayoutItemName(name)));
    entry->setData(int32_t(i));
    entry->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
    QObject::connect(entry, &QAction::triggered, entry, [this, index = int32_t(i)] {
      FCommandFactory->Execute(false, [this, index] { ApplyLayout(index); });
    });
  }
}

// The index dates from when the item was built, so it is checked against the library's current
// items first.
void TMenuHelperWindowItem::ApplyLayout(int32_t index) {
  const TPalettesLayoutItems& layouts = FPalettesLayoutLibrary->Items();
  if (index < 0 || size_t(index) >= layouts.size())
    return;
  // A layout is checked whole first: a damaged one leaves the palettes as they are.
  const TSessionValues data = layouts[size_t(index)]->GetData();
  // The || keeps LoadFrom from running on a layout that failed the check; a failure of either call
  // is logged.
  if (!FPalettes->IsValidLayout(data) || !FPalettes->LoadFrom(data))
    TLog<TMenuHelperWindowItem>::Error("Palette layout %s could not be applied", layouts[size_t(index)]->GetName());
}

void TMenuHelperWindowItem::Update() {
  TMenuHelperItem::Update();
  const bool unlocked = FMenuStatus->IsUnlocked();
  for (const TArrangementItem& entry : FArrangements) {
    if (!entry.Item)
      continue;
    // The arrangement already in use is disabled too, as choosing it would change nothing.
    entry.Item->setEnabled(unlocked && FDocuments->GetActive() && FDocumentArea &&
                           FDocumentArea->Arrangement() != entry.Arrangement &&
                           FDocumentArea->SupportsArrangement(entry.Arrangement));
  }
  if (FArrangePalettes)
    FArrangePalettes->menuAction()->setEnabled(unlocked);
  if (FWindowMenu)
    RefreshPalettes();
  // These two test their own menu and separator, whereas RefreshPalettes relies on the check
  // above.
  BuildDocuments();
  BuildLayouts();
}

void RegisterMenuHelperWindowItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperWindowItem>(QStringLiteral("TMenuHelperWindowItem")).AsSingleton();
  RegisterCloseAllDocumentsMenuCommand();
  RegisterSaveLayoutMenuCommand();
  RegisterDeleteLayoutMenuCommand();
}
