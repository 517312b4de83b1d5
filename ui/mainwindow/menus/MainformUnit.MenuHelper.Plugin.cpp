/*
 * Turns registered plug-ins into menu actions and starts them when clicked. The filter builders
 * pick registry items by menu path text, create an action for each and record it in FEntries under
 * a menu key, by which the refresh later finds it, so building has to come before a refresh by
 * path. A click carries just the plug-in's name, which is looked up again and checked against the
 * menu status before the command factory gets the work. A successful filter run may store its name
 * in FLastFilterExecuted, which ExecuteLastFilter empties before it starts the repeat.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"

#include "commands/Velmira.Command.ImportDocument.h"
#include "core/Core.MainThread.h"
#include "core/Core.Translation.Hash.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/menus/Velmira.PluginMenuItem.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <set>

namespace {

// This table and the next are indexed by the value of TPluginMenuPath, so their order must follow
// the enum. The text is compared with the path a plug-in registered, the name is the key its
// entries are filed under. The two can differ: Document, value 4, has the text MENUPATH_IMAGE but
// the name Document.
constexpr std::array<const char*, 11> MenuPathTexts = {
    "MENUPATH_FILE",  "MENUPATH_IMPORT", "MENUPATH_EXPORT", "MENUPATH_EDIT", "MENUPATH_IMAGE", "MENUPATH_IMAGEADJUSTMENTS",
    "MENUPATH_LAYER", "MENUPATH_SELECT", "MENUPATH_FILTER", "MENUPATH_VIEW", "MENUPATH_HELP"};
constexpr std::array<const char*, 11> MenuPathNames = {"Files",  "Import", "Export", "Edit", "Document", "Adjustments",
                                                       "Layer",  "Select", "Filter", "View", "Help"};
// Indexed by TPluginMenuDefaultFilterPath. Each name serves twice: translated it is the submenu's
// title, and in upper case it ends the category's path text.
constexpr std::array<const char*, PluginMenuDefaultFilterPathCount> DefaultFilterPathNames = {
    "Render", "Sharpen", "Stylize", "Noise", "Texture", "Distort", "Blur", "Other"};
// A menu path that starts with this never becomes a custom category, even if it matches none of
// the predefined texts.
constexpr const char* MenuPathPrefix = "MENUPATH_";

const QString& CaptionOf(const TPluginRegistryItem& item) { return EntryOf(item.FEntries, TPluginEntry::MenuItem); }
const QString& MenuPathOf(const TPluginRegistryItem& item) { return EntryOf(item.FEntries, TPluginEntry::MenuPath); }
const QString& AboutOf(const TPluginRegistryItem& item) { return EntryOf(item.FEntries, TPluginEntry::About); }

// The menu that shows the item.
QMenu* MenuOf(const QAction* item) {
  // An action can be attached to several objects, and those that are not menus, such as a menu
  // bar, are passed over. The action of a top menu in a menu bar therefore gives null, which ends
  // the climb in InFilterMenu.
  for (QObject* object : item->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(object);
    if (menu && menu->actions().contains(item))
      return menu;
  }
  return nullptr;
}

// The item right after the given one in its menu, or null when it is the last.
QAction* ItemAfter(QMenu& menu, const QAction* item) {
  const QList<QAction*> items = menu.actions();
  const qsizetype index = items.indexOf(item);
  // An item that is not in the menu has index -1 and also gives null. Inserting before null
  // appends at the end, so callers need no special case.
  return index >= 0 && index + 1 < items.size() ? items[index + 1] : nullptr;
}

// The comparison is case-sensitive, so "Zoom" comes before "blur", and it uses the raw captions,
// before any shortening or fallback. Items with equal captions keep their relative order in the
// list.
void SortByCaption(std::vector<TPluginRegistryItem*>& items, bool descending) {
  std::stable_sort(items.begin(), items.end(), [descending](const TPluginRegistryItem* a, const TPluginRegistryItem* b) {
    const int order = QString::compare(CaptionOf(*a), CaptionOf(*b), Qt::CaseSensitive);
    return descending ? order > 0 : order < 0;
  });
}

// Whether the plug-in can work on the layer's pixels.
bool SupportsLayerFormat(const TPluginRegistryItem& item, const TPixelLayer& layer) {
  // An impasto layer needs the impasto variant of its format: for an RGBA8 layer with impasto the
  // plug-in must list RGBAImpasto8, and RGBA8 alone is not enough.
  const bool impasto = layer.HasImpasto();
  const auto needs = [&](TPluginColorMode plain, TPluginColorMode withImpasto) {
    return item.FColorModes.Contains(impasto ? withImpasto : plain);
  };
  switch (layer.Pixel().ColorFormat()) {
    case TZTKColorFormat::RGB8: return needs(TPluginColorMode::RGB8, TPluginColorMode::RGBImpasto8);
    case TZTKColorFormat::RGBA8: return needs(TPluginColorMode::RGBA8, TPluginColorMode::RGBAImpasto8);
    case TZTKColorFormat::RGB16: return needs(TPluginColorMode::RGB16, TPluginColorMode::RGBImpasto16);
    case TZTKColorFormat::RGBA16: return needs(TPluginColorMode::RGBA16, TPluginColorMode::RGBAImpasto16);
    // Other colour formats are not tested, so they rule out no plug-in.
    default: return true;
  }
}

// Whether the item sits anywhere below the Filter top menu.
bool InFilterMenu(const QAction* item) {
  // Climbs from the menu that holds the item to the menu that holds that menu's own action, so an
  // entry inside a category submenu counts as well.
  for (const QMenu* menu = MenuOf(item); menu; menu = MenuOf(menu->menuAction())) {
    if (menu->objectName() == QLatin1String("MenuFilter"))
      return true;
  }
  return false;
}

} // namespace

QString PluginMenuPathText(TPluginMenuPath path) { return QString::fromLatin1(MenuPathTexts[size_t(path)]); }
QString PluginMenuPathName(TPluginMenuPath path) { return QString::fromLatin1(MenuPathNames[size_t(path)]); }

QString PluginMenuDefaultFilterPathName(TPluginMenuDefaultFilterPath path) {
  return QString::fromLatin1(DefaultFilterPathNames[size_t(path)]);
}

QString PluginMenuDefaultFilterPathText(TPluginMenuDefaultFilterPath path) {
  // The result is longer than the plain Filter text, and FilterItems compares whole texts, so a
  // category's filters do not also appear among those of the Filter path itself.
  return QStringLiteral("MENUPATH_FILTER") + PluginMenuDefaultFilterPathName(path).toUpper();
}

QString PluginMenuCaption(const QString& caption, const QString& fallback) {
  QString text = caption.simplified();
  // A caption of white space alone falls back too, because simplified() reduces it to nothing.
  if (text.isEmpty())
    text = fallback.simplified();
  // Shortening comes before the ampersands are doubled, so the limit counts characters as shown
  // and no pair is cut in half. A caption of 250 characters keeps its first 199 and gains an
  // ellipsis, 200 in all.
  if (text.size() > PluginMenuCaptionLength)
    text = text.left(PluginMenuCaptionLength - 1) + QChar(0x2026);
  return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString PluginMenuKey(const QString& text) { return QString::number(XXHash64(text)); }

TApplyFilterCommandOptions PluginMenuFilterOptions(const QString& menuPathText) {
  using O = TApplyFilterCommandOption;
  // The whole text must match, so MENUPATH_FILTERBLUR or a custom path passes every test and
  // reaches the last return.
  const auto is = [&](TPluginMenuPath path) { return menuPathText == PluginMenuPathText(path); };
  if (is(TPluginMenuPath::Import))
    return {};
  if (is(TPluginMenuPath::Export) || is(TPluginMenuPath::Files) || is(TPluginMenuPath::Edit))
    return {O::NeedsDocument, O::CheckCapability};
  if (is(TPluginMenuPath::Document))
    return {O::NeedsDocument, O::CheckCapability, O::CreateUndo};
  // Without ConvertTextLayer, RunFilter does not ask about rasterizing when a selection plug-in
  // runs on a text layer.
  if (is(TPluginMenuPath::Select))
    return {O::SetModified, O::NeedsDocument, O::CheckCapability, O::CreateUndo, O::CheckSelectionMemory};
  if (is(TPluginMenuPath::View) || is(TPluginMenuPath::Help))
    return {};
  // Adjustments, Layer, Filter, the default categories and every custom one.
  return {O::SetModified,      O::NeedsDocument,  O::CheckCapability, O::CreateUndo,
          O::ConvertTextLayer, O::ApplySelection, O::CheckLayerMemory};
}

// FSelf holds this object's address. Command callbacks take weak copies of it, which can no longer
// be locked once the helper is destroyed.
TMenuHelperPlugin::TMenuHelperPlugin(std::shared_ptr<ICommandFactory> commandFactory,
                                     std::shared_ptr<IPluginHost> pluginHost,
                                     std::shared_ptr<TPluginMenuItems> pluginMenuItems,
                                     std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IMenuCommandStatus> menuStatus)
    : FTranslateSource(SuperFastHash(QStringLiteral("MainForm"))), FCommandFactory(std::move(commandFactory)),
      FPluginHost(std::move(pluginHost)), FPluginMenuItems(std::move(pluginMenuItems)),
      FDocuments(std::move(documents)), FLocalization(std::move(localization)), FDialogs(std::move(dialogs)),
      FMenuStatus(std::move(menuStatus)), FSelf(std::make_shared<TMenuHelperPlugin*>(this)) {}

TMenuHelperPlugin::~TMenuHelperPlugin() = default;

// Without a plug-in interface or with an empty name the answer is null and the registry is not
// asked. The pointer is meant for immediate use; what is kept between calls is the name.
const TPluginRegistryItem* TMenuHelperPlugin::Find(const QByteArray& name) const {
  TPluginInterface* plugins = FPluginHost->GetInterface();
  return plugins && !name.isEmpty() ? plugins->Registry().Get(name) : nullptr;
}

const TPluginRegistryItem* TMenuHelperPlugin::LastFilterItem() const { return Find(FLastFilterExecuted); }

std::vector<TPluginRegistryItem*> TMenuHelperPlugin::FilterItems(const QString& menuPathText) const {
  std::vector<TPluginRegistryItem*> result;
  TPluginInterface* plugins = FPluginHost->GetInterface();
  if (!plugins)
    return result;
  for (TPluginRegistryItem* item : plugins->Registry().GetItems()) {
    if (item->FKind == TPluginKind::Filter && MenuPathOf(*item) == menuPathText)
      result.push_back(item);
  }
  return result;
}

// The caller inserts the returned action. Here the menu is merely its parent and does not show it
// yet.
QAction* TMenuHelperPlugin::NewEntry(QMenu& menu, const TPluginRegistryItem& item, const QString& menuKey) {
  auto* entry = new QAction(PluginMenuCaption(CaptionOf(item), QString::fromUtf8(item.FName)), &menu);
  entry->setObjectName(QStringLiteral("MenuPlugin") + PluginMenuKey(QString::fromUtf8(item.FName)));
  entry->setProperty(PluginNameProperty, item.FName);
  entry->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
  const QByteArray name = item.FName;
  // Import is settled now from the key, but whether the entry sits in the Filter menu is asked at
  // the click, because at this point the action is in no menu.
  const bool import = menuKey == PluginMenuPathName(TPluginMenuPath::Import);
  // With the entry as the context object, the connection ends when the action is destroyed, so the
  // captured entry pointer is not used after that.
  QObject::connect(entry, &QAction::triggered, entry, [this, name, import, entry] {
    if (import)
      RunImport(name);
    else
      RunFilter(name, InFilterMenu(entry), false);
  });
  FPluginMenuItems->AddMenuItem(menuKey, item.FName, std::make_shared<TPluginMenuItem>(entry));
  // The stored QPointer turns null when the action is deleted, for example along with its menu,
  // and the refresh by path then passes over it.
  FEntries.emplace_back(menuKey, entry);
  return entry;
}

int32_t TMenuHelperPlugin::BuildInto(QAction* rootItem, std::vector<TPluginRegistryItem*> items,
                                     const QString& menuKey, TPluginMenuBuildOptions options) {
  const bool append = options.Contains(TPluginMenuBuildOption::Append);
  // With Append the root must already sit in a menu, otherwise it must own a submenu. If that
  // fails, nothing is built and the root is not hidden either.
  QMenu* target = append ? MenuOf(rootItem) : rootItem->menu();
  if (!target)
    return 0;
  // Append places each entry ahead of the previous one, so the list is sorted backwards to read
  // forwards: for A, B and C the loop places C, B, A and the menu shows root, A, B, C.
  SortByCaption(items, append);
  // Each entry goes right after the root, that is before the one placed last.
  QAction* before = append ? ItemAfter(*target, rootItem) : nullptr;
  for (const TPluginRegistryItem* item : items) {
    QAction* entry = NewEntry(*target, *item, menuKey);
    target->insertAction(before, entry);
    if (append)
      before = entry;
  }
  // The root is only ever hidden here, so a build that finds entries leaves its visibility as it
  // was.
  if (items.empty() && options.Contains(TPluginMenuBuildOption::HideEmpty))
    rootItem->setVisible(false);
  return int32_t(items.size());
}

bool TMenuHelperPlugin::BuildEntries(QAction* rootItem, TPluginMenuPath path, TPluginMenuBuildOptions options) {
  if (!rootItem)
    return false;
  // The path is used in two forms: its text selects the plug-ins, its name becomes the key that
  // UpdateEntries searches for.
  return BuildInto(rootItem, FilterItems(PluginMenuPathText(path)), PluginMenuPathName(path), options) > 0;
}

void TMenuHelperPlugin::PlaceAfter(QAction* rootItem, std::vector<QMenu*> categories) {
  QMenu* parent = MenuOf(rootItem);
  if (!parent)
    return;
  // Descending, because each submenu is inserted before the one placed last. Titles are compared
  // as displayed, so the order of translated categories depends on the language.
  std::stable_sort(categories.begin(), categories.end(), [](const QMenu* a, const QMenu* b) {
    return QString::compare(a->title(), b->title(), Qt::CaseSensitive) > 0;
  });
  QAction* before = ItemAfter(*parent, rootItem);
  for (QMenu* category : categories)
    before = parent->insertMenu(before, category);
}

bool TMenuHelperPlugin::BuildDefaultFilterEntries(QAction* rootItem) {
  QMenu* parent = rootItem ? MenuOf(rootItem) : nullptr;
  if (!parent)
    return false;
  // All categories share the Filter key, so a single refresh of that path reaches the entries in
  // every submenu.
  const QString filterKey = PluginMenuPathName(TPluginMenuPath::Filter);
  std::vector<QMenu*> categories;
  bool any = false;
  for (int i = 0; i < PluginMenuDefaultFilterPathCount; ++i) {
    const auto path = TPluginMenuDefaultFilterPath(i);
    const QString caption = FLocalization->Translate(PluginMenuDefaultFilterPathName(path), FTranslateSource);
    auto* category = new QMenu(caption, parent);
    // The object name is built from the untranslated path text, so it stays the same in every
    // language.
    const QString name = QStringLiteral("MenuPluginDefault") + PluginMenuDefaultFilterPathText(path);
    category->setObjectName(name);
    category->menuAction()->setObjectName(name);
    category->menuAction()->setProperty("shortCutMode", int(TShortCutMode::Static));
    categories.push_back(category);
    FFilterGroupMenuItems.emplace_back(category);
    // A submenu can be filled before it is placed, because without Append BuildInto needs just the
    // action's own submenu. A category without filters is hidden but still placed.
    any |= BuildInto(category->menuAction(), FilterItems(PluginMenuDefaultFilterPathText(path)), filterKey,
                     {TPluginMenuBuildOption::HideEmpty}) > 0;
  }
  PlaceAfter(rootItem, std::move(categories));
  return any;
}

bool TMenuHelperPlugin::BuildCustomFilterEntries(QAction* rootItem) {
  QMenu* parent = rootItem ? MenuOf(rootItem) : nullptr;
  TPluginInterface* plugins = FPluginHost->GetInterface();
  if (!parent || !plugins)
    return false;
  QStringList paths;
  // Collects each distinct custom path once. A filter with an empty path gets no category.
  for (const TPluginRegistryItem* item : plugins->Registry().GetItems()) {
    const QString& path = MenuPathOf(*item);
    if (item->FKind == TPluginKind::Filter && !path.startsWith(QLatin1String(MenuPathPrefix)) && !path.isEmpty() &&
        !paths.contains(path))
      paths.append(path);
  }
  const QString filterKey = PluginMenuPathName(TPluginMenuPath::Filter);
  std::vector<QMenu*> categories;
  for (const QString& path : paths) {
    auto* category = new QMenu(PluginMenuCaption(path, path), parent);
    // The name hashes the full path, so it does not depend on how the caption was shortened.
    const QString name = QStringLiteral("MenuPluginCustom") + PluginMenuKey(path);
    category->setObjectName(name);
    category->menuAction()->setObjectName(name);
    category->menuAction()->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
    categories.push_back(category);
    FFilterGroupMenuItems.emplace_back(category);
    BuildInto(category->menuAction(), FilterItems(path), filterKey, {TPluginMenuBuildOption::HideEmpty});
  }
  // The list is copied because the return value still needs it. Every path came from at least one
  // filter, so a category here means an entry was built.
  PlaceAfter(rootItem, categories);
  return !categories.empty();
}

bool TMenuHelperPlugin::BuildAboutEntries(QAction* rootItem) {
  TPluginInterface* plugins = FPluginHost->GetInterface();
  QMenu* menu = rootItem ? rootItem->menu() : nullptr;
  if (!menu || !plugins)
    return false;
  std::vector<TPluginRegistryItem*> items;
  // Plug-ins of every kind are taken, not just filters; the About text alone decides.
  for (TPluginRegistryItem* item : plugins->Registry().GetItems()) {
    if (!AboutOf(*item).isEmpty())
      items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const TPluginRegistryItem* a, const TPluginRegistryItem* b) {
    return QString::compare(AboutOf(*a), AboutOf(*b), Qt::CaseSensitive) < 0;
  });
  for (const TPluginRegistryItem* item : items) {
    // addAction appends, so ascending order is right here. These actions are not recorded in
    // FEntries, so a refresh by path does not touch them.
    QAction* entry = menu->addAction(PluginMenuCaption(AboutOf(*item), QString::fromUtf8(item->FName)));
    entry->setObjectName(QStringLiteral("MenuPluginAbout") + PluginMenuKey(QString::fromUtf8(item->FName)));
    entry->setProperty(PluginNameProperty, item->FName);
    entry->setProperty("shortCutMode", int(TShortCutMode::Static));
    QObject::connect(entry, &QAction::triggered, entry, [this, name = item->FName] { RunAbout(name); });
  }
  return !items.empty();
}

bool TMenuHelperPlugin::MayRun(const QByteArray& name) {
  if (!Find(name))
    return false;
  // The status is refreshed first, so the answer reflects the moment of the click and not the last
  // menu update.
  FMenuStatus->Update();
  return FMenuStatus->IsUnlocked();
}

void TMenuHelperPlugin::RunFilter(const QByteArray& name, bool fromFilterMenu, bool repeat) {
  const TPluginRegistryItem* item = Find(name);
  // A refusal is silent: no command starts and no message appears.
  if (!MayRun(name) || !FPluginHost->IsSupported(name))
    return;
  TApplyFilterCommandOptions options = PluginMenuFilterOptions(MenuPathOf(*item));
  if (options.Contains(TApplyFilterCommandOption::ConvertTextLayer)) {
    const std::shared_ptr<IDocument> document = FDocuments->GetActive();
    const TPixelLayer* layer = document && document->Data() ? document->Data()->Layer().Active() : nullptr;
    // The question comes before the command starts, so answering No leaves the layer as it is.
    // Without a document or an active layer nothing is asked and the command is still issued.
    if (layer && layer->Style() == TLayerStyle::Text) {
      const QString question = FLocalization->TranslateText(
          QStringLiteral("This text layer must be rasterized before proceeding. Its text will no longer be editable. "
                         "Rasterize the text?"));
      if (FDialogs->MessageBox(question, TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::Yes, TMsgDlgBtn::No}) !=
          ModalResult::Yes)
        return;
    }
  }
  if (repeat)
    options.Include(TApplyFilterCommandOption::Silent);
  // The result may come on the command's worker: the name is handed to the main thread, where
  // the menus read it, and dropped when the menus are gone by then.
  const bool remember = repeat || fromFilterMenu;
  std::weak_ptr<TMenuHelperPlugin*> self = FSelf;
  FCommandFactory->Execute(CommandNameToString(TCommandName::ApplyFilter),
                           std::make_shared<TApplyFilterCommandParameter>(name, options),
                           [self, name, remember](bool success) {
                             // A failed run leaves the stored name alone. After a repeat that name
                             // is already empty, so a successful repeat has to write it back.
                             if (!success || !remember)
                               return;
                             TMainThread::Synchronize([self, name] {
                               if (const std::shared_ptr<TMenuHelperPlugin*> helper = self.lock())
                                 (*helper)->FLastFilterExecuted = name;
                             });
                           });
}

// An import passes the name alone: it has no filter options, no text layer question and no effect
// on the last filter.
void TMenuHelperPlugin::RunImport(const QByteArray& name) {
  if (!MayRun(name) || !FPluginHost->IsSupported(name))
    return;
  FCommandFactory->Execute(CommandNameToString(TCommandName::ImportDocument),
                           std::make_shared<TImportDocumentCommandParameter>(name));
}

void TMenuHelperPlugin::RunAbout(const QByteArray& name) {
  if (!MayRun(name))
    return;
  // The task holds its own shared pointer to the host and does not capture this, so it does not
  // depend on the helper's lifetime.
  std::shared_ptr<IPluginHost> host = FPluginHost;
  FCommandFactory->Execute(true, [host, name] { host->ShowAbout(name); });
}

void TMenuHelperPlugin::ExecuteLastFilter() {
  // The field is emptied before the run, so an early return in RunFilter, such as No to
  // rasterizing, also forgets the filter.
  const QByteArray name = std::exchange(FLastFilterExecuted, QByteArray());
  if (!name.isEmpty())
    RunFilter(name, false, true);
}

void TMenuHelperPlugin::UpdateEntry(QAction& item, const TPixelLayer* layer, bool interfaceBlocked, bool defaultState,
                                    TPluginMenuUpdateOptions options) {
  const QByteArray name = item.property(PluginNameProperty).toByteArray();
  const TPluginRegistryItem* plugin = Find(name);
  // An action without a plug-in name, or one whose plug-in is not found, keeps its current state.
  if (!plugin)
    return;
  if (interfaceBlocked) {
    item.setEnabled(false);
    return;
  }
  const bool pixel = options.Contains(TPluginMenuUpdateOption::ColorFormatPixel);
  const bool text = options.Contains(TPluginMenuUpdateOption::ColorFormatText);
  // The layer is tested only if an option asks for it and a layer is active; otherwise
  // defaultState decides. With ColorFormatPixel alone, a text layer disables the entry; with both
  // options, a layer of any third style does.
  if ((pixel || text) && layer) {
    const bool fits = (pixel && layer->Style() == TLayerStyle::Pixel) || (text && layer->Style() == TLayerStyle::Text);
    if (!fits || !SupportsLayerFormat(*plugin, *layer)) {
      item.setEnabled(false);
      return;
    }
  }
  item.setEnabled(defaultState);
  // The host is called last, so defaultState does not overwrite anything it changes on the entry.
  FPluginHost->UpdateMenu(name);
}

void TMenuHelperPlugin::UpdateEntries(const QList<QAction*>& menuItems, bool interfaceBlocked, bool defaultState,
                                      TPluginMenuUpdateOptions options) {
  // The active layer is fetched once and serves the whole list.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  const TPixelLayer* layer = document && document->Data() ? document->Data()->Layer().Active() : nullptr;
  for (QAction* item : menuItems) {
    if (item)
      UpdateEntry(*item, layer, interfaceBlocked, defaultState, options);
  }
}

void TMenuHelperPlugin::UpdateEntries(TPluginMenuPath path, bool interfaceBlocked, bool defaultState,
                                      TPluginMenuUpdateOptions options) {
  const QString key = PluginMenuPathName(path);
  QList<QAction*> items;
  for (const auto& [entryKey, entry] : FEntries) {
    if (entryKey == key && entry)
      items.append(entry);
  }
  UpdateEntries(items, interfaceBlocked, defaultState, options);
}

void TMenuHelperPlugin::UpdateFilterEntries(bool interfaceBlocked, bool defaultState, TPluginMenuUpdateOptions options) {
  for (const QPointer<QMenu>& category : FFilterGroupMenuItems) {
    // Enabling does not affect visibility, so a category hidden for being empty stays hidden.
    if (category)
      category->menuAction()->setEnabled(!interfaceBlocked && defaultState);
  }
  UpdateEntries(TPluginMenuPath::Filter, interfaceBlocked, defaultState, options);
}

// A single instance is needed because the menu sections share its state: entries built through one
// call are found again by a later refresh, and the last filter is common to all.
void RegisterMenuHelperPluginTypes() { TTypesRegistry::Add<TMenuHelperPlugin, TMenuHelperPlugin>().AsSingleton(); }
