#pragma once
// Converts a tiled bitmap (in place or into a second bitmap) or a packed buffer from one
// colour format to another, and reorders or inverts channels in place.

#include "core/bitmap/Core.ColorFormatConverter.Routines.h"
#include "engine/ZTK.Bitmap.h"

#include <memory>

class TColorFormatConverter {
public:
  // A converter for raw buffers only.
  TColorFormatConverter() = default;
  // A converter for Source, which it does not own.
  explicit TColorFormatConverter(TZTKBitmap* source) : FSource(source) {}

  // Converts the source in place; False (logged) without a source or for its own format.
  // Raises EBitmapNotImplemented for an unsupported pair before anything changes.
  bool ChangeFormat(TZTKColorFormat newFormat);
  // Converts the source into Destination, whose format is the target; Destination takes the
  // source's size.
  bool ChangeFormat(TZTKBitmap& destination);
  // A new zero-filled buffer of SourceSize pixels of NewFormat holding the converted pixels, or
  // null for equal formats, no source or a size of 0 or less.
  std::unique_ptr<uint8_t[]> ChangeFormat(const uint8_t* source, int32_t sourceSize, TZTKColorFormat sourceFormat,
                                          TZTKColorFormat newFormat);

  // Reorders or inverts the source's channels in place; False (logged) without a source or for
  // its own layout.
  bool ChangeLayout(TColorLayout newLayout);
  // The same for an 8-bit buffer; does nothing for equal layouts, no source or size <= 0.
  void ChangeLayout(uint8_t* source, int32_t sourceSize, TColorLayout sourceLayout, TColorLayout newLayout);

  TColorRGB8 BackgroundColor{255, 255, 255};

private:
  void ConvertTiles(TZTKTileManager& from, TZTKTileManager& to, uint16_t alpha, const TColorFormatRoutine& routine);

  TZTKBitmap* FSource = nullptr;
};
