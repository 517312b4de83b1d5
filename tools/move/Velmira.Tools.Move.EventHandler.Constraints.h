#pragma once
// The Shift-key axis lock of a drag: once Shift is held, the first movement of 3 pixels or
// more from where it took effect picks the axis (horizontal when it went further across than
// down, vertical otherwise) and the other coordinate stays. Releasing Shift frees the drag;
// holding it again decides anew from there.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TMoveToolEventHandlerConstraints {
public:
  enum class TDirection : uint8_t { Unknown, Vertical, Horizontal };

  // Both clear the lock.
  void Start() { *this = {}; }
  void Stop() { *this = {}; }
  // The constrained position; adjust is whether Shift is held.
  TPoint Apply(TPoint pos, bool adjust);

  TDirection Direction() const { return FDirection; }

private:
  bool FEnabled = false;
  TDirection FDirection = TDirection::Unknown;
  TPoint FStartPos;
};
