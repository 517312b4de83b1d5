#pragma once
// The object behind one menu item and its shortcut: whether the item is visible and enabled,
// and what a click does. Registered under its class name, one instance per program.

#include "core/contracts/Velmira.Interfaces.MenuItem.h"

// Cached facts about the active document that menu commands read after Update.
class IMenuCommandStatus {
public:
  virtual ~IMenuCommandStatus() = default;
  virtual void Update() = 0;
  // The main-menu interaction is not blocked.
  virtual bool IsUnlocked() = 0;
  virtual bool HasLayer() = 0;
  virtual bool IsLayerPixel() = 0;
  virtual bool IsLayerText() = 0;
  virtual bool IsLayerBackground() = 0;
};

class IMenuCommand {
public:
  virtual ~IMenuCommand() = default;
  // Binds the command to its item once; the item is not owned.
  virtual void Attach(IMenuItem* menuItem) = 0;
  virtual void Execute() = 0;
  virtual void Update() = 0;
};
