#pragma once
// The shape tool as its option panel drives it, and the enumeration of its shapes.
// The shapes' ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TShapeToolShape : uint8_t { Line, Rect, RoundRect, Ellipse, Polygon, Custom };

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class IShapeTool {
public:
  virtual ~IShapeTool() = default;
  // Whether a shape goes into a new layer rather than the active one.
  virtual bool GetNewLayer() const = 0;
  virtual void SetNewLayer(bool value) = 0;
  virtual TShapeToolShape GetShape() const = 0;
  virtual void SetShape(TShapeToolShape value) = 0;
  // Percent.
  virtual uint8_t GetOpacity() const = 0;
  virtual void SetOpacity(uint8_t value) = 0;
  virtual bool GetAntiAlias() const = 0;
  virtual void SetAntiAlias(bool value) = 0;
  // Filled, or only outlined.
  virtual bool GetFill() const = 0;
  virtual void SetFill(bool value) = 0;
  // Pixels.
  virtual uint8_t GetLineWidth() const = 0;
  virtual void SetLineWidth(uint8_t value) = 0;
  virtual uint8_t GetCornerRadius() const = 0;
  virtual void SetCornerRadius(uint8_t value) = 0;
  virtual uint8_t GetPolygonPoints() const = 0;
  virtual void SetPolygonPoints(uint8_t value) = 0;
};
