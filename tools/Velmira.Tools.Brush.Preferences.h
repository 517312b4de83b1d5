#pragma once
// The brush tool's preferences: those of every painting tool and the colour of the mirror axes.

#include "engine/base/ZTK.ColorTypes.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <optional>

class TBrushToolPreferences : public TPaintingToolPreferences {
public:
  // The mirror colour used when the stored one is not six hexadecimal digits.
  static constexpr TColorRGB8 DefaultMirrorColor{0x36, 0xCC, 0x90};

  using TPaintingToolPreferences::TPaintingToolPreferences;

  // A damaged MirrorColor gives the default with a warning: the preferences file is outside
  // data, and a bad colour must not stop the tool from starting.
  void Load() override;

  TColorRGB8 MirrorColor() const { return FMirrorColor; }

private:
  TColorRGB8 FMirrorColor{0, 0, 0};
};

// Six hexadecimal digits, two each for red, green and blue; none for any other text.
std::optional<TColorRGB8> ColorRGB8FromHex(const QString& text);
