/*
 * Places the filter plug-ins at three separators of the Filter menu and keeps "Last Filter" in
 * step with the filter that the plug-in helper remembers. Initialize builds the entries and
 * connects the click. Update works out one condition from the menu lock and the active layer and
 * applies it to "Last Filter" and to the other filters alike. The "Last Filter" item carries the
 * plug-in's name as a property, so it can go through the same update call as a list of ordinary
 * entries.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FilterItem.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.MenuItem.h"
#include "plugins/Core.Plugin.Registry.h"

#include <QAction>

TMenuHelperFilterItem::TMenuHelperFilterItem(std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                             std::shared_ptr<TMenuHelperPlugin> menuHelperPlugin,
                                             std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<ILocalization> localization)
    : TMenuHelperItem(std::move(menuCommandFactory)), FMenuHelperPlugin(std::move(menuHelperPlugin)),
      FMenuStatus(std::move(menuStatus)), FLocalization(std::move(localization)) {}

void TMenuHelperFilterItem::Initialize(QObject* mainWindow) {
  if (!mainWindow)
    return;
  // The separator is shown or hidden by what the build call returns. If the separator is not
  // found, its group is not built at all.
  if (QAction* separator = FindItem(mainWindow, QStringLiteral("MenuSeparator30")))
    separator->setVisible(FMenuHelperPlugin->BuildEntries(
        separator, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty}));
  if (QAction* separator = FindItem(mainWindow, QStringLiteral("MenuSeparator31")))
    separator->setVisible(FMenuHelperPlugin->BuildDefaultFilterEntries(separator));
  if (QAction* separator = FindItem(mainWindow, QStringLiteral("MenuSeparator32")))
    separator->setVisible(FMenuHelperPlugin->BuildCustomFilterEntries(separator));
  FLastFilter = FindItem(mainWindow, QStringLiteral("MenuFilterLastFilter"));
  if (FLastFilter) {
    // The filter is looked up at the click and not bound here, so the connection stays valid when
    // another filter becomes the last one.
    QObject::connect(FLastFilter, &QAction::triggered, FLastFilter, [this] { FMenuHelperPlugin->ExecuteLastFilter(); });
    FLastFilter->setProperty("shortCutMode", int(TShortCutMode::Dynamic));
  }
}

QString TMenuHelperFilterItem::LastFilterCaption(const QString& caption) {
  qsizetype end = caption.size();
  // Dots and blanks go in any mix: "Blur. .." becomes "Blur". A caption made only of them comes
  // out empty, as end stops at 0.
  while (end > 0 && (caption[end - 1] == QLatin1Char('.') || caption[end - 1] == QLatin1Char(' ')))
    --end;
  return caption.left(end);
}

void TMenuHelperFilterItem::Update() {
  TMenuHelperItem::Update();
  IMenuCommandStatus& s = *FMenuStatus;
  // One failed test is enough to block the filters: a group, a hidden layer and an empty layer are
  // all refused.
  const bool allowed = s.IsUnlocked() && s.HasLayer() && !s.IsLayerGroup() && s.IsLayerVisible() && !s.IsLayerEmpty();
  const TPluginMenuUpdateOptions options{TPluginMenuUpdateOption::ColorFormatPixel,
                                         TPluginMenuUpdateOption::ColorFormatText};
  const TPluginRegistryItem* last = FMenuHelperPlugin->LastFilterItem();
  if (FLastFilter) {
    // Set before UpdateEntries, so that the call finds the current plug-in on the item. The name
    // is empty while there is no last filter.
    FLastFilter->setProperty(TMenuHelperPlugin::PluginNameProperty, last ? last->FName : QByteArray());
    // Starting from disabled, the item stays grey unless the update below enables it.
    FLastFilter->setEnabled(false);
    FMenuHelperPlugin->UpdateEntries(QList<QAction*>{FLastFilter.data()}, !allowed, allowed, options);
    FLastFilter->setText(last ? PluginMenuCaption(LastFilterCaption(EntryOf(last->FEntries, TPluginEntry::MenuItem)),
                                                  QString::fromUtf8(last->FName))
                              : FLocalization->TranslateText(QStringLiteral("Last Filter")));
  }
  FMenuHelperPlugin->UpdateFilterEntries(!allowed, allowed, options);
}

void RegisterMenuHelperFilterItemTypes() {
  TTypesRegistry::Add<IMenuHelperItem, TMenuHelperFilterItem>(QStringLiteral("TMenuHelperFilterItem")).AsSingleton();
}
