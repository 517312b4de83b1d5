#pragma once
// Stand-in for the brush library service until the library is built: the brush library of the
// program's paint presets, so that the stylus, the brush history and the brush tool share one.

void RegisterStandInBrushLibraryTypes();
