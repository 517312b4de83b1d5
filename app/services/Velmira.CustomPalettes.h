#pragma once
// The custom palettes of the program: one palette per file of the user's "Custom Palettes"
// folder.

// Registers the factory over that folder as the one ICustomPalettesFactory.
void RegisterCustomPalettesFactory();
