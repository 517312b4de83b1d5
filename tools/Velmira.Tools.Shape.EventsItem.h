#pragma once
// A recorded shape: the layer, the shape rectangle, the kind with its options, the custom
// shape's id and the colour. Key 2009.

#include "files/events/Core.Events.Item.h"
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include <QByteArray>

class TShapeToolEventsItem : public TEventsItem {
public:
  TShapeToolEventsItem() = default;
  explicit TShapeToolEventsItem(const TShapeRenderRequest& request);

  // Layer -1, (0, 0) and (0, 0), a line, no new layer, 100 %, anti-aliased, filled, width 1,
  // radius 10, 3 corners, the empty GUID, black.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // Values of a wrong length read as their defaults: (0, 0), the empty GUID, black.
  TShapeRenderRequest Request() const;

private:
  int32_t FLayerIndex = -1;
  QByteArray FPos;
  QByteArray FSize;
  TShapeToolShape FShape = TShapeToolShape::Line;
  bool FNewLayer = false;
  uint8_t FOpacity = 100;
  bool FAntiAlias = true;
  bool FFill = true;
  uint8_t FLineWidth = 1;
  uint8_t FCornerRadius = 10;
  uint8_t FPolygonPoints = 3;
  QByteArray FCustomShape;
  QByteArray FColor;
};

// Registers the item under 2000 + Shape.
void RegisterShapeToolEventsItem();
