#pragma once
// The palettes' image lists, taken from the shared resources that the start-up makes; empty
// lists before they exist.

#include "ui/palettes/Velmira.Palettes.Images.h"

class TSharedPaletteImages : public IPaletteImages {
public:
  TOVTImageList Get(TPaletteImages list) override;
};

void RegisterPaletteImagesTypes();
