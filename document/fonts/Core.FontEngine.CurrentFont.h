#pragma once
// The face the font engine has open: as it was requested, and its glyph cache.

#include "document/fonts/Core.FontEngine.Cache.h"

#include <QString>
#include <memory>

struct TFontEngineCurrentFont {
  QString FaceName;  // as requested
  bool Bold = false;
  bool Italic = false;
  std::shared_ptr<TFontEngineCache> Font;  // holds the font object through its cache
};
