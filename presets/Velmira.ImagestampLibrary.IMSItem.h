#pragma once
// The record of one live entry of an image stamp file, as the reader lists it.

#include <QString>
#include <QUuid>

#include <cstdint>

struct TImagestampIMSItem {
  QString Caption;
  // The data position; 0 for an entry without data.
  uint32_t FilePos = 0;
  QUuid ID;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t SegmentWidth = 0;
  int32_t SegmentHeight = 0;
  int32_t SegmentCount = 0;

  // The empty record: no name, position 0, the empty id, all sizes 0.
  static TImagestampIMSItem Clear() { return {}; }
  static TImagestampIMSItem Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width,
                                   int32_t height, int32_t segmentWidth, int32_t segmentHeight, int32_t segmentCount);
};
