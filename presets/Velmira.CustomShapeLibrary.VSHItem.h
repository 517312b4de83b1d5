#pragma once
// The record of one live entry of a custom shape file, as the reader lists it: the name, the
// data position, the id and the entry's figures, decoded when the file is read.

#include "document/vector/Core.Vector.Figure.h"

#include <QString>
#include <QUuid>

#include <cstdint>

struct TCustomShapeVSHItem {
  QString Caption;
  // The data position, behind the figure count; 0 for an entry without data.
  uint32_t FilePos = 0;
  QUuid ID;
  TVectorFigureGroup Data;
  // The figure count as the entry's head gives it; the reader walks that many figures.
  int32_t FigureCount = 0;

  static TCustomShapeVSHItem Create(const QString& caption, uint32_t filePos, const QUuid& id) {
    TCustomShapeVSHItem item;
    item.Caption = caption;
    item.FilePos = filePos;
    item.ID = id;
    return item;
  }
};
