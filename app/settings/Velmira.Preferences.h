#pragma once
// The preferences service: the program's 72 settings with their built-in defaults, kept
// in "Preferences.xml", where only the values that differ from their defaults are written.

#include "core/Core.XMLParser.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>
#include <vector>

// The elements of the preferences file; the names are stored.
enum class TPreferencesGroup : uint8_t {
  General, UserInterface, Performance, FileHandling, TransparencyUnits, ProductUpdate, Painting, GuidesGrid, Tools
};

QString PreferencesGroupName(TPreferencesGroup group);

// Raised when a text is no colour of six hexadecimal digits.
class EConvertError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Colours are kept as "RRGGBB" texts.
TVariantValue FromColorRGB8(TColorRGB8 color);
// Raises EConvertError "'<text>' is not a valid TColorRGB8 value" for anything but six
// hexadecimal digits (and for a value that is no text).
TColorRGB8 AsColorRGB8(const TVariantValue& value);
TColorRGB8 AsColorRGB8Def(const TVariantValue& value, TColorRGB8 defaultColor);

// The header and root of "Preferences.xml"; the header names the program's major.minor.
class TPreferencesXMLParser : public TCustomXMLParser {
public:
  TPreferencesXMLParser(const QString& fileName, bool parseFile);
};

// One setting: its element, built-in default and current value.
class TPreferencesValue {
public:
  TPreferencesValue(TPreferencesGroup group, const TVariantValue& value);

  TPreferencesGroup FGroup;
  TVariantValue FDefault;
  TVariantValue FValue;

  // The current value differs from the default in kind or in value.
  bool Modified() const { return !(FValue == FDefault); }
};

class TPreferences : public IPreferences {
public:
  // Every entry at its default; the temporary folder defaults to the system's.
  TPreferences();

  bool LoadFrom(const QString& fileName) override;
  bool SaveTo(const QString& fileName) override;
  // Integer settings that divide or size something answer within their sane range, so
  // that a hand-edited file cannot stop the program; the stored value is kept as read.
  TVariantValue GetValue(TPreferencesEntry entry) const override;
  void SetValue(TPreferencesEntry entry, const TVariantValue& value) override;

  // The entry with its group and default.
  const TPreferencesValue& Entry(TPreferencesEntry entry) const;

private:
  // One per key, in key order; filled once by the constructor.
  std::vector<TPreferencesValue> FEntries;

  void ReadEntries(const TPreferencesXMLParser& store);
};

void RegisterPreferencesTypes();
