#pragma once
// Registers the palettes: each frame's class for the default palettes factory, its access
// adapter and its blockable adapter.

void RegisterPalettesTypes();
