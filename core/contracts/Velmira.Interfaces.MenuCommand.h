#pragma once
// The object behind one menu item and its shortcut: whether the item is visible and enabled,
// and what a click does. Registered under its class name, one instance per program.

#include "core/contracts/Velmira.Interfaces.MenuItem.h"

#include <QString>

#include <cstdint>
#include <memory>

class IDocuments;
class TDocumentData;
class TGroupLayer;
class TPixelLayer;
class TTextLayer;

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
  // The rest of the snapshot; the defaults answer as without a document.
  virtual uint32_t TranslateSource() { return 0; }
  // True without text layers, or when the user agreed to rasterize them; may ask the user.
  virtual bool TextRasterized() { return true; }
  virtual std::shared_ptr<IDocuments> Documents() { return nullptr; }
  virtual TDocumentData* DocumentData() { return nullptr; }
  virtual TPixelLayer* Layer() { return nullptr; }
  virtual TGroupLayer* GroupLayer() { return nullptr; }
  virtual TTextLayer* TextLayer() { return nullptr; }
  virtual bool HasDocument() { return false; }
  virtual bool HasSelection() { return false; }
  virtual bool HasImpasto() { return false; }
  virtual bool HasLayerBackground() { return false; }
  virtual bool IsLayerGroup() { return false; }
  virtual bool IsLayerVisible() { return false; }
  // True without an active layer.
  virtual bool IsLayerEmpty() { return true; }
  virtual bool IsLayerImpasto() { return false; }
  virtual bool IsLayerGrouped() { return false; }
  // The document's recorded events are protected.
  virtual bool IsProtected() { return false; }
};

class IMenuCommand {
public:
  virtual ~IMenuCommand() = default;
  // Binds the command to its item once; the item is not owned.
  virtual void Attach(IMenuItem* menuItem) = 0;
  virtual void Execute() = 0;
  virtual void Update() = 0;
};

// Runs a menu command by its class name, without its menu item (buttons, palettes, messages).
class IMenuCommandFactory {
public:
  virtual ~IMenuCommandFactory() = default;
  // Whether a command is registered under the name; builds nothing and logs nothing.
  virtual bool Has(const QString& commandName) = 0;
  // Null, with a warning in the log, when no command is registered under the name.
  virtual std::shared_ptr<IMenuCommand> Get(const QString& commandName) = 0;
  // Failures are logged, never raised to the caller.
  virtual void Execute(const QString& commandName) = 0;
};
