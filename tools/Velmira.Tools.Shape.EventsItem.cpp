/*
 * Stores a shape's render request in a form that the event files can hold, and turns it back into
 * a request for playback. The constructor converts the request into fields, Properties names those
 * fields for the events code, and Request reverses the conversion. A new request value therefore
 * needs a field, a line in the constructor, a property and a line in Request; if one is left out,
 * the value is lost on the way.
 */
#include "tools/Velmira.Tools.Shape.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

namespace {

// Every ordinal a byte holds: a damaged shape reaches the renderer, which draws nothing for it.
constexpr uint32_t ShapeEventsShapeRange = 256;

}  // namespace

// Position, size, custom shape ID and colour go through Create functions into their recorded
// forms; the other values are taken over directly.
TShapeToolEventsItem::TShapeToolEventsItem(const TShapeRenderRequest& request)
    : FLayerIndex(request.LayerIndex), FPos(TEventsPoint::Create(request.Pos)), FSize(TEventsSize::Create(request.Size)),
      FShape(request.Shape), FNewLayer(request.NewLayer), FOpacity(request.Opacity), FAntiAlias(request.AntiAlias),
      FFill(request.Fill), FLineWidth(request.LineWidth), FCornerRadius(request.CornerRadius),
      FPolygonPoints(request.PolygonPoints), FCustomShape(TEventsGUID::Create(request.CustomShape)),
      FColor(TEventsColorRGB8::Create(request.Color)) {}

// Takes the defaults from an empty request, so they are defined in one place and cannot drift
// apart from it.
void TShapeToolEventsItem::SetDefaults() { *this = TShapeToolEventsItem(TShapeRenderRequest{}); }

const TEventsPropertyList& TShapeToolEventsItem::Properties() const {
  using I = TShapeToolEventsItem;
  // Built once, at the first call, and shared by all items. That works because the list holds
  // pointers to members and not the values of one item.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .DynArray("Pos", &I::FPos)
                                                    .DynArray("Size", &I::FSize)
                                                    .Enumeration("Shape", &I::FShape, ShapeEventsShapeRange)
                                                    .Boolean("NewLayer", &I::FNewLayer)
                                                    .Integer("Opacity", &I::FOpacity)
                                                    .Boolean("AntiAlias", &I::FAntiAlias)
                                                    .Boolean("Fill", &I::FFill)
                                                    .Integer("LineWidth", &I::FLineWidth)
                                                    .Integer("CornerRadius", &I::FCornerRadius)
                                                    .Integer("PolygonPoints", &I::FPolygonPoints)
                                                    .GUID("CustomShape", &I::FCustomShape)
                                                    .DynArray("Color", &I::FColor);
  return properties;
}

TShapeRenderRequest TShapeToolEventsItem::Request() const {
  TShapeRenderRequest request;
  request.LayerIndex = FLayerIndex;
  // Each To function must be the counterpart of the Create function used in the constructor, so
  // that a start of (10, 20) comes back as (10, 20).
  request.Pos = TEventsPoint::ToPoint(FPos);
  request.Size = TEventsSize::ToSize(FSize);
  request.Shape = FShape;
  request.NewLayer = FNewLayer;
  request.Opacity = FOpacity;
  request.AntiAlias = FAntiAlias;
  request.Fill = FFill;
  request.LineWidth = FLineWidth;
  request.CornerRadius = FCornerRadius;
  request.PolygonPoints = FPolygonPoints;
  request.CustomShape = TEventsGUID::ToGUID(FCustomShape);
  request.Color = TEventsColorRGB8::ToColorRGB8(FColor);
  return request;
}

void RegisterShapeToolEventsItem() { RegisterEventsItem<TShapeToolEventsItem>(ToolEventsKey(TToolEventsID::Shape)); }
