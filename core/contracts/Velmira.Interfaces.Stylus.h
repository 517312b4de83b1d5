#pragma once
// The stylus: a brush variant of its own for each pen end.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

class IStylus {
public:
  virtual ~IStylus() = default;
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  virtual TPenTabletCursor GetActive() = 0;
  // True when the brush variant was switched for the pen end.
  virtual bool SetActive(TPenTabletCursor cursor) = 0;
};
