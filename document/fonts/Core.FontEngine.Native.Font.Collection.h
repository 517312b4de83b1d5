#pragma once
// The TrueType collection header: where the faces of a ".ttc" file start.

#include "document/fonts/Core.FontEngine.Native.StreamHelper.h"

#include <vector>

// The face offsets of the font file read from the reader's position: those of a collection
// ("ttcf" with a non-zero version and face count), else the single offset 0 of a plain
// font. A collection whose offset list does not fit the data has none.
std::vector<uint32_t> ReadFaceOffsets(TFontReader& reader);
