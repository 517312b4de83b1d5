#pragma once
// What the main window asks of the helpers that run its menus, palettes, keyboard shortcuts and
// command line. Each helper's own module implements its seam and registers it.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QStringList>

#include <vector>

class QMenu;
class QMenuBar;
class QWidget;
class TOVTPropertyBarArea;
class TOVTDockArea;

class IMainFormMenuHelper {
public:
  virtual ~IMainFormMenuHelper() = default;
  // Binds every item of the menu bar to the menu command registered under its name.
  virtual void Initialize(QMenuBar& menuBar) = 0;
  // Refreshes the visible, enabled and checked state of every item of the menus, in order.
  virtual void UpdateMenu(const std::vector<QMenu*>& menus) = 0;
};

class IMainFormPalettesHelper {
public:
  virtual ~IMainFormPalettesHelper() = default;
  // Creates and docks the palettes and the property bars.
  virtual void Initialize(TOVTPropertyBarArea& propertyBarArea, TOVTDockArea& dockArea) = 0;
  // Stores and frees them.
  virtual void Release() = 0;
};

class IMainFormKeyboardShortcuts {
public:
  virtual ~IMainFormKeyboardShortcuts() = default;
  // True when the key was a shortcut and is consumed.
  virtual bool Process(const TToolKeyboardEventData& key) = 0;
  // Writes the active set's shortcuts into the menu items.
  virtual void UpdateMenu(QMenuBar& menuBar) = 0;
};

class IMainFormCommandLine {
public:
  virtual ~IMainFormCommandLine() = default;
  // Opens what the program's own command line names.
  virtual void ProcessParams() = 0;
  // Opens files handed over (dropped, or from a later start), all of the first one's kind.
  virtual void Process(const QStringList& paths) = 0;
  // A path a later start handed over: opened at once, or kept until the program is free again.
  virtual void HandOver(const QString& path) = 0;
};
