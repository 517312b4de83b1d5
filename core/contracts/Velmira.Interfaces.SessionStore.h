#pragma once
// The session store contract: the sections of the session file, the store that reads and
// writes them, and the entries through which services keep their state in a section.
// The sections' names are stored in the program's files: keep the order and append only.

#include <QString>

#include <cstdint>
#include <map>
#include <optional>

enum class TSessionSection : uint8_t {
  MRU, Colors, Tools, Palettes, ProductUpdate, Presets, Messages, PalettesLayout, Stylus, Windows
};

// The section's element name in the session file.
QString SessionSectionName(TSessionSection section);

// A section's name/value pairs; names are told apart with letter case.
using TSessionValues = std::map<QString, QString>;

class ISessionStore {
public:
  virtual ~ISessionStore();

  // Starts an empty document bound to the file; false when one is already held.
  virtual bool CreateEmpty(const QString& fileName) = 0;
  // Reads the file into a document bound to it (a missing file gives an empty one);
  // false when one is already held or reading failed.
  virtual bool LoadFrom(const QString& fileName) = 0;
  // Writes the document to the file it is bound to; false without a document or on failure.
  virtual bool SaveTo(const QString& fileName) = 0;
  // Sets every pair in the section's element; pairs not in `values` stay.
  virtual bool WriteSection(TSessionSection section, const TSessionValues& values) = 0;
  // Every pair of the section (empty when it is missing); nothing without a document.
  virtual std::optional<TSessionValues> ReadSection(TSessionSection section) = 0;
  virtual void Unload() = 0;
  virtual bool Loaded() const = 0;
};

// Keeps one service's state in one section of the session.
class ISessionEntry {
public:
  virtual ~ISessionEntry();

  virtual TSessionSection GetSection() const = 0;
  // Restores the state from the whole section, picking its own names.
  virtual bool LoadValues(const TSessionValues& values) = 0;
  // Adds the state's pairs to the set.
  virtual bool SaveValues(TSessionValues& values) = 0;
};
