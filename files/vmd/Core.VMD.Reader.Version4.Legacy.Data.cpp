/*
 * Decodes pixel rows from the stream into a bitmap whose size and format are already set, one row
 * at a time through reused buffers. Both readers refuse an unknown encoding, then work inside
 * Guarded, which turns the program's exceptions into Failed, and hold an update bracket on the
 * bitmap meanwhile. RowFits checks the first row against the bytes left before the buffers are
 * allocated. Layer rows pass through Interleave on their way to the bitmap, while mask rows are
 * written as decoded.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Data.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.RLE.h"
#include "files/vmd/Core.VMD.Format.Version4.h"

#include <vector>

namespace {
// Builds a row of the bitmap's own layout from the decoded planes.
void Interleave(TZTKColorFormat format, const uint8_t* planes, int32_t width, uint8_t* pixels) {
  const size_t w = size_t(width);
  switch (format) {
  // A grey bitmap takes the first plane; the other three were read with the row and are dropped
  // here.
  case TZTKColorFormat::Gray8:
    std::copy(planes, planes + w, pixels);
    return;
  case TZTKColorFormat::RGB8:
  case TZTKColorFormat::RGBA8: {
    const size_t bpp = format == TZTKColorFormat::RGB8 ? 3 : 4;
    // Byte k of pixel x comes from plane k: in a row of 4 pixels, byte 2 of pixel 1 is planes[2 *
    // 4 + 1]. For RGB8 the fourth plane is left out.
    for (size_t x = 0; x < w; ++x)
      for (size_t k = 0; k < bpp; ++k)
        pixels[x * bpp + k] = planes[k * w + x];
    return;
  }
  // These rows are already interleaved in the file, three bytes a pixel, so they are copied
  // straight.
  case TZTKColorFormat::Impasto8:
    std::copy(planes, planes + w * 3, pixels);
    return;
  default:
    throw EInvalidOperation(QStringLiteral("Unsupported format to sort (%1)").arg(int32_t(format)));
  }
}

// Whether the bytes left can hold one row of units: raw, or run-length coded, where each
// two bytes code at most 128 units. Keeps a damaged size from sizing the row buffers.
bool RowFits(TStream& stream, int64_t units, bool rle, int64_t prefix) {
  const int64_t left = stream.Size() - stream.Position();
  // The prefix is the row's length field, if it has one. 300 units run-length coded with a prefix
  // of 4 need at least 4 + 2 * 3 = 10 bytes; raw they need 300.
  const int64_t least = rle ? prefix + 2 * ((units + 127) / 128) : units;
  return least <= left;
}

// Rows written before the exception stay in the bitmap. Exceptions not derived from EVelmiraError
// pass through to the caller.
TLegacyPixelsResult Guarded(const std::function<TLegacyPixelsResult()>& read) {
  try {
    return read();
  } catch (const EVelmiraError& e) {
    TLog<TLegacyPixelsResult>::Warning(e, "Pixel rows unreadable");
    return TLegacyPixelsResult::Failed;
  }
}
}  // namespace

TLegacyPixelsResult ReadLayerPixels(TStream& stream, TZTKBitmap& bitmap, uint8_t compression,
                                    const TLegacyRowProgress& progress) {
  if (compression != VMDLegacyRaw && compression != VMDLegacyRLE)
    return TLegacyPixelsResult::Failed;
  return Guarded([&] {
    TZTKUpdateBracket update(bitmap);
    const TZTKColorFormat format = bitmap.ColorFormat();
    const int32_t width = bitmap.Width();
    const size_t w = size_t(width);
    // Colour rows take four planes in the file even when the bitmap has fewer channels, so the
    // count depends on impasto or not, rather than on the bitmap's own layout.
    const size_t planes = format == TZTKColorFormat::Impasto8 ? 3 : 4;
    if (width == 0 || bitmap.Height() == 0)
      return TLegacyPixelsResult::Read;
    if (!RowFits(stream, int64_t(w * planes), compression == VMDLegacyRLE, 4))
      return TLegacyPixelsResult::Failed;
    std::vector<uint8_t> unpacked(w * 4);
    // This size is also the limit for a row's stored length: at a width of 100, a length of 800 or
    // more is taken as damage before anything is copied into the buffer.
    std::vector<uint8_t> packed(compression == VMDLegacyRLE ? w * 8 : 0);
    std::vector<uint8_t> pixels(w * size_t(std::max(bitmap.Bpp(), 1)));
    const TRLEDecoder decoder(8);
    TStreamHelper in(stream);
    TZTKBitmapHelper writer(bitmap);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
      if (compression == VMDLegacyRaw) {
        stream.ReadBuffer(unpacked.data(), int64_t(w * planes));
      } else {
        const uint32_t length = in.ReadCardinal();
        if (length >= packed.size())
          return TLegacyPixelsResult::Damaged;
        stream.ReadBuffer(packed.data(), length);
        const uint8_t* source = packed.data();
        if (!decoder.Decode(source, unpacked.data(), int32_t(length), int32_t(w * planes), int32_t(unpacked.size())))
          return TLegacyPixelsResult::Damaged;
      }
      Interleave(format, unpacked.data(), width, pixels.data());
      writer.WriteHorzLine(0, y, width, pixels.data());
      if (progress)
        progress();
    }
    return TLegacyPixelsResult::Read;
  });
}

TLegacyPixelsResult ReadMaskPixels(TStream& stream, TZTKBitmap& bitmap, uint8_t compression,
                                   const TLegacyRowProgress& progress) {
  if (compression != VMDLegacyRaw && compression != VMDLegacyRLE)
    return TLegacyPixelsResult::Failed;
  return Guarded([&] {
    TZTKUpdateBracket update(bitmap);
    const int32_t width = bitmap.Width();
    const size_t w = size_t(width);
    if (width == 0 || bitmap.Height() == 0)
      return TLegacyPixelsResult::Read;
    if (!RowFits(stream, int64_t(w), compression == VMDLegacyRLE, 0))
      return TLegacyPixelsResult::Failed;
    std::vector<uint8_t> row(w);
    std::vector<uint8_t> packed(w * 2);
    const TRLEDecoder decoder(8);
    TZTKBitmapHelper writer(bitmap);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
      if (compression == VMDLegacyRaw) {
        stream.ReadBuffer(row.data(), int64_t(w));
      } else {
        // The rows carry no length: decode what the row needs and step back over the rest.
        const int64_t start = stream.Position();
        // Near the end of the stream fewer bytes than asked may arrive, so the decoder is given
        // the number really read.
        const int64_t available = stream.Read(packed.data(), int64_t(packed.size()));
        const uint8_t* source = packed.data();
        if (!decoder.Decode(source, row.data(), int32_t(available), width, width))
          return TLegacyPixelsResult::Read;
        // Decode moved source past the bytes it used. At a width of 100 up to 200 bytes are read;
        // if the row took 30 of them, the stream goes back to start + 30, where the next row
        // begins.
        stream.SetPosition(start + (source - packed.data()));
      }
      writer.WriteHorzLine(0, y, width, row.data());
      if (progress)
        progress();
    }
    return TLegacyPixelsResult::Read;
  });
}
