#pragma once
// Enumerations of the palettes.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

enum class TPaletteKind : uint8_t { Default, Custom };

class QWidget;
class TOVTPropertyBarArea;

// The registry of the palettes and bars that the main window docks, as far as the main window
// lays them out.
class IPalettes {
public:
  virtual ~IPalettes() = default;
  // Connects the registry to the main window's property bar area and dock area.
  virtual void Attach(TOVTPropertyBarArea* barArea, QWidget* dockArea) = 0;
  // Applies a layout stored as name/value pairs; false for an empty set.
  virtual bool LoadFrom(const TSessionValues& values) = 0;
  // Adds the current arrangement to values; false when it could not.
  virtual bool SaveTo(TSessionValues& values) = 0;
  // Whether every pair of a stored layout can be applied; nothing is changed.
  virtual bool IsValidLayout(const TSessionValues& values) = 0;
};

// One stored palette layout: a file of the installation's (read-only) or of the user's.
class IPalettesLayoutItem {
public:
  virtual ~IPalettesLayoutItem() = default;
  virtual QUuid Id() const = 0;
  virtual QString GetName() const = 0;
  virtual bool IsReadOnly() const = 0;
  // The layout values of the file; empty when it no longer reads or holds none.
  virtual TSessionValues GetData() = 0;
  // Deletes the file of a user layout; false for a read-only layout or a file already gone.
  // Raises when the file system refuses.
  virtual bool DeleteData() = 0;
};

using TPalettesLayoutItems = std::vector<std::shared_ptr<IPalettesLayoutItem>>;

// The palette layouts: the standard ones of the installation, the user's, and the active data
// kept in the session.
class IPalettesLayoutLibrary {
public:
  virtual ~IPalettesLayoutLibrary() = default;
  // Adds a layout per readable "*.xml" file of the folder; false when it has none.
  virtual bool LoadPresets(const QString& folderName) = 0;
  // The active data becomes a copy of the session's values.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  // Adds the active data to values, replacing pairs of the same name.
  virtual bool SaveSession(TSessionValues& values) = 0;
  // In the order loaded or added: the standard layouts first.
  virtual const TPalettesLayoutItems& Items() const = 0;
  // The first layout of that name in any letter case, or -1.
  virtual int32_t IndexOf(const QString& name) const = 0;
  // Null for an unknown id.
  virtual std::shared_ptr<IPalettesLayoutItem> GetItem(const QUuid& id) const = 0;
  // Deletes a user layout and its file; false for a read-only or unknown one. Raises when the
  // file system refuses.
  virtual bool DeleteItem(const QUuid& id) = 0;
  // Saves data as a new user layout of that name; false for an empty name or no data. Raises
  // when the folder or the file cannot be written.
  virtual bool AddItem(const QString& name, const TSessionValues& data) = 0;
  // A copy of the active layout data; empty when none was stored.
  virtual TSessionValues GetActiveData() = 0;
  // Replaces the active data by data.
  virtual void SetActiveData(const TSessionValues& data) = 0;
  // The data of the layout with that id; false when no layout has it.
  virtual bool GetItemData(const QUuid& id, TSessionValues& data) = 0;
};

// What the registry asks of every palette frame.
class IPalette {
public:
  virtual ~IPalette() = default;
  // The frame's Ident.
  virtual QString ID() const = 0;
  virtual QString GetTitle() const = 0;
  virtual TPaletteKind GetKind() const = 0;
  // The palette's own keys of the session's palette section; false when values is null.
  virtual bool LoadSession(const TSessionValues* values) = 0;
  virtual bool SaveSession(TSessionValues* values) = 0;
};
