#pragma once
// A menu item of the plug-in menu as the plug-in host reaches it: the action, watched so that
// a deleted one is reported instead of touched, read and changed on the main thread only,
// whichever thread asks.

#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"

#include <QAction>
#include <QPointer>

class TPluginMenuItem : public IPluginMenuItem {
public:
  // Made on the main thread, with the action alive.
  explicit TPluginMenuItem(QAction* action);

  std::optional<bool> GetEnabled() override;
  std::optional<QString> GetCaption() override;
  bool SetEnabled(bool enabled) override;
  bool SetCaption(const QString& caption) override;

private:
  QPointer<QAction> FAction;
};
