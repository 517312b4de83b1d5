#pragma once
// Enumerations of the session store: the sections of the session file.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TSessionSection : uint8_t {
  MRU, Colors, Tools, Palettes, ProductUpdate, Presets, Messages, PalettesLayout, Stylus, Windows
};
