#pragma once
// The record of one live entry of a gradient file, as the reader lists it: the name, the data
// position, the id and the gradient with its segments, read when the file is loaded.

#include "document/gradient/Core.Gradient.h"

#include <QString>
#include <QUuid>

#include <cstdint>

struct TGradientGRDItem {
  QString Caption;
  // The data position; 0 for an entry without data.
  uint32_t FilePos = 0;
  QUuid ID;
  TGradientData Data;

  // The empty record: no name, position 0, the empty id, the default gradient.
  static TGradientGRDItem Clear() { return {}; }
  static TGradientGRDItem Create(const QString& caption, uint32_t filePos, const QUuid& id, TGradientType typ,
                                 int32_t angle, TGradientBlendMode blendMode);
  static TGradientGRDItem Create(const QString& caption, uint32_t filePos, const QUuid& id, TGradientData data);
  // Empties the record and its segments.
  void Release() { *this = Clear(); }
};
