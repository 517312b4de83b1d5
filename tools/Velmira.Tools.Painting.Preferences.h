#pragma once
// The preferences the painting tools share, taken as a snapshot from the preferences service.
// Enumerations are stored by their value names; a value that is missing, of another kind or
// names no value reads as the preference's default.

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

enum class TPaintingToolOutlineStyle : uint8_t { None, Basic, Precise };
enum class TPaintingToolCursor : uint8_t { Default, Pixel, Arrow };

QString PaintingToolOutlineStyleName(TPaintingToolOutlineStyle value);
QString PaintingToolCursorName(TPaintingToolCursor value);
// The value whose name is text, exactly; none for another text.
std::optional<TPaintingToolOutlineStyle> PaintingToolOutlineStyleFromName(const QString& text);
std::optional<TPaintingToolCursor> PaintingToolCursorFromName(const QString& text);

// Values of the preferences service with a default for what it does not hold as expected.
bool PreferenceBoolean(const IPreferences& preferences, TPreferencesEntry entry, bool defaultValue);
QString PreferenceText(const IPreferences& preferences, TPreferencesEntry entry, const QString& defaultValue);

class TPaintingToolPreferences {
public:
  explicit TPaintingToolPreferences(std::shared_ptr<IPreferences> preferences);
  virtual ~TPaintingToolPreferences() = default;

  virtual void Load();

  TPaintingToolOutlineStyle OutlineStyle() const { return FOutlineStyle; }
  bool OutlinePainting() const { return FOutlinePainting; }
  TPaintingToolCursor Cursor() const { return FCursor; }
  // A tool may change these two for itself; the stored preferences stay.
  bool IgnoreFirst() const { return FIgnoreFirst; }
  void SetIgnoreFirst(bool value) { FIgnoreFirst = value; }
  bool LegacyResize() const { return FLegacyResize; }
  void SetLegacyResize(bool value) { FLegacyResize = value; }

protected:
  std::shared_ptr<IPreferences> FPreferences;

private:
  TPaintingToolOutlineStyle FOutlineStyle = TPaintingToolOutlineStyle::None;
  bool FOutlinePainting = false;
  TPaintingToolCursor FCursor = TPaintingToolCursor::Default;
  bool FIgnoreFirst = false;
  bool FLegacyResize = false;
};
