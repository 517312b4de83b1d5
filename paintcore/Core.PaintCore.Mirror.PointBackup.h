#pragma once
// The unmirrored point of the dab being mirrored, put back after each copy.

#include "paintcore/Core.PaintCore.PaintPoint.h"

struct TPaintCoreMirrorPointBackup {
  bool Valid = false;
  TPaintCorePaintPoint Data;

  static TPaintCoreMirrorPointBackup Create() { return {}; }
  void Store(const TPaintCorePaintPoint& point) {
    Valid = true;
    Data = point;
  }
  void Clear() { Valid = false; }
};
