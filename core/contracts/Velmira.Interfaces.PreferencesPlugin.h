#pragma once
// The plug-in pages of the preferences window: one page per page item that plug-ins
// registered, known by the item's name while the window is open.

#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class IPreferencesEntry;
class QObject;

class IPreferencesPluginFrame {
public:
  virtual ~IPreferencesPluginFrame() = default;
  // The page's form in the dialog manager; -1 while the page is not set up.
  virtual intptr_t GetDlgMgrForm() = 0;
  // The page's bounds, rounded to whole pixels.
  virtual QRect GetClientRect() = 0;
  // Takes the control over from the dialog manager and keeps it until the page closes.
  virtual void AddControl(void* control) = 0;
  // The changed settings take effect after a restart.
  virtual void ShowRestartHint() = 0;
};

class IPreferencesPlugin {
public:
  virtual ~IPreferencesPlugin() = default;
  // Makes one page per page item of the plug-in registry, owned by `owner`.
  virtual std::vector<std::shared_ptr<IPreferencesEntry>> CreateEntries(QObject* owner) = 0;
  virtual void ReleaseEntries() = 0;
  // The open page registered under the name, or null.
  virtual std::shared_ptr<IPreferencesPluginFrame> GetFrame(const QByteArray& name) = 0;
};
