/*
 * Builds a file as a chain of calls that append to one byte array. Header() comes first, then
 * Information(), whose key and hash are kept because Item() scrambles with the one and
 * Protection() seals with the other. Counts and sizes in fixtures are not checked against the
 * content, so damaged files can be built as well.
 */
#pragma once
// Assembles event files from their byte layouts, independently of the writer, for fixtures
// and fuzz seeds.

#include "core/Core.MemoryStream.h"
#include "core/Core.Translation.Hash.h"
#include "files/events/Core.Events.Encryption.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

class TVMEBuilder {
public:
  // Takes exactly three bytes of magic. The chunk count is written as given, whatever number of
  // chunks follows.
  TVMEBuilder& Header(int32_t chunkCount, const char* magic = "VME", uint8_t format = 1) {
    FBytes.append(magic, 3);
    U8(format);
    return I32(chunkCount);
  }

  // The hash covers the five record bytes and is written right after them.
  TVMEBuilder& Information(uint8_t version = 2, uint8_t creator = 8, uint8_t protect = 0, uint8_t key = 77) {
    const uint8_t record[5] = {version, creator, protect, 0, key};
    FBytes.append(reinterpret_cast<const char*>(record), 5);
    FKey = key;
    FInfoHash = SuperFastHash(record, 5);
    return U32(FInfoHash);
  }

  // A protection record with the given enabled and kind bytes and sealed hashes.
  TVMEBuilder& Protection(uint8_t enabled, uint8_t kind, uint32_t passwordHash = 0) {
    // The offsets are those of the finished record, and bytes not set below stay zero.
    QByteArray r(26, '\0');
    Put(r, 6, ~FInfoHash);
    r[14] = char(enabled);
    r[16] = char(kind);
    Put(r, 18, passwordHash);
    // The order matters: this hash covers bytes 0 to 21 while the first four are still zero, and
    // the next one covers bytes 4 to 25, this hash included.
    Put(r, 22, SuperFastHash(r.constData(), 22));
    Put(r, 0, SuperFastHash(r.constData() + 4, 22));
    return Chunk(3, r);
  }

  TVMEBuilder& HistoryCount(int32_t count) {
    QByteArray payload(4, '\0');
    Put(payload, 0, uint32_t(count));
    return Chunk(4, payload);
  }

  // One item record (key, size, property stream), scrambled with the information's key.
  TVMEBuilder& Item(int32_t key, const QByteArray& properties) {
    QByteArray record(8, '\0');
    Put(record, 0, uint32_t(key));
    // Counts the property bytes alone: 10 of them make a record of 18 bytes.
    Put(record, 4, uint32_t(properties.size()));
    record += properties;
    TMemoryStream plain(record);
    TMemoryStream scrambled;
    EncryptEventsItem(plain, scrambled, plain.Size(), FKey);
    return Chunk(2, scrambled.Bytes());
  }

  TVMEBuilder& Chunk(uint8_t id, const QByteArray& payload) {
    U8(id);
    U32(uint32_t(payload.size()));
    FBytes += payload;
    return *this;
  }

  // Adds bytes without id or size, for content that is no whole chunk.
  TVMEBuilder& Raw(const QByteArray& bytes) {
    FBytes += bytes;
    return *this;
  }

  QByteArray Bytes() const { return FBytes; }

private:
  QByteArray FBytes;
  uint8_t FKey = 0;
  uint32_t FInfoHash = 0;

  TVMEBuilder& U8(uint8_t v) {
    FBytes.append(char(v));
    return *this;
  }
  TVMEBuilder& U32(uint32_t v) {
    // Fixes the byte order, so the result is the same on every host.
    const uint32_t le = qToLittleEndian(v);
    FBytes.append(reinterpret_cast<const char*>(&le), 4);
    return *this;
  }
  TVMEBuilder& I32(int32_t v) { return U32(uint32_t(v)); }
  // Overwrites four bytes in place, lowest first: 0x01020304 becomes 04 03 02 01. The array must
  // already reach offset + 3.
  static void Put(QByteArray& bytes, int offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes[offset + i] = char(uint8_t(v >> (8 * i)));
  }
};

// A property stream from its entries: count, then index, kind and value bytes.
class TPropertyStreamBuilder {
public:
  // The count is written at once and not adjusted by later entries.
  explicit TPropertyStreamBuilder(int32_t count) { U32(uint32_t(count)); }
  // Writes only the entry's head, index 0x0102 as 02 01 and then the kind; the value must follow
  // through U32() or Raw().
  TPropertyStreamBuilder& Entry(uint16_t index, uint8_t kind) {
    FBytes.append(char(index & 0xFF));
    FBytes.append(char(index >> 8));
    FBytes.append(char(kind));
    return *this;
  }
  TPropertyStreamBuilder& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
      FBytes.append(char(uint8_t(v >> (8 * i))));
    return *this;
  }
  TPropertyStreamBuilder& Raw(const QByteArray& bytes) {
    FBytes += bytes;
    return *this;
  }
  QByteArray Bytes() const { return FBytes; }

private:
  QByteArray FBytes;
};
