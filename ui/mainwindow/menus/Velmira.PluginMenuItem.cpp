/*
 * Reads and changes a plug-in menu action by running each access on the main thread and waiting
 * for its result.
 */
#include "ui/mainwindow/menus/Velmira.PluginMenuItem.h"

#include "core/Core.MainThread.h"

TPluginMenuItem::TPluginMenuItem(QAction* action) : FAction(action) {}

std::optional<bool> TPluginMenuItem::GetEnabled() {
  // The action is tested inside the call, on the main thread, since it could be deleted before the
  // call gets its turn there. An empty optional reports a deleted action, as distinct from a
  // disabled one.
  return TMainThread::SynchronizeResult<std::optional<bool>>(
      [this] { return FAction ? std::optional<bool>(FAction->isEnabled()) : std::nullopt; });
}

std::optional<QString> TPluginMenuItem::GetCaption() {
  return TMainThread::SynchronizeResult<std::optional<QString>>(
      [this] { return FAction ? std::optional<QString>(FAction->text()) : std::nullopt; });
}

bool TPluginMenuItem::SetEnabled(bool enabled) {
  // Capturing by reference works because the caller waits for the result, which keeps its
  // arguments alive.
  return TMainThread::SynchronizeResult<bool>([&] {
    if (!FAction)
      return false;
    FAction->setEnabled(enabled);
    return true;
  });
}

bool TPluginMenuItem::SetCaption(const QString& caption) {
  return TMainThread::SynchronizeResult<bool>([&] {
    if (!FAction)
      return false;
    FAction->setText(caption);
    return true;
  });
}
