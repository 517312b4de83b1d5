#pragma once
// The pen tablet: the device the user chose and the pen's pressure.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

enum class TPenTabletActiveDevice : uint8_t { AutoDetect, Wintab, WindowsInk };

class IPenTablet {
public:
  virtual ~IPenTablet() = default;
  // The pen's pressure through the calibration, 0..1; 1 when no tablet is in use.
  virtual float GetPressure() = 0;
};

// The pen end in use.
enum class TPenTabletCursor : uint8_t { Pen, Eraser };

// The user turned the pen over (or took another pen): the pen end now in use.
class TPenTabletActiveCursorChangedMessage : public TNotifyMessageOf<TPenTabletCursor> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
