#pragma once
// The values of the last new document the user confirmed, kept once per process so that the
// next new-document dialog opens with them, and stored in the session's Windows section.

#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <cstdint>

struct TNewDocumentSessionValues {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Dpi = 0;
  TPresetContent Content = TPresetContent::Color;
  TColorRGB8 Color{255, 255, 255};
  TPresetMode Mode = TPresetMode::RGB16;

  // Width, height and resolution are all above 0.
  bool Valid() const { return Width > 0 && Height > 0 && Dpi > 0; }
};

class TNewDocumentFormSession : public ISessionEntry {
public:
  // The process's one set of values. Main thread.
  static TNewDocumentSessionValues& Values();

  TSessionSection GetSection() const override;
  // Each key that is present and reads replaces its value; the others stay.
  bool LoadValues(const TSessionValues& values) override;
  bool SaveValues(TSessionValues& values) override;
  bool Valid() const { return Values().Valid(); }
};

// The colour's "RRGGBB" text in upper-case hexadecimal digits.
QString SessionColorText(TColorRGB8 color);

void RegisterNewDocumentFormSessionTypes();
