/*
 * Translates between the names in brush variant files and the numbers the settings hold. Types,
 * methods and categories are positions in fixed name lists, and a category's list is chosen by its
 * method. The settings' enumerations each have a table, built by Plain, Suffixed or Spaced and
 * adjusted where one value is spelt differently. Lists and tables are created on first use and
 * then shared unchanged. An unknown type, method or category name is logged and replaced by the
 * caller's default, while an unknown enumeration text gives no value.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLMapping.h"

#include "core/Core.Logging.h"

#include <QStringList>

namespace {

// A name's position is the type's number, so "Pixel" is 5. Inserting a name anywhere but at the
// end would renumber the ones after it.
const QStringList& TypeNames() {
  static const QStringList names{QStringLiteral("Circular"), QStringLiteral("Imagestamp"),
                                 QStringLiteral("Captured"), QStringLiteral("Airbrush"),
                                 QStringLiteral("Pixel Airbrush"), QStringLiteral("Pixel"),
                                 QStringLiteral("Hairy Brush"), QStringLiteral("Watercolor")};
  return names;
}

// Positions are method numbers and must stay in step with the outer order of CategoryNames:
// "Smear" is 4 here, and entry 4 there holds the smear categories.
const QStringList& MethodNames() {
  static const QStringList names{QStringLiteral("Cover"),    QStringLiteral("Mild-Cover"), QStringLiteral("Buildup"),
                                 QStringLiteral("Eraser"),   QStringLiteral("Smear"),      QStringLiteral("Clone"),
                                 QStringLiteral("Coloring"), QStringLiteral("Warping"),    QStringLiteral("Other")};
  return names;
}

// The six kinds that the covering methods share, followed by the method's name.
QStringList CoverKinds(const QString& method) {
  QStringList names;
  for (const char* kind : {"Flat", "Soft", "Grainy Flat", "Grainy Soft", "Grainy Edge Flat", "Grainy Hard"})
    names.append(QString::fromLatin1(kind) + QLatin1Char(' ') + method);
  return names;
}

// The same first four kinds in the same order as CoverKinds, so "Grainy Flat" is category 2 in
// both.
QStringList FourKinds(const QString& method) {
  QStringList names;
  for (const char* kind : {"Flat", "Soft", "Grainy Flat", "Grainy Soft"})
    names.append(QString::fromLatin1(kind) + QLatin1Char(' ') + method);
  return names;
}

// Indexed by method, then by category: "Blur Other" is method 8, category 3. Both orders carry
// meaning, so new names belong at the end of a list.
const std::vector<QStringList>& CategoryNames() {
  static const std::vector<QStringList> names{
      CoverKinds(QStringLiteral("Cover")),
      CoverKinds(QStringLiteral("Mild-Cover")),
      CoverKinds(QStringLiteral("Buildup")),
      {QStringLiteral("Remove Soft Eraser"), QStringLiteral("Background Soft Eraser"),
       QStringLiteral("Grainy Soft Eraser")},
      FourKinds(QStringLiteral("Smear")),
      FourKinds(QStringLiteral("Clone")),
      FourKinds(QStringLiteral("Coloring")),
      {QStringLiteral("Warp Warping"), QStringLiteral("Zoom In Warping"), QStringLiteral("Zoom Out Warping"),
       QStringLiteral("Twirl CW Warping"), QStringLiteral("Twirl CCW Warping")},
      {QStringLiteral("Darken Other"), QStringLiteral("Lighten Other"), QStringLiteral("Sharpen Other"),
       QStringLiteral("Blur Other"), QStringLiteral("Add Grain Other"), QStringLiteral("Difference Other"),
       QStringLiteral("Reduce Saturation Other"), QStringLiteral("Add Contrast Other")},
  };
  return names;
}

// Gives the position of the first name equal to value ignoring case, or -1, which callers take as
// unknown. An empty value matches none of the lists here.
int32_t IndexIn(const QStringList& names, const QString& value) {
  for (qsizetype i = 0; i < names.size(); ++i)
    if (QString::compare(names[i], value, Qt::CaseInsensitive) == 0)
      return int32_t(i);
  return -1;
}

// Numbers may come from damaged settings, so both ends are tested before one is used as an index.
bool InList(const QStringList& names, int32_t value) { return value >= 0 && value < names.size(); }

// A method outside 0..8 has no categories.
const QStringList& CategoriesOf(TPaintCoreMethod method) {
  // Static because the function returns a reference, which must outlive the call. With this empty
  // list each lookup fails too, so a bad method is logged here and again by the caller.
  static const QStringList none;
  if (method < 0 || method >= int32_t(CategoryNames().size())) {
    TLog<TBrushCategoryXMLMapping>::Error("Unknown values for method %d", method);
    return none;
  }
  return CategoryNames()[std::size_t(method)];
}

} // namespace

// "hairy brush" gives 6 whatever its case; surrounding spaces are not trimmed and make the name
// unknown.
TPaintCoreType TBrushTypeXMLMapping::FromString(const QString& value, TPaintCoreType defaultValue) {
  const int32_t index = IndexIn(TypeNames(), value);
  if (index >= 0)
    return index;
  TLog<TBrushTypeXMLMapping>::Error("Unknown type %s", value);
  return defaultValue;
}

// The empty text given for an unknown number is itself no type name, so reading it back yields the
// reader's default.
QString TBrushTypeXMLMapping::ToString(TPaintCoreType value) {
  if (InList(TypeNames(), value))
    return TypeNames()[value];
  TLog<TBrushTypeXMLMapping>::Error("Unknown type %d", value);
  return {};
}

TPaintCoreMethod TBrushMethodXMLMapping::FromString(const QString& value, TPaintCoreMethod defaultValue) {
  const int32_t index = IndexIn(MethodNames(), value);
  if (index >= 0)
    return index;
  TLog<TBrushMethodXMLMapping>::Error("Unknown method %s", value);
  return defaultValue;
}

QString TBrushMethodXMLMapping::ToString(TPaintCoreMethod value) {
  if (InList(MethodNames(), value))
    return MethodNames()[value];
  TLog<TBrushMethodXMLMapping>::Error("Unknown method %d", value);
  return {};
}

// The same name can be known for one method and unknown for another: "Soft Clone" is 1 for method
// 5, but gives defaultValue for method 4. The method must therefore be settled before the category
// is read.
TPaintCoreCategory TBrushCategoryXMLMapping::FromString(TPaintCoreMethod method, const QString& value,
                                                        TPaintCoreCategory defaultValue) {
  const int32_t index = IndexIn(CategoriesOf(method), value);
  if (index >= 0)
    return index;
  TLog<TBrushCategoryXMLMapping>::Error("Unknown category %s for method %d", value, method);
  return defaultValue;
}

// The number alone means nothing without its method: 0 is "Flat Cover" for method 0 and "Warp
// Warping" for method 7.
QString TBrushCategoryXMLMapping::ToString(TPaintCoreMethod method, TPaintCoreCategory value) {
  const QStringList& names = CategoriesOf(method);
  if (InList(names, value))
    return names[value];
  TLog<TBrushCategoryXMLMapping>::Error("Unknown category %d for method %d", value, method);
  return {};
}

// ============================================================================
// Settings enumerations
// ============================================================================

std::optional<uint8_t> TBrushEnumXMLTable::Read(const QString& text) const {
  // Works on a copy, because the removals below change the text. They take out each occurrence,
  // not just one at the end.
  QString name = text;
  for (const QString& removed : Removed)
    name.remove(removed, Qt::CaseInsensitive);
  // Aliases are compared after the removals, so an alias containing a removed text could never
  // match.
  for (const auto& [alias, value] : Aliases)
    if (QString::compare(name, alias, Qt::CaseInsensitive) == 0)
      return value;
  // The position in ValueNames is the value. An empty name, as from a missing item, matches
  // nothing and ends in nullopt, which leaves the fallback to the caller.
  for (std::size_t i = 0; i < ValueNames.size(); ++i)
    if (!name.isEmpty() && QString::compare(name, ValueNames[i], Qt::CaseInsensitive) == 0)
      return uint8_t(i);
  return std::nullopt;
}

// With three texts, value 7 and default 1 give the second text. The default must lie inside the
// list itself, otherwise at() throws std::out_of_range.
QString TBrushEnumXMLTable::Write(uint8_t value, uint8_t defaultValue) const {
  return Written.at(value < Written.size() ? value : defaultValue);
}

namespace {

QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names)
    list.append(QString::fromLatin1(name));
  return list;
}

// A table whose files hold the value names themselves.
TBrushEnumXMLTable Plain(std::initializer_list<const char*> names) {
  // Both lists start out equal, and there is nothing to remove and no alias. The other builders
  // start from this and change only what differs.
  const QStringList list = Names(names);
  return {{list.begin(), list.end()}, {list.begin(), list.end()}, {}, {}};
}

// Value names written with a suffix that reading removes again.
TBrushEnumXMLTable Suffixed(std::initializer_list<const char*> names, const QString& suffix) {
  // Only the written texts get the suffix; ValueNames stay bare because Read compares after
  // removing it. With " Color", value 1 is written as "Gray Color" and read back through "Gray".
  TBrushEnumXMLTable table = Plain(names);
  for (QString& written : table.Written)
    written += suffix;
  table.Removed = {suffix};
  return table;
}

// Value names written with spaces between their words; reading removes every space.
TBrushEnumXMLTable Spaced(std::initializer_list<const char*> written) {
  // The reverse of Suffixed: the written texts keep their spaces and the value names lose them, to
  // match what Read has left. "Hard Light" and "HardLight" therefore both read as 10 in the stroke
  // attribute table.
  TBrushEnumXMLTable table = Plain(written);
  for (QString& name : table.ValueNames)
    name.remove(QLatin1Char(' '));
  table.Removed = {QStringLiteral(" ")};
  return table;
}

} // namespace

// In this and the following tables the names must stand in the enumeration's value order, since
// Read returns the position and Write indexes by the value.
template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreInputController>() {
  static const TBrushEnumXMLTable table =
      Plain({"None", "Pressure", "Random", "Direction", "Sequential", "Speed", "Grow", "Shrink"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreBrushShape>() {
  static const TBrushEnumXMLTable table = Plain({"Circle", "Square"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreImpastoDrawTo>() {
  static const TBrushEnumXMLTable table = [] {
    TBrushEnumXMLTable result = Plain({"Color", "Depth", "ColorAndDepth"});
    // The written text now differs from the value name, and nothing is removed on reading, so the
    // alias below is what lets a stored "Color-Depth" be read. "ColorAndDepth" is still taken as a
    // value name.
    result.Written[2] = QStringLiteral("Color-Depth");
    result.Aliases = {{QStringLiteral("Color-Depth"), uint8_t(TPaintCoreImpastoDrawTo::ColorAndDepth)}};
    return result;
  }();
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreImpastoMethod>() {
  static const TBrushEnumXMLTable table = Plain({"Uniform", "Delete"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreCloneMode>() {
  static const TBrushEnumXMLTable table = Plain({"SourceAreaOnly", "RepeatEdgePixels", "RepeatSourcePixels"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreColorVariation>() {
  static const TBrushEnumXMLTable table = Plain({"HSL", "RGB", "ColorSet", "Gradient"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreCloneColorMethod>() {
  // Written with the space and compared without it, so "Colors Only" reads as 0 and "With
  // Transparency" as 1.
  static const TBrushEnumXMLTable table = Spaced({"Colors Only", "With Transparency"});
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreBrushProfile>() {
  static const TBrushEnumXMLTable table = [] {
    TBrushEnumXMLTable result = Suffixed({"Medium", "Dull", "Linear", "WaterColor", "PixelEdge", "Soft", "Flat"},
                                         QStringLiteral(" Profile"));
    // Replaces the suffixed text "PixelEdge Profile", which the general rule gave this value. The
    // new text has no suffix to remove and is no value name, so reading it depends on the alias;
    // the old text still reads as the same value.
    result.Written[std::size_t(TPaintCoreBrushProfile::PixelEdge)] = QStringLiteral("1-Pixel Edge");
    result.Aliases = {{QStringLiteral("1-Pixel Edge"), uint8_t(TPaintCoreBrushProfile::PixelEdge)}};
    return result;
  }();
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreColoringBorderColor>() {
  static const TBrushEnumXMLTable table = Suffixed({"Black", "Gray", "Background"}, QStringLiteral(" Color"));
  return table;
}

template <>
const TBrushEnumXMLTable& BrushEnumXMLTable<TPaintCoreStrokeAttribute>() {
  static const TBrushEnumXMLTable table =
      Spaced({"None", "Darken", "Multiply", "Lighten", "Screen", "Difference", "Exclusion", "Color Burn",
              "Substractive", "Color Dodge", "Hard Light", "Soft Light", "Average", "Overlay"});
  return table;
}
