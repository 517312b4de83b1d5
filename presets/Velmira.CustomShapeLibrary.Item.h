#pragma once
// One custom shape of a file, as the library lists it: its figures live in memory from loading
// on, and GetData gives a deep copy of them without reading the file.

#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"
#include "presets/Velmira.PresetFile.Item.h"

using TCustomShapeItem = TPresetFileItem<TCustomShapeVSHTraits>;
// What only the library uses of an item: DeleteData.
using ICustomShapeItemAccess = IPresetItemAccess;
