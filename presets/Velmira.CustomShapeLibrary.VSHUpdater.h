#pragma once
// Edits custom shape files in place (rename, delete, rewrite names and ids) and migrates those
// of version 2. Custom shapes enter a file only as a whole file: there is no Insert.

#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"
#include "presets/Velmira.PresetFile.Updater.h"

using TCustomShapeVSHUpdater = TPresetFileUpdater<TCustomShapeVSHTraits>;
