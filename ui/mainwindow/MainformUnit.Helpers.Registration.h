#pragma once
// Registers the main window's helpers: the menu framework, the file-dialog and save helpers,
// the tools and palettes helpers, the palettes' images, the default palettes factory and the
// menu commands of the menus built so far.

void RegisterMainWindowHelpersTypes();
