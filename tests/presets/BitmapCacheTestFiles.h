#pragma once
// Preview cache files written byte by byte, for the cache's tests and the fuzz corpus: the
// header, records with any group, size and slot, and PNG streams of given sizes.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "platform/Velmira.PreviewImaging.h"

#include <QByteArray>
#include <QUuid>

#include <cstdint>

namespace BitmapCacheTestFiles {

inline void PutLE(QByteArray& bytes, uint64_t value, int count) {
  for (int i = 0; i < count; ++i)
    bytes.append(char(value >> (8 * i) & 0xFF));
}

inline QByteArray Header(int32_t version = 4, uint8_t flag = 0, const char* magic = "BMC") {
  QByteArray bytes(magic, 3);
  PutLE(bytes, uint32_t(version), 4);
  bytes.append(char(flag));
  return bytes;
}

// A record: its 25-byte header with the given slot size, then the data padded with zeros to
// the slot unless pad is false (to make a header whose slot runs past the data).
inline QByteArray Record(uint8_t group, const QUuid& id, uint16_t width, uint16_t height, uint32_t slot,
                         const QByteArray& data, bool pad = true) {
  QByteArray bytes;
  bytes.append(char(group));
  PutLE(bytes, id.data1, 4);
  PutLE(bytes, id.data2, 2);
  PutLE(bytes, id.data3, 2);
  for (uint8_t b : id.data4)
    bytes.append(char(b));
  PutLE(bytes, width, 2);
  PutLE(bytes, height, 2);
  PutLE(bytes, slot, 4);
  bytes.append(data);
  if (pad && uint32_t(data.size()) < slot)
    bytes.append(QByteArray(qsizetype(slot - uint32_t(data.size())), '\0'));
  return bytes;
}

inline TPresetPreviewBitmap Solid(int32_t width, int32_t height, uint32_t color) {
  TPresetPreviewBitmap bitmap;
  bitmap.Width = width;
  bitmap.Height = height;
  bitmap.Pixels.assign(size_t(width) * size_t(height), color);
  return bitmap;
}

// Pixels that do not compress, so that the PNG grows with the picture.
inline TPresetPreviewBitmap Noise(int32_t width, int32_t height, uint32_t seed) {
  TPresetPreviewBitmap bitmap = Solid(width, height, 0);
  for (uint32_t& pixel : bitmap.Pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = 0xFF000000u | (seed >> 8);
  }
  return bitmap;
}

inline QByteArray Png(const TPresetPreviewBitmap& bitmap) { return TPreviewImaging().EncodePng(bitmap); }

// The start of a PNG that declares a picture of width × height: signature and IHDR only.
inline QByteArray PngDeclaring(uint32_t width, uint32_t height) {
  QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR");
  auto be = [](QByteArray& b, uint32_t v) {
    for (int i = 3; i >= 0; --i)
      b.append(char(v >> (8 * i) & 0xFF));
  };
  be(ihdr, width);
  be(ihdr, height);
  ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
  QByteArray length;
  be(length, 13);
  bytes.append(length).append(ihdr);
  // The chunk's CRC over type and data.
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : ihdr) {
    crc ^= uint8_t(c);
    for (int k = 0; k < 8; ++k)
      crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  be(bytes, crc ^ 0xFFFFFFFFu);
  return bytes;
}

} // namespace BitmapCacheTestFiles
