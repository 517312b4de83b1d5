#pragma once
// The settings store of brush variant files: header "<!-- Velmira <major.minor> Brush
// Definition -->", root element "Velmira-Brush-Definition", and the typed values those files
// hold: clamped integers, ids (older files' 32-bit ids accepted where asked), brush types,
// methods and categories by name, and the settings' enumerations by the file's spellings.

#include "core/Core.ExtendedXMLParser.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLMapping.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <vector>

// Raised for a variant file that is refused before it is read.
class EBrushVariantFileError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// How a settings field is stored in a variant file.
enum class TBrushVariantItemForm : uint8_t { Integer, Boolean, Enumeration, BrushType, BrushMethod, BrushCategory };
// Booleans whose absent value depends on the file's format version.
enum class TBrushVariantVersionDefault : uint8_t { None, AtLeast10, Below6 };

// One settings field's item: where it lives, its form, its range when read, the field itself.
struct TBrushVariantSettingItem {
  const char* Entry;
  const char* Item;
  TBrushVariantItemForm Form;
  int32_t Min = 0;
  int32_t Max = 0;
  int64_t (*Get)(const TPaintCoreBrushSettings&) = nullptr;
  void (*Set)(TPaintCoreBrushSettings&, int64_t) = nullptr;
  const TBrushEnumXMLTable& (*Table)() = nullptr;
  TBrushVariantVersionDefault VersionDefault = TBrushVariantVersionDefault::None;
  // Written clamped to Min..Max too (the brush size: a size of 0 paints nothing).
  bool ClampOnWrite = false;
};

// The 83 settings items in the order a new file receives them, field by field.
const std::vector<TBrushVariantSettingItem>& BrushVariantSettingItems();

// Finds item texts as the store does (the first entry of a name, the first item of a name in it,
// names compared ignoring case) without walking the entries: a file holds some ninety items, and
// a start reads thousands of files. Built over a store that no longer changes.
class TBrushVariantXMLIndex {
public:
  explicit TBrushVariantXMLIndex(const TCustomXMLParser& store);
  // Null when the store has no such item.
  const QString* Find(QLatin1StringView entry, QLatin1StringView item) const;

private:
  struct TSlot {
    uint64_t Hash;
    const TXMLEntry* Entry;
    const TXMLItem* Item;
  };
  std::vector<TSlot> FSlots;  // by hash, equal hashes in file order
};

class TBrushVariantXMLParser : public TCustomExtendedXMLParser {
public:
  // Variant files come from packages and hand edits; a real one is a few kilobytes.
  static constexpr int64_t MaxFileSize = 4 * 1024 * 1024;
  static const QString RootTag;

  // A store read from the stream's position. Raises EBrushVariantFileError for more than
  // MaxFileSize bytes, and what the store raises for a text it cannot read.
  explicit TBrushVariantXMLParser(TStream& stream);
  // A store for writing fileName, loaded from it when it exists (refused as above); shortVersion
  // is the program's "major.minor" for the header.
  TBrushVariantXMLParser(const QString& fileName, const QString& shortVersion);

  using TCustomExtendedXMLParser::ReadGUID;
  using TCustomXMLParser::ReadInteger;
  // The store's integer, then clamped to min..max.
  int32_t ReadInteger(const QString& entry, const QString& item, int32_t defaultValue, int32_t min, int32_t max) const;
  // The strict id form; with convert, a text that is a 32-bit integer gives PresetIdFromHash of it.
  QUuid ReadGUID(const QString& entry, const QString& item, const QUuid& defaultId, bool convert) const;

  // Reads the item's text (null when the item is absent) into its field of settings, with the
  // field's present value as default (the version's for the version-dependent Booleans).
  static void ApplySetting(const TBrushVariantSettingItem& item, const QString* text, TPaintCoreBrushSettings& settings,
                           int32_t version);
  // The brush size is clamped to its range; every other value is written as it is.
  void WriteSetting(const TBrushVariantSettingItem& item, const TPaintCoreBrushSettings& settings);

  void WriteBrushType(const QString& entry, const QString& item, TPaintCoreType value);
  void WriteBrushMethod(const QString& entry, const QString& item, TPaintCoreMethod value);
  void WriteBrushCategory(const QString& entry, const QString& item, TPaintCoreMethod method, TPaintCoreCategory value);
};
