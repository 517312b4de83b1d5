#pragma once
// Cohen-Sutherland clipping of a segment to a closed rectangle MinX..MaxX x MinY..MaxY.

#include <cstdint>

// Clips (x1, y1)-(x2, y2) in place. True when part of the segment lies inside (the end
// points then lie inside); false, with the end points possibly moved, when it misses.
bool ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t minX, int32_t minY, int32_t maxX,
              int32_t maxY);

// Floors the four coordinates, clips them as ClipLine does and writes the integers back.
bool ClipLineF(float& x1, float& y1, float& x2, float& y2, int32_t minX, int32_t minY, int32_t maxX,
               int32_t maxY);
