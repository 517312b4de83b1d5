#pragma once
// The pen tablet: the device the user chose and the pen's pressure.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPenTabletActiveDevice : uint8_t { AutoDetect, Wintab, WindowsInk };

class IPenTablet {
public:
  virtual ~IPenTablet() = default;
  // The pen's pressure through the calibration, 0..1; 1 when no tablet is in use.
  virtual float GetPressure() = 0;
  // A device was chosen and the pen is in proximity.
  virtual bool IsActive() { return false; }
};
