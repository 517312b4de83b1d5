#pragma once
// The record of one live entry of a paper file, as the reader lists it: the frame's fields and
// the paper's four adjustments.

#include <QString>
#include <QUuid>

#include <cstdint>

struct TPaperPAPItem {
  QString Caption;
  // The data position; 0 for an entry without data.
  uint32_t FilePos = 0;
  QUuid ID;
  int32_t Width = 0;
  int32_t Height = 0;
  float Scale = 1.0f;
  int16_t Contrast = 0;
  int16_t Brightness = 0;
  bool Invert = false;

  // The empty record: no name, position 0, the empty id, sizes 0, the values of no adjustment.
  static TPaperPAPItem Clear() { return {}; }
  static TPaperPAPItem Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width, int32_t height,
                              float scale, int16_t contrast, int16_t brightness, bool invert);
};
