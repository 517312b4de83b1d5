#pragma once
// The stylus: a brush variant of its own for each pen end, switched when the pen is turned over.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

class IStylus {
public:
  virtual ~IStylus() = default;
  // The remembered variants from the Stylus section; false when a value is not a GUID.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  virtual TPenTabletCursor GetActive() = 0;
  // True when the brush variant was switched to the one of `cursor`.
  virtual bool SetActive(TPenTabletCursor cursor) = 0;
};
