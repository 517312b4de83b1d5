#pragma once
// Reads custom shape files: lists their live entries, each with its figures decoded. The
// frame's templates are instantiated where they are used, not explicitly: an explicit
// instantiation would also build the frame's members that this kind leaves out (reading an
// entry's data on demand, Insert), which some compilers do despite their constraints.

#include "presets/Velmira.CustomShapeLibrary.VSHFileFormat.h"
#include "presets/Velmira.PresetFile.Reader.h"

using TCustomShapeVSHReader = TPresetFileReader<TCustomShapeVSHTraits>;
