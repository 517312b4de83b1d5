#pragma once
// The lasso tool as its option panel drives it: the enumeration of its shapes and the settings
// themselves.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "engine/ZTK.Selection.h"

#include <cstdint>

enum class TLassoToolShape : uint8_t { Lasso, Polygon };

// Each setter stores the value and tells nobody: the option panel is the caller. A change takes
// effect at the next gesture.
class ILassoTool {
public:
  virtual ~ILassoTool() = default;
  virtual TZTKSelectionAddMode GetMode() const = 0;
  virtual void SetMode(TZTKSelectionAddMode value) = 0;
  // Freehand or polygon.
  virtual TLassoToolShape GetShape() const = 0;
  virtual void SetShape(TLassoToolShape value) = 0;
  // The feather radius in pixels.
  virtual uint8_t GetFeather() const = 0;
  virtual void SetFeather(uint8_t value) = 0;
  virtual bool GetAntiAlias() const = 0;
  virtual void SetAntiAlias(bool value) = 0;
};
