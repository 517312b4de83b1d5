/*
 * Keeps two separate records behind one mutex: a pair of maps that translate filter names to menu
 * names and back, and a two-level map of menu items by menu key and then filter name. Each lookup
 * and change holds the lock for its whole body, and results leave as copies, so a caller never
 * keeps a reference into the maps.
 */
#include "plugins/Velmira.PluginHost.MenuItems.h"

#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"

TPluginMenuItems::TPluginMenuItems() = default;
TPluginMenuItems::~TPluginMenuItems() = default;

void TPluginMenuItems::RegisterForFilter(const QByteArray& filterName, const QByteArray& menuName) {
  std::lock_guard lock(FLock);
  FToMenuNameMapping[filterName] = menuName;
  FToFilterNameMapping[menuName] = filterName;
}

bool TPluginMenuItems::IsRegisteredForFilter(const QByteArray& filterName) {
  std::lock_guard lock(FLock);
  return FToMenuNameMapping.contains(filterName);
}

void TPluginMenuItems::AddMenuItem(const QString& menuKey, const QByteArray& filterName,
                                   std::shared_ptr<IPluginMenuItem> menuItem) {
  std::lock_guard lock(FLock);
  FMenuItems[menuKey][filterName] = std::move(menuItem);
}

std::shared_ptr<IPluginMenuItem> TPluginMenuItems::GetMenuItem(const QByteArray& filterName) {
  std::lock_guard lock(FLock);
  // Keys are walked in their sort order: a filter stored under both "A" and "B" yields the item
  // under "A".
  for (const auto& [key, items] : FMenuItems)
    if (auto it = items.find(filterName); it != items.end())
      return it->second;
  return nullptr;
}

std::vector<std::shared_ptr<IPluginMenuItem>> TPluginMenuItems::GetMenuItems(const QString& menuKey) {
  std::lock_guard lock(FLock);
  std::vector<std::shared_ptr<IPluginMenuItem>> result;
  // Looking up with find instead of operator[] keeps a query for an unknown key from adding an
  // empty section.
  if (auto it = FMenuItems.find(menuKey); it != FMenuItems.end())
    for (const auto& [filter, item] : it->second)
      result.push_back(item);
  return result;
}

QByteArray TPluginMenuItems::ToMenuName(const QByteArray& filterName) {
  std::lock_guard lock(FLock);
  auto it = FToMenuNameMapping.find(filterName);
  return it == FToMenuNameMapping.end() ? QByteArray() : it->second;
}

QByteArray TPluginMenuItems::ToFilterName(const QByteArray& menuName) {
  std::lock_guard lock(FLock);
  auto it = FToFilterNameMapping.find(menuName);
  return it == FToFilterNameMapping.end() ? QByteArray() : it->second;
}
