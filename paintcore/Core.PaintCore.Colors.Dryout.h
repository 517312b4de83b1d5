#pragma once
// Dry-out: the brush runs out of paint over the stroke, its opacity falling dab by dab.

#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"

struct TPaintCoreColorsDryout {
  TPaintCorePaintSession FPaintSession;
  bool FDryoutApply = false;
  float FDryoutValue = 1.0f;
  float FDryoutStep = 0;

  static TPaintCoreColorsDryout Create() { return {}; }
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  bool Pending() const { return FDryoutApply; }
  // Does nothing unless Pending.
  void Update(const TPaintCorePaintPoint& point);
};
