#pragma once
// The names a brush variant file gives to numbers and enumeration values: brush types, methods
// and categories (the method's list) by name, and the settings' enumerations by their value
// names with the spellings the files use. Names are matched ignoring case.

#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class TBrushTypeXMLMapping {
public:
  // The type named value; defaultValue, after logging "Unknown type %s", for any other text.
  static TPaintCoreType FromString(const QString& value, TPaintCoreType defaultValue = 0);
  // The name of types 0..7; the empty text, after logging "Unknown type %d", for others.
  static QString ToString(TPaintCoreType value);
};

class TBrushMethodXMLMapping {
public:
  static TPaintCoreMethod FromString(const QString& value, TPaintCoreMethod defaultValue = 0);
  // The name of methods 0..8; the empty text after logging for others.
  static QString ToString(TPaintCoreMethod value);
};

class TBrushCategoryXMLMapping {
public:
  // The position of value in the method's category list; defaultValue after logging for a name
  // the list lacks (a method outside 0..8 has an empty list).
  static TPaintCoreCategory FromString(TPaintCoreMethod method, const QString& value,
                                       TPaintCoreCategory defaultValue = 0);
  static QString ToString(TPaintCoreMethod method, TPaintCoreCategory value);
};

// How one settings enumeration is spelt in a variant file. Reading removes every Removed text
// (ignoring case), then takes an alias or a value name equal to what is left.
struct TBrushEnumXMLTable {
  std::vector<QString> ValueNames;  // in value order
  std::vector<QString> Written;     // the text written for each value, in value order
  std::vector<QString> Removed;
  std::vector<std::pair<QString, uint8_t>> Aliases;

  std::optional<uint8_t> Read(const QString& text) const;
  // The written text of value; for a number past the list, the text of defaultValue, so that a
  // damaged field is stored as something the reader takes.
  QString Write(uint8_t value, uint8_t defaultValue) const;
};

// The table of each settings enumeration a variant file holds.
template <class TEnum>
const TBrushEnumXMLTable& BrushEnumXMLTable();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreInputController>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreBrushShape>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreImpastoDrawTo>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreImpastoMethod>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreCloneMode>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreColorVariation>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreCloneColorMethod>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreBrushProfile>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreColoringBorderColor>();
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreStrokeAttribute>();
