#pragma once
// Event files of the older item format, for tests, fixtures and fuzz seeds: the same
// container with information version 1, whose item chunks hold old event records (an id, a
// data length, the data) scrambled as a whole with the file's key byte.

#include "files/events/Core.Events.Encryption.h"
#include "tests/support/Core.Events.VMEBuilder.h"
#include "tests/support/Core.VMD.FileBuilder.h"

// The data of old event records, field by field.
namespace OldEvent {
// A name field: 255 UTF-16 characters, zero-filled.
inline QByteArray Name(const QString& text) {
  QByteArray field(510, '\0');
  std::memcpy(field.data(), text.utf16(), size_t(std::min<qsizetype>(text.size(), 255)) * 2);
  return field;
}
inline QByteArray NewImage(const QString& name, uint32_t width, uint32_t height, uint32_t dpi, uint8_t type,
                           uint8_t b = 255, uint8_t g = 255, uint8_t r = 255) {
  return TVMDBytes().Bytes(Name(name)).U32(width).U32(height).U32(dpi).U8(type).U8(b).U8(g).U8(r);
}
inline QByteArray NewLayer(uint8_t kind, const QString& name, uint8_t opacity, uint8_t blend) {
  return TVMDBytes().U8(kind).Bytes(Name(name)).U8(opacity).U8(blend).U8(0).U8(0).U8(0).U8(0);
}
inline QByteArray Task(uint8_t task, int32_t v) { return TVMDBytes().U8(task).I32(v); }
inline QByteArray SelectionTask(uint8_t task, int32_t v) { return TVMDBytes().U8(task).U32(0).I32(v); }
inline QByteArray LayerTask(uint8_t task, int32_t a, int32_t b = 0, int32_t c = 0) {
  return TVMDBytes().U8(task).I32(a).I32(b).I32(c);
}
// A fill with its own two colours, each blue, green, red.
inline QByteArray FillLayerEx(int32_t layer, uint8_t type, uint8_t opacity, bool preserve, TColorRGB8 first,
                              TColorRGB8 second) {
  return TVMDBytes().I32(layer).U8(type).U8(opacity).U8(preserve ? 1 : 0).U8(first.B).U8(first.G).U8(first.R)
      .U8(second.B).U8(second.G).U8(second.R);
}
inline QByteArray PresetInfo(uint8_t kind, const QByteArray& guid, const QByteArray& name = "x") {
  return TVMDBytes().U8(kind).U32(0).Bytes(guid).U16(0).U16(uint16_t(name.size())).Bytes(name);
}
}  // namespace OldEvent

// An item chunk's payload: the old record, scrambled with key.
inline QByteArray OldEventChunk(uint8_t id, const QByteArray& data, uint8_t key = 77) {
  QByteArray payload = TVMDBytes().U8(id).U32(uint32_t(data.size())).Bytes(data);
  ScrambleEventsItem(reinterpret_cast<uint8_t*>(payload.data()), payload.size(), key);
  return payload;
}

// An old file: protection and history count, then the events given as (id, data).
inline QByteArray OldVMEFile(const std::vector<std::pair<uint8_t, QByteArray>>& events, int32_t historyCount = 5) {
  TVMEBuilder file;
  file.Header(int32_t(2 + events.size())).Information(1).Protection(0, 0).HistoryCount(historyCount);
  for (const auto& [id, data] : events)
    file.Chunk(2, OldEventChunk(id, data));
  return file.Bytes();
}
