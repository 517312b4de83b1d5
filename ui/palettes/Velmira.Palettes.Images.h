#pragma once
// The shared image lists that the palettes' buttons and views show, recoloured to the style by
// the main window's resources, which answer them.

#include "ui/controls/OVT.FMX.ImageList.h"

#include <cstdint>

enum class TPaletteImages : uint8_t { Buttons, Tools, History, Expressions, Profiles, EventLog, Info };

class IPaletteImages {
public:
  virtual ~IPaletteImages() = default;
  virtual TOVTImageList Get(TPaletteImages list) = 0;
};
