#pragma once
// Enumerations of the palettes.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QUuid>

#include <cstdint>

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

// The palette layouts: the standard ones of the installation, the user's, and the active data
// kept in the session.
class IPalettesLayoutLibrary {
public:
  virtual ~IPalettesLayoutLibrary() = default;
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
