/*
 * Reads and writes the settings of a brush variant file, driven by one table that ties each XML
 * entry and item to a settings field. ApplySetting and WriteSetting take one row of that table and
 * go through its Get and Set, so a new setting mostly needs only a new row. TBrushVariantXMLIndex
 * sorts the items of a parsed file by a hash of their names; Find gives a text, or null for a
 * missing item, in the form ApplySetting takes. The parser's constructors check the input's size
 * before the base class loads it.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLParser.h"

#include "core/Core.Common.h"
#include "presets/Velmira.PresetIds.h"

#include <QFileInfo>

#include <algorithm>

namespace {

TXMLDefinition VariantDefinition(const QString& shortVersion) {
  return {QStringLiteral("<!-- Velmira %1 Brush Definition -->").arg(shortVersion), TBrushVariantXMLParser::RootTag};
}

// A size equal to the limit still passes.
void CheckSize(int64_t size) {
  if (size > TBrushVariantXMLParser::MaxFileSize)
    throw EBrushVariantFileError(QStringLiteral("A brush variant file of %1 bytes is larger than the limit of %2 bytes")
                                     .arg(size)
                                     .arg(TBrushVariantXMLParser::MaxFileSize));
}

// The stream is checked before the store reads any of it.
TStream& Checked(TStream& stream) {
  // Counts what is left from the stream's position, so a variant embedded in a longer stream is
  // measured without the bytes before it.
  CheckSize(stream.Size() - stream.Position());
  return stream;
}

const QString& CheckedFile(const QString& fileName) {
  const QFileInfo info(fileName);
  // Only an existing regular file is measured. Any other path goes on unchanged, and the base
  // class constructor deals with it.
  if (info.isFile())
    CheckSize(info.size());
  return fileName;
}

using TSettings = TPaintCoreBrushSettings;
using TForm = TBrushVariantItemForm;

// Get and Set carry every field as int64_t, so one row type serves integers, booleans and
// enumerations alike. Set casts back to the field's own type and checks no range; that is up to
// the caller.
#define VARIANT_GET(field) [](const TSettings& s) { return int64_t(s.field); }
#define VARIANT_SET(field) [](TSettings& s, int64_t v) { s.field = decltype(TSettings::field)(v); }
// lo and hi are the limits that reading clamps to. Writing applies them only to rows with
// ClampOnWrite.
#define VARIANT_INT(entry, item, field, lo, hi) \
  {entry, item, TForm::Integer, lo, hi, VARIANT_GET(field), VARIANT_SET(field)}
#define VARIANT_BOOL(entry, item, field) \
  {entry, item, TForm::Boolean, 0, 1, VARIANT_GET(field), VARIANT_SET(field)}
// The table follows from the field's type, so a field cannot be paired with another enumeration's
// names. A type without its own BrushEnumXMLTable specialisation fails at link time. The zero
// limits are not used for this form.
#define VARIANT_ENUM(entry, item, field) \
  {entry, item, TForm::Enumeration, 0, 0, VARIANT_GET(field), VARIANT_SET(field), \
   &BrushEnumXMLTable<decltype(TSettings::field)>}
// For names that need more than a fixed table: the form tells ApplySetting and WriteSetting which
// mapping class to use.
#define VARIANT_FORM(entry, item, form, field) {entry, item, form, 0, 0, VARIANT_GET(field), VARIANT_SET(field)}

std::vector<TBrushVariantSettingItem> MakeSettingItems() {
  // general-method stands before general-submethod because a category name is looked up in the
  // list of the method already in the settings. Applying the rows in another order could read the
  // category against the wrong list. The item names are the file's format and need not resemble
  // the field: "brush-look" fills Shape_Shape.
  std::vector<TBrushVariantSettingItem> items{
      VARIANT_INT("spacing-parameters", "spacing-spacing", Spacing_Spacing, 1, 250),
      VARIANT_INT("spacing-parameters", "spacing-minspacing", Spacing_MinSpacing, 1, 20),
      VARIANT_INT("jitter-parameters", "jitter-rate", Jitter_Rate, 0, 250),
      VARIANT_ENUM("jitter-parameters", "jitter-controller", Jitter_Controller),
      VARIANT_BOOL("jitter-parameters", "jitter-invert", Jitter_ControllerInvert),
      VARIANT_BOOL("jitter-parameters", "jitter-scalewithsize", Jitter_ScaleWithSize),
      VARIANT_ENUM("stroke-parameters", "stroke-mode", Stroke_Attribute),
      VARIANT_INT("stroke-parameters", "stroke-opacity", Stroke_Opacity, 1, 100),
      VARIANT_FORM("general-parameters", "general-brushtype", TForm::BrushType, General_BrushType),
      VARIANT_FORM("general-parameters", "general-method", TForm::BrushMethod, General_BrushMethod),
      VARIANT_FORM("general-parameters", "general-submethod", TForm::BrushCategory, General_BrushCategory),
      VARIANT_BOOL("general-parameters", "general-antialias", General_AntiAlias),
      VARIANT_BOOL("general-parameters", "general-pickupunderlaying", General_PickupUnderlaying),
      VARIANT_INT("general-parameters", "general-opacity", Opacity_Opacity, 1, 100),
      VARIANT_INT("general-parameters", "general-minopacity", Opacity_MinOpacity, 0, 100),
      VARIANT_INT("general-parameters", "general-grain", Grain_Grain, 0, 100),
      VARIANT_BOOL("general-parameters", "general-randomizegrain", Grain_Randomize),
      VARIANT_INT("brush-parameters", "brush-size", Size_Size, 1, 999),
      VARIANT_INT("brush-parameters", "brush-minsize", Size_MinSize, 0, 100),
      VARIANT_ENUM("brush-parameters", "brush-look", Shape_Shape),
      VARIANT_INT("brush-parameters", "brush-feature", General_Feature, 0, 20),
      VARIANT_ENUM("brush-parameters", "brush-quality", General_Profile),
      VARIANT_ENUM("input-options", "size-controller", Size_Controller),
      VARIANT_BOOL("input-options", "size-invert", Size_ControllerInvert),
      VARIANT_ENUM("input-options", "angle-controller", Angle_Controller),
      VARIANT_BOOL("input-options", "angle-invert", Angle_ControllerInvert),
      VARIANT_ENUM("input-options", "flow-controller", AirBrush_Controller),
      VARIANT_BOOL("input-options", "flow-invert", AirBrush_ControllerInvert),
      VARIANT_ENUM("input-options", "depth-controller", Impasto_DepthController),
      VARIANT_BOOL("input-options", "depth-invert", Impasto_DepthControllerInvert),
      VARIANT_ENUM("input-options", "smoothing-controller", Impasto_SmoothController),
      VARIANT_BOOL("input-options", "smoothing-invert", Impasto_SmoothControllerInvert),
      VARIANT_ENUM("input-options", "color-controller", Color_Controller),
      VARIANT_BOOL("input-options", "color-invert", Color_ControllerInvert),
      VARIANT_ENUM("input-options", "feature-controller", General_FeatureController),
      VARIANT_BOOL("input-options", "feature-invert", General_FeatureControllerInvert),
      VARIANT_ENUM("input-options", "imagestamp-controller", ImageStamp_Controller),
      VARIANT_BOOL("input-options", "imagestamp-invert", ImageStamp_ControllerInvert),
      VARIANT_ENUM("input-options", "opacity-controller", Opacity_Controller),
      VARIANT_BOOL("input-options", "opacity-invert", Opacity_ControllerInvert),
      VARIANT_ENUM("input-options", "grain-controller", Grain_Controller),
      VARIANT_BOOL("input-options", "grain-invert", Grain_ControllerInvert),
      VARIANT_ENUM("input-options", "strokeopacity-controller", Stroke_OpacityController),
      VARIANT_BOOL("input-options", "strokeopacity-invert", Stroke_OpacityControllerInvert),
      VARIANT_ENUM("input-options", "waterflow-controller", Water_FlowController),
      VARIANT_BOOL("input-options", "waterflow-invert", Water_FlowControllerInvert),
      VARIANT_ENUM("input-options", "waterrate-controller", Water_RateController),
      VARIANT_BOOL("input-options", "waterrate-invert", Water_RateControllerInvert),
      VARIANT_INT("angle-parameters", "angle-angle", Angle_Angle, 0, 360),
      VARIANT_INT("angle-parameters", "angle-range", Angle_Range, 0, 360),
      VARIANT_INT("angle-parameters", "angle-ratio", Shape_Ratio, 1, 100),
      VARIANT_INT("airbrush-parameters", "airbrush-flow", Airbrush_Flow, 1, 100),
      VARIANT_INT("airbrush-parameters", "airbrush-minflow", AirBrush_MinFlow, 0, 100),
      VARIANT_INT("airbrush-parameters", "airbrush-pressure", Airbrush_Pressure, 1, 100),
      VARIANT_ENUM("impasto-parameters", "impasto-drawto", Impasto_DrawTo),
      VARIANT_ENUM("impasto-parameters", "impasto-method", Impasto_Method),
      VARIANT_BOOL("impasto-parameters", "impasto-invert", Impasto_Invert),
      VARIANT_INT("impasto-parameters", "impasto-depth", Impasto_Depth, 0, 100),
      VARIANT_INT("impasto-parameters", "impasto-smoothing", Impasto_Smooth, 0, 100),
      VARIANT_INT("well-parameters", "well-resaturation", Well_Resat, 0, 100),
      VARIANT_INT("well-parameters", "well-bleed", Well_Bleed, 0, 100),
      VARIANT_INT("well-parameters", "well-dryout", Well_Dryout, 1, 3000),
      VARIANT_ENUM("well-parameters", "resaturation-controller", Well_ResatController),
      VARIANT_BOOL("well-parameters", "resaturation-invert", Well_ResatControllerInvert),
      VARIANT_ENUM("well-parameters", "bleed-controller", Well_BleedController),
      VARIANT_BOOL("well-parameters", "bleed-invert", Well_BleedControllerInvert),
      VARIANT_BOOL("cloning-parameters", "clone-color", Color_Clone),
      VARIANT_ENUM("cloning-parameters", "clone-colormode", Color_CloneMode),
      VARIANT_ENUM("cloning-parameters", "clone-colormethod", Color_CloneMethod),
      VARIANT_ENUM("cloning-parameters", "clone-mode", Clone_Mode),
      VARIANT_ENUM("colorvariability-parameters", "colorvariability-type", Color_Variation),
      VARIANT_INT("colorvariability-parameters", "colorvariability-range1", Color_VariationA, 0, 100),
      VARIANT_INT("colorvariability-parameters", "colorvariability-range2", Color_VariationB, 0, 100),
      VARIANT_INT("colorvariability-parameters", "colorvariability-range3", Color_VariationC, 0, 100),
      VARIANT_BOOL("colorvariability-parameters", "colorvariability-legacy", Color_VariationLegacy),
      VARIANT_INT("bristle-parameters", "bristle-size", HairyBrush_BristleSize, 2, 50),
      VARIANT_INT("bristle-parameters", "bristle-clumpiness", HairyBrush_Clumpiness, 0, 50),
      VARIANT_ENUM("bristle-parameters", "bristle-profile", HairyBrush_BristleProfile),
      VARIANT_INT("coloring-parameters", "coloring-tolerance", Coloring_Tolerance, 0, 100),
      VARIANT_ENUM("coloring-parameters", "coloring-border", Coloring_BorderColor),
      VARIANT_INT("water-parameters", "water-flow", Water_Flow, 0, 100),
      VARIANT_INT("water-parameters", "water-rate", Water_Rate, 1, 75),
      VARIANT_INT("water-parameters", "water-fringe", Water_Fringe, 0, 50),
  };
  // Sets the few properties that the row macros have no argument for. Rows are found by item name,
  // so renaming an item above without doing so here would silently drop its special rule.
  for (TBrushVariantSettingItem& item : items) {
    if (QLatin1String(item.Item) == QLatin1String("jitter-scalewithsize"))
      item.VersionDefault = TBrushVariantVersionDefault::AtLeast10;
    else if (QLatin1String(item.Item) == QLatin1String("colorvariability-legacy"))
      item.VersionDefault = TBrushVariantVersionDefault::Below6;
    // Only brush-size is clamped when written; other integers are stored as they stand and clamped
    // when read.
    item.ClampOnWrite = QLatin1String(item.Item) == QLatin1String("brush-size");
  }
  return items;
}

#undef VARIANT_FORM
#undef VARIANT_ENUM
#undef VARIANT_BOOL
#undef VARIANT_INT
#undef VARIANT_SET
#undef VARIANT_GET

} // namespace

// Built on the first call and never changed afterwards, so references to its rows stay valid for
// the rest of the program.
const std::vector<TBrushVariantSettingItem>& BrushVariantSettingItems() {
  static const std::vector<TBrushVariantSettingItem> items = MakeSettingItems();
  return items;
}

// ============================================================================
// TBrushVariantXMLIndex
// ============================================================================

namespace {

// FNV-1a over the names' case-folded code units, as the store compares them.
class TNameHash {
public:
  // Entry names and item names are added one after the other, and the order counts: building and
  // searching must both add the entry first.
  template <class TText>
  TNameHash& Add(const TText& text) {
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      // Letters A to Z are folded by adding 32, so 'B' (66) becomes 'b' (98), and other characters
      // below 128 stay as they are. Only the rest need the slower Unicode folding. Names that
      // differ just in case must get equal hashes here, or Find would miss them.
      Unit(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u < 128 ? u : c.toCaseFolded().unicode());
    }
    // The zero marks where a name ends. Without it entry "ab" with item "c" would hash like entry
    // "a" with item "bc".
    Unit(0);
    return *this;
  }
  uint64_t Value() const { return FValue; }

private:
  void Unit(char16_t unit) {
    // Takes a whole 16-bit unit per step, not single bytes, and relies on unsigned overflow
    // wrapping. The values serve only this index in memory and are not stored.
    FValue = (FValue ^ unit) * 0x100000001B3ull;
  }
  uint64_t FValue = 0xCBF29CE484222325ull;
};

// Files mostly spell names as they are written, so the exact comparison decides most tests.
template <class TText>
bool SameName(const QString& name, const TText& text) {
  // The length test comes first because it is the cheapest way to reject a name.
  return name.size() == text.size() && (name == text || QString::compare(name, text, Qt::CaseInsensitive) == 0);
}

} // namespace

// The slots hold pointers to the store's entries and items, so the store must outlive the index
// and must not change while it is in use.
TBrushVariantXMLIndex::TBrushVariantXMLIndex(const TCustomXMLParser& store) {
  std::vector<const TXMLEntry*> seen;
  FSlots.reserve(128);
  for (int32_t e = 0; e < store.EntryCount(); ++e) {
    const TXMLEntry& entry = store.EntryAt(e);
    // Lookups find the first entry of a name; later ones are never read.
    if (std::any_of(seen.begin(), seen.end(), [&entry](const TXMLEntry* other) { return SameName(other->Name(), entry.Name()); }))
      continue;
    // The name is remembered even when the entry has no items, so a later entry of that name stays
    // hidden then too. If "brush-parameters" occurs twice, an item found only in the second counts
    // as missing.
    seen.push_back(&entry);
    // The entry's name is hashed once, and each item continues from a copy of that state.
    TNameHash entryHash;
    entryHash.Add(entry.Name());
    for (const TXMLItem& item : entry.Items())
      FSlots.push_back({TNameHash(entryHash).Add(item.Name()).Value(), &entry, &item});
  }
  // The sort must be stable: two items of one name in an entry have equal hashes and keep the
  // file's order, so Find meets the first one.
  std::stable_sort(FSlots.begin(), FSlots.end(), [](const TSlot& a, const TSlot& b) { return a.Hash < b.Hash; });
}

const QString* TBrushVariantXMLIndex::Find(QLatin1StringView entry, QLatin1StringView item) const {
  // Must add the names just as the constructor does, entry then item, or nothing would be found.
  const uint64_t hash = TNameHash().Add(entry).Add(item).Value();
  auto slot = std::lower_bound(FSlots.begin(), FSlots.end(), hash,
                               [](const TSlot& a, uint64_t value) { return a.Hash < value; });
  // Different names can share a hash, so each slot of the run is compared by name before it is
  // accepted.
  for (; slot != FSlots.end() && slot->Hash == hash; ++slot)
    if (SameName(slot->Entry->Name(), entry) && SameName(slot->Item->Name(), item))
      return &slot->Item->Value();
  // Null means the item is missing, while an item with an empty value gives a pointer to an empty
  // text. ApplySetting treats the two differently.
  return nullptr;
}

// ============================================================================
// TBrushVariantXMLParser
// ============================================================================

const QString TBrushVariantXMLParser::RootTag = QStringLiteral("Velmira-Brush-Definition");

// Reading looks only for the root element, so the header's version does not matter here.
TBrushVariantXMLParser::TBrushVariantXMLParser(TStream& stream)
    : TCustomExtendedXMLParser(VariantDefinition(QString()), Checked(stream), true) {}

// The version goes into the header comment of the definition, and the size check runs while the
// base class arguments are evaluated.
TBrushVariantXMLParser::TBrushVariantXMLParser(const QString& fileName, const QString& shortVersion)
    : TCustomExtendedXMLParser(VariantDefinition(shortVersion), CheckedFile(fileName), true) {}

// The default is clamped as well: with a minimum of 1, a missing item and a default of 0 give 1.
int32_t TBrushVariantXMLParser::ReadInteger(const QString& entry, const QString& item, int32_t defaultValue,
                                            int32_t min, int32_t max) const {
  return ClampInteger(ReadInteger(entry, item, defaultValue), min, max);
}

QUuid TBrushVariantXMLParser::ReadGUID(const QString& entry, const QString& item, const QUuid& defaultId,
                                       bool convert) const {
  // The text is an id exactly when two different defaults give the same answer.
  static const QUuid marker{QStringLiteral("{00000001-0000-0000-0000-000000000001}")};
  // A text that is no id gives the null id in this read and the marker in the next. A null id
  // really written in the file gives null both times and is returned as such, not replaced by
  // defaultId.
  const QUuid id = ReadGUID(entry, item, QUuid());
  if (id == ReadGUID(entry, item, marker))
    return id;
  bool isNumber = false;
  // Accepts a number in the range of int32_t, including negative ones: "-1" is passed on as the
  // hash 4294967295. "3000000000" does not fit, so it gives defaultId even when convert is set.
  const int32_t value = ReadString(entry, item, QString()).toInt(&isNumber);
  return convert && isNumber ? PresetIdFromHash(uint32_t(value)) : defaultId;
}

// A number without a name is logged by the mapping and written as an empty text.
void TBrushVariantXMLParser::WriteBrushType(const QString& entry, const QString& item, TPaintCoreType value) {
  WriteString(entry, item, TBrushTypeXMLMapping::ToString(value));
}

void TBrushVariantXMLParser::WriteBrushMethod(const QString& entry, const QString& item, TPaintCoreMethod value) {
  WriteString(entry, item, TBrushMethodXMLMapping::ToString(value));
}

// The method selects the list of names, so it must be the one stored beside the category;
// otherwise the name could not be read back.
void TBrushVariantXMLParser::WriteBrushCategory(const QString& entry, const QString& item, TPaintCoreMethod method,
                                                TPaintCoreCategory value) {
  WriteString(entry, item, TBrushCategoryXMLMapping::ToString(method, value));
}

// Stores one setting from its text in the file, where null means the item is missing. What the
// field already holds is the usual fallback, so settings must be filled with sensible values
// before the first call.
void TBrushVariantXMLParser::ApplySetting(const TBrushVariantSettingItem& item, const QString* text,
                                          TPaintCoreBrushSettings& settings, int32_t version) {
  const int64_t current = item.Get(settings);
  const QString value = text ? *text : QString();
  switch (item.Form) {
  case TForm::Integer: {
    // Text that is not an integer counts like a missing item and keeps the current value. The
    // clamp applies in either case: for spacing-spacing "400" becomes 250, and a current value of
    // 0 becomes 1.
    const int32_t number = text ? TextToInteger(value).value_or(int32_t(current)) : int32_t(current);
    item.Set(settings, ClampInteger(number, item.Min, item.Max));
    break;
  }
  case TForm::Boolean: {
    // The file's version matters only when the item is missing. Version 9 then turns
    // jitter-scalewithsize off and version 10 turns it on; colorvariability-legacy is on for
    // version 5 and off for version 6. Other booleans keep their current value.
    bool defaultValue = current != 0;
    if (item.VersionDefault == TBrushVariantVersionDefault::AtLeast10)
      defaultValue = version >= 10;
    else if (item.VersionDefault == TBrushVariantVersionDefault::Below6)
      defaultValue = version < 6;
    // Only the exact text "0" is false; any other text, even an empty one, is true.
    item.Set(settings, (text ? value != QStringLiteral("0") : defaultValue) ? 1 : 0);
    break;
  }
  case TForm::Enumeration:
    // A missing item arrives as an empty text, which Read answers with no value, so the current
    // one stays without a log message.
    item.Set(settings, item.Table().Read(value).value_or(uint8_t(current)));
    break;
  case TForm::BrushType:
    // Here a missing item is logged as an unknown type, because the mapping sees only an empty
    // name; the current value is kept.
    item.Set(settings, TBrushTypeXMLMapping::FromString(value, int32_t(current)));
    break;
  case TForm::BrushMethod:
    item.Set(settings, TBrushMethodXMLMapping::FromString(value, int32_t(current)));
    break;
  case TForm::BrushCategory:
    // Uses the method from the settings, not from the file: "Soft Smear" gives 1 when
    // General_BrushMethod is already 4, and keeps the current category when it is 0.
    item.Set(settings, TBrushCategoryXMLMapping::FromString(settings.General_BrushMethod, value, int32_t(current)));
    break;
  }
}

// The counterpart of ApplySetting: it writes the item whatever its value, so a written item never
// depends on the version rules when it is read again.
void TBrushVariantXMLParser::WriteSetting(const TBrushVariantSettingItem& item,
                                          const TPaintCoreBrushSettings& settings) {
  const QString entry = QString::fromLatin1(item.Entry), name = QString::fromLatin1(item.Item);
  const int64_t value = item.Get(settings);
  switch (item.Form) {
  case TForm::Integer:
    // A brush-size of 1500 is written as 999, while a row without ClampOnWrite keeps its number in
    // the file even outside its limits.
    WriteInteger(entry, name, item.ClampOnWrite ? ClampInteger(int32_t(value), item.Min, item.Max) : int32_t(value));
    break;
  case TForm::Boolean:
    WriteBool(entry, name, value != 0);
    break;
  case TForm::Enumeration:
    // The default settings supply the text for a value past the table's end, so the file still
    // holds a name that Read accepts.
    WriteString(entry, name, item.Table().Write(uint8_t(value), uint8_t(item.Get(TPaintCoreBrushSettings::Default()))));
    break;
  case TForm::BrushType:
    WriteBrushType(entry, name, int32_t(value));
    break;
  case TForm::BrushMethod:
    WriteBrushMethod(entry, name, int32_t(value));
    break;
  case TForm::BrushCategory:
    // The category is named from the list of the method in the same settings, which keeps the two
    // items consistent in the file.
    WriteBrushCategory(entry, name, settings.General_BrushMethod, int32_t(value));
    break;
  }
}
