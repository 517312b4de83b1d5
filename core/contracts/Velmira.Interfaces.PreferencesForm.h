#pragma once
// The preferences window and its pages: a page reads its keys when the window opens and writes
// them back only when the window is closed with OK.

#include <QString>

class QWidget;

// The window as its pages see it.
class IPreferencesHost {
public:
  virtual ~IPreferencesHost() = default;
  // Shows the hint that the changes take effect at the next start.
  virtual void SetRestartNeeded() = 0;
};

// One page of the window.
class IPreferencesEntry {
public:
  virtual ~IPreferencesEntry() = default;
  // The translated title of the navigation list.
  virtual QString GetTitle() = 0;
  // The page's widget, or null (such a page is never shown).
  virtual QWidget* GetFrame() = 0;
  // Keeps the host and loads the page's keys; change handlers stay silent meanwhile.
  virtual void Initialize(IPreferencesHost* host) = 0;
  // One-time layout, the first time the page is shown.
  virtual void Arrange() = 0;
  // Once, when the window closes; with apply the page writes its controls back.
  virtual void Finalize(bool apply) = 0;
};

// Edit > Preferences...: shows the window modally on the main thread; any thread may call.
class IPreferencesForm {
public:
  virtual ~IPreferencesForm() = default;
  virtual void Show() = 0;
};
