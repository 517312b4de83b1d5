#pragma once
// Builds VMD files byte by byte from the format's layouts, for tests, fixtures and fuzz
// seeds: a header, then blocks of an id, a size and a payload written field by field.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

class TVMDBytes {
public:
  TVMDBytes& U8(uint8_t value) { return Add(&value, 1); }
  TVMDBytes& U16(uint16_t value) { return Add(&value, 2); }
  TVMDBytes& U32(uint32_t value) { return Add(&value, 4); }
  TVMDBytes& I32(int32_t value) { return Add(&value, 4); }
  TVMDBytes& F32(float value) { return Add(&value, 4); }
  TVMDBytes& Bytes(const QByteArray& bytes) {
    FData += bytes;
    return *this;
  }
  // A fixed text field: 256 UTF-16LE code units, zero-filled.
  TVMDBytes& Fixed(const QString& text) {
    QByteArray field(512, '\0');
    std::memcpy(field.data(), text.utf16(), size_t(std::min<qsizetype>(text.size(), 256)) * 2);
    return Bytes(field);
  }
  // A 16-bit count, then the UTF-16LE code units.
  TVMDBytes& Counted(const QString& text) {
    U16(uint16_t(text.size()));
    return Bytes(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
  }
  // An 8-bit text with a length byte, zero-filled to size bytes (the version-4 name fields).
  TVMDBytes& Short(const QByteArray& text, int size) {
    QByteArray field(size, '\0');
    field[0] = char(std::min<qsizetype>(text.size(), size - 1));
    field.replace(1, field[0], text.left(size - 1));
    return Bytes(field);
  }
  // count UTF-16LE code units, zero-filled.
  TVMDBytes& Wide(const QString& text, int count) {
    QByteArray field(count * 2, '\0');
    std::memcpy(field.data(), text.utf16(), size_t(std::min<qsizetype>(text.size(), count)) * 2);
    return Bytes(field);
  }
  const QByteArray& Data() const { return FData; }
  operator QByteArray() const { return FData; }

private:
  TVMDBytes& Add(const void* value, int size) {
    FData.append(static_cast<const char*>(value), size);
    return *this;
  }
  QByteArray FData;
};

class TVMDFileBuilder {
public:
  // A version-5 header; colour mode 0 is 8-bit, 3 is 16-bit.
  explicit TVMDFileBuilder(uint32_t width, uint32_t height, uint32_t colorMode = 0, uint32_t dpi = 72) {
    FFile.Bytes("VMD").U8(5).U32(width).U32(height).U32(dpi).U32(colorMode).U32(0);
  }
  // A version-4 header: height before width; the marker makes a compatibility file,
  // anything else a legacy one.
  static TVMDFileBuilder Version4(uint32_t width, uint32_t height, uint32_t reserved = 0, uint32_t mode = 2,
                                  uint32_t dpi = 72) {
    TVMDFileBuilder builder;
    builder.FFile.Bytes("VMD").U8(4).U32(height).U32(width).U32(dpi).U32(mode).U32(reserved);
    return builder;
  }
  TVMDFileBuilder& Block(uint32_t id, const QByteArray& payload) {
    FFile.U32(id).U32(uint32_t(payload.size())).Bytes(payload);
    return *this;
  }
  // A descriptor whose size differs from the payload that follows.
  TVMDFileBuilder& BlockSized(uint32_t id, uint32_t size, const QByteArray& payload) {
    FFile.U32(id).U32(size).Bytes(payload);
    return *this;
  }
  TVMDFileBuilder& DocLayerInfo(uint32_t count, uint32_t active) { return Block(1001, TVMDBytes().U32(count).U32(active)); }
  TVMDFileBuilder& GeneralLayer(uint8_t kind, uint32_t id, uint32_t group, const QString& name, uint32_t flags = 1,
                                uint8_t opacity = 255, uint8_t blend = 0) {
    return Block(1003, TVMDBytes().U8(kind).U32(id).U32(group).Fixed(name).U32(flags).U8(opacity).U8(blend));
  }
  TVMDFileBuilder& BitmapLayer(uint32_t id, int32_t top, int32_t left, uint32_t width, uint32_t height, uint8_t format,
                               uint8_t impasto = 0) {
    return Block(1004, TVMDBytes().U32(id).I32(top).I32(left).U32(width).U32(height).U8(format).U8(impasto));
  }
  // The payload of a pixel-data block of run-length rows: records of a 32-bit size and the
  // row's code, decoding to rawBytes in all.
  static QByteArray RunLengthPayload(uint32_t owner, uint8_t format, uint32_t rawBytes, const QByteArray& records) {
    return TVMDBytes().U32(owner).U8(format).U8(1).U32(rawBytes).U8(1).Bytes(records).Data();
  }
  // A pixel-data block with raw rows.
  TVMDFileBuilder& RawData(uint32_t id, uint32_t owner, uint8_t format, const QByteArray& rows) {
    return Block(id, TVMDBytes().U32(owner).U8(format).U8(0).U32(uint32_t(rows.size())).U8(1).Bytes(rows));
  }
  TVMDFileBuilder& Bytes(const QByteArray& bytes) {
    FFile.Bytes(bytes);
    return *this;
  }

  // The legacy blocks of version-4 files.
  TVMDFileBuilder& LegacyImage(uint32_t layers, int32_t active, uint8_t compression) {
    return Block(0, TVMDBytes().U32(layers).I32(active).U8(compression).U8(255).U8(255).U8(255));
  }
  // The lock bytes are Position, Transparency, All.
  TVMDFileBuilder& LegacyLayer(uint8_t style, const QByteArray& name, uint8_t grouped = 0, uint8_t visible = 255,
                               uint8_t opacity = 255, uint8_t blend = 0, QByteArray locks = QByteArray(3, '\0')) {
    return Block(2, TVMDBytes().U8(style).Short(name, 51).U8(grouped).U8(0).U8(visible).U8(opacity).U8(blend)
                        .Bytes(locks.leftJustified(3, '\0', true)).U8(0));
  }
  TVMDFileBuilder& LegacyGroup(const QByteArray& name, uint8_t collapsed = 0, uint8_t visible = 255) {
    return Block(3, TVMDBytes().U32(0).Short(name, 51).U8(collapsed).U8(visible).U8(0));
  }
  // A normal-layer block: the head, then rows as given (raw or run-length, per block 0).
  TVMDFileBuilder& LegacyPixels(int32_t top, int32_t left, uint32_t width, uint32_t height, const QByteArray& rows) {
    return Block(4, TVMDBytes().I32(top).I32(left).U32(height).U32(width).Bytes(rows));
  }
  const QByteArray& Data() const { return FFile.Data(); }

private:
  TVMDFileBuilder() = default;
  TVMDBytes FFile;
};
