#pragma once
// How the clone method fills what lies outside its source: the brush engine paints by it and
// the stamp tool's option panel sets it. Its ordinals are stored in the program's files.

#include <cstdint>

enum class TPaintCoreCloneMode : uint8_t { SourceAreaOnly, RepeatEdgePixels, RepeatSourcePixels };
