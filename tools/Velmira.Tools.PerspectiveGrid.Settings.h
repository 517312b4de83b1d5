#pragma once
// The line settings the perspective grid tool gives a document's grid that carries none of its
// own, kept in the session under "PerspectiveGrid.<setting>". A colour equal to its default
// (the PerspectiveGridHColor or PerspectiveGridVColor preference) is not written, so that an
// unsaved colour follows the preference.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class TPerspectiveGridToolSettings {
public:
  explicit TPerspectiveGridToolSettings(std::shared_ptr<IPreferences> preferences);

  // The preference's six hexadecimal digits RRGGBB; 8080FF (horizontal) or 8000FF (vertical)
  // for any other text.
  TColorRGB8 DefaultHorzColor() const;
  TColorRGB8 DefaultVertColor() const;

  // Keys that are present and readable change their setting; the others leave it.
  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;

  bool FHorzVisible = true;
  TColorRGB8 FHorzColor;
  bool FVertVisible = true;
  TColorRGB8 FVertColor;
  uint16_t FSpacing = 100;

private:
  std::shared_ptr<IPreferences> FPreferences;
};

// Six hexadecimal digits RRGGBB; none for any other text.
std::optional<TColorRGB8> PerspectiveGridColorFromText(const QString& text);
// Six upper-case hexadecimal digits RRGGBB.
QString PerspectiveGridColorText(TColorRGB8 color);
