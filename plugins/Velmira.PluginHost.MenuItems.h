#pragma once
// Which menu item the program made for which filter, under which plug-in menu section, and
// which menu plug-in serves a filter's item. The menus own the items.

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class IPluginMenuItem;

class TPluginMenuItems {
public:
  TPluginMenuItems();
  ~TPluginMenuItems();

  // Records both directions, replacing earlier values.
  void RegisterForFilter(const QByteArray& filterName, const QByteArray& menuName);
  bool IsRegisteredForFilter(const QByteArray& filterName);
  // Replaces an item recorded under the same key and filter.
  void AddMenuItem(const QString& menuKey, const QByteArray& filterName, std::shared_ptr<IPluginMenuItem> menuItem);
  // The first item recorded for the filter under any key, or null.
  std::shared_ptr<IPluginMenuItem> GetMenuItem(const QByteArray& filterName);
  // Empty for an unknown key.
  std::vector<std::shared_ptr<IPluginMenuItem>> GetMenuItems(const QString& menuKey);
  // Empty when no menu plug-in serves the filter.
  QByteArray ToMenuName(const QByteArray& filterName);
  QByteArray ToFilterName(const QByteArray& menuName);

private:
  // The menus build on the main thread while a plug-in call registers on its own.
  std::mutex FLock;
  std::map<QString, std::map<QByteArray, std::shared_ptr<IPluginMenuItem>>> FMenuItems;
  std::map<QByteArray, QByteArray> FToMenuNameMapping;
  std::map<QByteArray, QByteArray> FToFilterNameMapping;
};
