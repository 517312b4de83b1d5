#pragma once
// The Blend of RGBA8 pixels at full opacity onto RGB8 pixels of one colour, written without
// reading the destination: what filling the destination with the colour and running the
// engine's Blend line routine onto it gives, bit for bit, in one pass.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

// count RGBA8 pixels from src over colour into count RGB8 pixels at dst; nothing past them
// is written.
void BlendOntoColorRGB8(const uint8_t* src, uint8_t* dst, uint32_t count, const TColorRGB8& colour);
