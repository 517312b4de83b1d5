#pragma once
// One menu item that the plug-in menu made for a filter, as the plug-in host reaches it. The
// menus own and may delete the item at any time; every member may be called from any thread
// and reports a deleted item instead of touching it.

#include <QString>

#include <optional>

class IPluginMenuItem {
public:
  virtual ~IPluginMenuItem() = default;
  // Empty when the item is gone.
  virtual std::optional<bool> GetEnabled() = 0;
  virtual std::optional<QString> GetCaption() = 0;
  // False when the item is gone.
  virtual bool SetEnabled(bool enabled) = 0;
  virtual bool SetCaption(const QString& caption) = 0;
};
