#pragma once
// A pen tablet callback that records what a device reported, as text.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <QStringList>

#include <vector>

class TRecordingPenCallback : public IPenTabletCallback {
public:
  void ReportCursor(TPenTabletCursor cursor, int32_t ident) override {
    Calls << QStringLiteral("Cursor:%1:%2").arg(cursor == TPenTabletCursor::Eraser ? "Eraser" : "Pen").arg(ident);
  }
  void ReportProximity(bool entering) override { Calls << QStringLiteral("Proximity:%1").arg(int(entering)); }
  void ReportData(float pressure) override {
    Pressures.push_back(pressure);
    Calls << QStringLiteral("Data");
  }
  QStringList Calls;
  std::vector<float> Pressures;
};
