#pragma once
// Stand-in for the plug-in host's document colour picker until the host has it: the colour
// of the active layer's pixel at a document position, in the document's colour mode.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TDocumentData;

namespace StandIn {

// A picked colour of one colour mode.
struct TDocumentColorPickerColor {
  bool Is16Bit = false;
  TColorRGBA8 Color8{};
  TColorRGBA16 Color16{};

  bool IsVisible() const { return Is16Bit ? Color16.A != 0 : Color8.A != 0; }
  // The colour in 8-bit channels (16-bit ones narrowed through the engine's table).
  TColorRGB8 ToColorRGB8() const;
};

// False outside the document or without a layer there.
bool PickDocumentColor(TDocumentData& document, int32_t x, int32_t y, TDocumentColorPickerColor& color);

} // namespace StandIn
