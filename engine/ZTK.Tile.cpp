/*
 * Builds a tile record, deriving its byte size from its dimensions.
 */
#include "engine/ZTK.Tile.h"

TZTKTile::TZTKTile(uint8_t width, uint8_t height, uint8_t bpp)
    : Bpp(bpp), Width(width), Height(height), Size(uint16_t(bpp * width * height)) {}
