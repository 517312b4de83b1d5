#pragma once
// The selection tool as its option panel drives it: the enumerations of its settings and the
// settings themselves.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TSelectionToolShape : uint8_t { Rectangle, Ellipse };

enum class TSelectionToolStyle : uint8_t { Normal, FixedRatio, FixedSize };

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class ISelectionTool {
public:
  virtual ~ISelectionTool() = default;
  virtual TZTKSelectionAddMode GetMode() const = 0;
  virtual void SetMode(TZTKSelectionAddMode value) = 0;
  virtual TSelectionToolShape GetShape() const = 0;
  virtual void SetShape(TSelectionToolShape value) = 0;
  // Feather width in pixels.
  virtual uint8_t GetFeather() const = 0;
  virtual void SetFeather(uint8_t value) = 0;
  virtual bool GetAntiAlias() const = 0;
  virtual void SetAntiAlias(bool value) = 0;
  virtual TSelectionToolStyle GetStyle() const = 0;
  virtual void SetStyle(TSelectionToolStyle value) = 0;
  // Pixels for FixedSize, width and height percentages for FixedRatio.
  virtual TSize GetSize() const = 0;
  virtual void SetSize(TSize value) = 0;
};
