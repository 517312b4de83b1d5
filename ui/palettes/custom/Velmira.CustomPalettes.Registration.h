#pragma once
// The custom palettes' services: the manage helper, the two dialogs, the blockable adapter and
// the menu command that opens the manage dialog.
// The factory registers with its folder where the program knows it.

void RegisterCustomPalettesTypes();
