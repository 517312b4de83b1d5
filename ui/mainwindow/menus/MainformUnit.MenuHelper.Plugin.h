#pragma once
// The plug-ins' entries in the main window's menus: each menu section names a root item and a
// menu path, and the filter plug-ins registered for that path become entries there, sorted by
// caption. An entry carries the plug-in's name, never a pointer into the registry: the
// registry item is looked up again whenever the entry runs or is refreshed. A run from the
// Filter menu that succeeds becomes "Last Filter", which a repeat runs again silently.

#include "commands/Velmira.Command.ApplyFilter.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "engine/base/ZTK.EnumSet.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class TPixelLayer;
class TPluginRegistryItem;

enum class TPluginMenuPath : uint8_t {
  Files, Import, Export, Edit, Document, Adjustments, Layer, Select, Filter, View, Help
};
enum class TPluginMenuDefaultFilterPath : uint8_t { Render, Sharpen, Stylize, Noise, Texture, Distort, Blur, Other };
inline constexpr int PluginMenuDefaultFilterPathCount = 8;

enum class TPluginMenuBuildOption : uint8_t { Append, HideEmpty };
using TPluginMenuBuildOptions = TZTKEnumSet<TPluginMenuBuildOption>;
enum class TPluginMenuUpdateOption : uint8_t { ColorFormatPixel, ColorFormatText };
using TPluginMenuUpdateOptions = TZTKEnumSet<TPluginMenuUpdateOption>;

// "MENUPATH_FILE" ... "MENUPATH_HELP".
QString PluginMenuPathText(TPluginMenuPath path);
// The value name, "Files" ... "Help": the key the plug-in host files the entries under.
QString PluginMenuPathName(TPluginMenuPath path);
// "MENUPATH_FILTERRENDER" ... "MENUPATH_FILTEROTHER".
QString PluginMenuDefaultFilterPathText(TPluginMenuDefaultFilterPath path);
QString PluginMenuDefaultFilterPathName(TPluginMenuDefaultFilterPath path);
// The unsigned decimal XXH64 of the text's UTF-16 code units: the same from run to run.
QString PluginMenuKey(const QString& text);
// The filter options a plug-in's own menu path asks for, whichever menu its entry sits in.
TApplyFilterCommandOptions PluginMenuFilterOptions(const QString& menuPathText);
// A plug-in's caption as a menu shows it: on one line, "&" shown as itself rather than as a
// mnemonic, at most PluginMenuCaptionLength characters; fallback (the plug-in's name) when empty.
inline constexpr int PluginMenuCaptionLength = 200;
QString PluginMenuCaption(const QString& caption, const QString& fallback);

class TMenuHelperPlugin {
public:
  // The property of an entry's action that holds the plug-in's name (a QByteArray).
  static constexpr const char* PluginNameProperty = "pluginName";

  using Inject = TInject<ICommandFactory, IPluginHost, TPluginMenuItems, IDocuments, ILocalization, IDialogs,
                         IMenuCommandStatus>;
  TMenuHelperPlugin(std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IPluginHost> pluginHost,
                    std::shared_ptr<TPluginMenuItems> pluginMenuItems, std::shared_ptr<IDocuments> documents,
                    std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs,
                    std::shared_ptr<IMenuCommandStatus> menuStatus);
  ~TMenuHelperPlugin();
  TMenuHelperPlugin(const TMenuHelperPlugin&) = delete;
  TMenuHelperPlugin& operator=(const TMenuHelperPlugin&) = delete;

  // The entries of the path, under the root item's submenu, or with Append right after the root
  // item in its menu. Answers whether any was built; with HideEmpty an empty root is hidden.
  bool BuildEntries(QAction* rootItem, TPluginMenuPath path, TPluginMenuBuildOptions options);
  // One submenu per default filter category after the root item, in caption order, each
  // hidden while empty; answers whether any category received an entry.
  bool BuildDefaultFilterEntries(QAction* rootItem);
  // One submenu per menu path of a filter that names no predefined path, after the root item.
  bool BuildCustomFilterEntries(QAction* rootItem);
  // One About entry per plug-in with an About text, under the root item's submenu.
  bool BuildAboutEntries(QAction* rootItem);

  // Refreshes the entries filed under the path, or the items given (the entries among them).
  void UpdateEntries(TPluginMenuPath path, bool interfaceBlocked, bool defaultState, TPluginMenuUpdateOptions options);
  void UpdateEntries(const QList<QAction*>& menuItems, bool interfaceBlocked, bool defaultState,
                     TPluginMenuUpdateOptions options);
  // The category submenus and the entries of the Filter path.
  void UpdateFilterEntries(bool interfaceBlocked, bool defaultState, TPluginMenuUpdateOptions options);

  // Runs the last filter again, silently; it stays the last filter only when the run succeeds.
  void ExecuteLastFilter();
  // The name of the last filter run successfully from the Filter menu; empty when none.
  QByteArray LastFilter() const { return FLastFilterExecuted; }
  // Its registry item, or null when none or the plug-in is gone.
  const TPluginRegistryItem* LastFilterItem() const;

private:
  std::vector<TPluginRegistryItem*> FilterItems(const QString& menuPathText) const;
  const TPluginRegistryItem* Find(const QByteArray& name) const;
  int32_t BuildInto(QAction* rootItem, std::vector<TPluginRegistryItem*> items, const QString& menuKey,
                    TPluginMenuBuildOptions options);
  QAction* NewEntry(QMenu& menu, const TPluginRegistryItem& item, const QString& menuKey);
  // Moves the category submenus' items right after the root item, in ascending caption order.
  static void PlaceAfter(QAction* rootItem, std::vector<QMenu*> categories);
  bool MayRun(const QByteArray& name);
  void RunFilter(const QByteArray& name, bool fromFilterMenu, bool repeat);
  void RunImport(const QByteArray& name);
  void RunAbout(const QByteArray& name);
  void UpdateEntry(QAction& item, const TPixelLayer* layer, bool interfaceBlocked, bool defaultState,
                   TPluginMenuUpdateOptions options);

  uint32_t FTranslateSource;
  std::vector<QPointer<QMenu>> FFilterGroupMenuItems;
  QByteArray FLastFilterExecuted;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<TPluginMenuItems> FPluginMenuItems;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IMenuCommandStatus> FMenuStatus;
  // Results that come back after the helper is gone are dropped.
  std::shared_ptr<TMenuHelperPlugin*> FSelf;
  // The actions of the entries filed per key, for their refresh.
  std::vector<std::pair<QString, QPointer<QAction>>> FEntries;
};

void RegisterMenuHelperPluginTypes();
