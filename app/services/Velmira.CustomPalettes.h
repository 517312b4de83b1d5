#pragma once
// The custom palettes of the program: one palette per file of the user's "Custom Palettes"
// folder.

// Registers the factory over that folder as the one ICustomPalettesFactory, with the palettes'
// helper, dialogs and menu command.
void RegisterCustomPalettes();
