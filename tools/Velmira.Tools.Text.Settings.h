#pragma once
// The text tool's settings: what every new text layer starts with and what the option bar and
// the text palette show. Kept in the session under "Text.Font" .. "Text.Alignment"; a value
// that cannot be read keeps the setting.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>

class TTextToolSettings {
public:
  // Black, then Reset.
  TTextToolSettings();

  // The default font (FFont empty), Regular, 8, anti-aliased, no strike-out, underline, kerning or capitals,
  // tracking 0, leading 100, Left; the colour stays.
  void Reset();
  // The settings into the layer, which is not rendered.
  void CopyTo(TTextLayer& layer) const;
  // The layer's into the settings; size, tracking and leading keep their low 16 bits.
  void CopyFrom(const TTextLayer& layer);
  bool EqualsTo(const TTextLayer& layer) const;
  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;
  TLayerFontOptions GetFontOptions() const;
  // The font chosen, or the default font while none is: the default is known only once the
  // font list is read, which may finish after the tool was set up.
  QString Font() const;

  // Empty: the default font.
  QString FFont;
  TLayerFontStyle FStyle = TLayerFontStyle::Regular;
  uint16_t FSize = 8;
  bool FAntiAlias = true;
  TColorRGB8 FColor{0, 0, 0};
  bool FStrikeout = false;
  bool FUnderline = false;
  bool FKerning = false;
  bool FAllCaps = false;
  int16_t FTracking = 0;
  uint16_t FLeading = 100;
  TLayerTextAlignment FAlignment = TLayerTextAlignment::Left;
};

// "RRGGBB" in upper-case hexadecimal.
QString TextToolColorText(TColorRGB8 color);
