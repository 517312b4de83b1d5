#pragma once
// The palette layout library of the program: the installation's layouts, read-only, and the
// user's, in their "Palettes Layouts" folders.

// Registers the library as the one IPalettesLayoutLibrary.
void RegisterPalettesLayoutsTypes();
