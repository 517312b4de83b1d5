#pragma once
// The record of one live entry of a captured-brush file, as the reader lists it.

#include <QString>
#include <QUuid>

#include <cstdint>

struct TCapturedCBRItem {
  QString Caption;
  // The data position; 0 for an entry without data.
  uint32_t FilePos = 0;
  QUuid ID;
  int32_t Width = 0;
  int32_t Height = 0;

  // The empty record: no name, position 0, the empty id, sizes 0.
  static TCapturedCBRItem Clear() { return {}; }
  static TCapturedCBRItem Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width,
                                 int32_t height);
};
