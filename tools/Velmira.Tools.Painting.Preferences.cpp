/*
 * Converts the stored preference texts to enumeration values and back through name tables, and
 * fills the tools' snapshot from the preferences service. Load reads each entry through a helper
 * that checks its kind, then maps names to values, with a default at each step.
 */
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <array>
#include <utility>

namespace {

// The position in each table is the enumerator's value, so the order must follow the enum: index 2
// is both "Precise" and TPaintingToolOutlineStyle::Precise. A new enumerator needs its name at the
// same place.
const std::array<QString, 3> OutlineStyleNames{QStringLiteral("None"), QStringLiteral("Basic"),
                                               QStringLiteral("Precise")};
const std::array<QString, 3> CursorNames{QStringLiteral("Default"), QStringLiteral("Pixel"), QStringLiteral("Arrow")};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<QString, N>& names, const QString& text) {
  // The comparison is case-sensitive: "Basic" matches at index 1 and becomes E(1), while "basic"
  // matches nothing.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text)
      return E(i);
  }
  return std::nullopt;
}

}  // namespace

// at() throws std::out_of_range for a value cast from outside the enum.
QString PaintingToolOutlineStyleName(TPaintingToolOutlineStyle value) { return OutlineStyleNames.at(std::size_t(value)); }

QString PaintingToolCursorName(TPaintingToolCursor value) { return CursorNames.at(std::size_t(value)); }

std::optional<TPaintingToolOutlineStyle> PaintingToolOutlineStyleFromName(const QString& text) {
  return FromName<TPaintingToolOutlineStyle>(OutlineStyleNames, text);
}

std::optional<TPaintingToolCursor> PaintingToolCursorFromName(const QString& text) {
  return FromName<TPaintingToolCursor>(CursorNames, text);
}

bool PreferenceBoolean(const IPreferences& preferences, TPreferencesEntry entry, bool defaultValue) {
  const auto value = preferences.GetValue(entry);
  return value.IsBoolean() ? value.AsBoolean() : defaultValue;
}

QString PreferenceText(const IPreferences& preferences, TPreferencesEntry entry, const QString& defaultValue) {
  const auto value = preferences.GetValue(entry);
  return value.IsText() ? value.AsText() : defaultValue;
}

TPaintingToolPreferences::TPaintingToolPreferences(std::shared_ptr<IPreferences> preferences)
    : FPreferences(std::move(preferences)) {}

// Until the first call the members hold their initializers, which differ from the defaults here:
// the outline style is None before loading, but Precise when the stored name is unknown. Calling
// it again also overwrites what SetIgnoreFirst and SetLegacyResize changed.
void TPaintingToolPreferences::Load() {
  const IPreferences& p = *FPreferences;
  FOutlineStyle = PaintingToolOutlineStyleFromName(PreferenceText(p, TPreferencesEntry::BrushOutlineStyle, {}))
                      .value_or(TPaintingToolOutlineStyle::Precise);
  FOutlinePainting = PreferenceBoolean(p, TPreferencesEntry::BrushOutlinePainting, true);
  FCursor = PaintingToolCursorFromName(PreferenceText(p, TPreferencesEntry::BrushCursor, {}))
                .value_or(TPaintingToolCursor::Default);
  FIgnoreFirst = PreferenceBoolean(p, TPreferencesEntry::BrushIgnoreFirst, false);
  FLegacyResize = PreferenceBoolean(p, TPreferencesEntry::BrushLegacyResize, false);
}
