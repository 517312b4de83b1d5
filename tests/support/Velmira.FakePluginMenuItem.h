#pragma once
// A plug-in menu item for tests: keeps its state, and can be deleted by "the menus" (Gone),
// after which it reports itself gone like the real item.

#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"

#include <mutex>

class TFakePluginMenuItem : public IPluginMenuItem {
public:
  explicit TFakePluginMenuItem(QString caption = {}, bool enabled = true)
      : FCaption(std::move(caption)), FEnabled(enabled) {}

  std::optional<bool> GetEnabled() override {
    std::lock_guard lock(FLock);
    return FGone ? std::nullopt : std::optional<bool>(FEnabled);
  }
  std::optional<QString> GetCaption() override {
    std::lock_guard lock(FLock);
    return FGone ? std::nullopt : std::optional<QString>(FCaption);
  }
  bool SetEnabled(bool enabled) override {
    std::lock_guard lock(FLock);
    if (!FGone)
      FEnabled = enabled;
    return !FGone;
  }
  bool SetCaption(const QString& caption) override {
    std::lock_guard lock(FLock);
    if (!FGone)
      FCaption = caption;
    return !FGone;
  }

  void Delete() {
    std::lock_guard lock(FLock);
    FGone = true;
  }
  bool Enabled() {
    std::lock_guard lock(FLock);
    return FEnabled;
  }
  QString Caption() {
    std::lock_guard lock(FLock);
    return FCaption;
  }

private:
  std::mutex FLock;
  QString FCaption;
  bool FEnabled;
  bool FGone = false;
};
