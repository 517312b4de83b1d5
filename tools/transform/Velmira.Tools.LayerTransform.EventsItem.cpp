/*
 * Holds one layer transformation in a form the events files can store. The constructor turns
 * points and rectangle into the array form that the DynArray properties refer to, Properties names
 * the fields for reading and writing, and the getters convert the arrays back. The executor reads
 * an item through those getters.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

// Skew, scaling, pivot and position come in this order and share one type, so swapped arguments
// would compile and be recorded under the wrong names.
TLayerTransformToolEventsItem::TLayerTransformToolEventsItem(int32_t layerIndex, TFloatPoint skew, TFloatPoint scaling,
                                                             TFloatPoint pivot, TFloatPoint position, float angle,
                                                             const TRect& bounds, TBitmapTransformQuality quality)
    : FLayerIndex(layerIndex), FSkew(TEventsPointF::Create(skew)), FScaling(TEventsPointF::Create(scaling)),
      FPivot(TEventsPointF::Create(pivot)), FPosition(TEventsPointF::Create(position)), FAngle(angle),
      FBounds(TEventsRect::Create(bounds)), FQuality(quality) {}

// Assigns a whole new item, so no field keeps an earlier value. The layer index -1 names no layer:
// an item left at it is turned down by the executor.
void TLayerTransformToolEventsItem::SetDefaults() {
  *this = TLayerTransformToolEventsItem(-1, {}, {}, {}, {}, 0, TRect{}, TBitmapTransformQuality::Nearest);
}

const TEventsPropertyList& TLayerTransformToolEventsItem::Properties() const {
  using I = TLayerTransformToolEventsItem;
  // Built once, on the first call, and shared by the items of this class: the list holds pointers
  // to members, not values of one item. The names identify the stored values, so renaming one
  // affects recordings that already carry it.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .DynArray("Skew", &I::FSkew)
                                                    .DynArray("Scaling", &I::FScaling)
                                                    .DynArray("Pivot", &I::FPivot)
                                                    .DynArray("Position", &I::FPosition)
                                                    .Float("Angle", &I::FAngle)
                                                    .DynArray("Bounds", &I::FBounds)
                                                    .Enumeration("Quality", &I::FQuality, 2);
  return properties;
}

TFloatPoint TLayerTransformToolEventsItem::Skew() const { return TEventsPointF::ToPointF(FSkew); }
TFloatPoint TLayerTransformToolEventsItem::Scaling() const { return TEventsPointF::ToPointF(FScaling); }
TFloatPoint TLayerTransformToolEventsItem::Pivot() const { return TEventsPointF::ToPointF(FPivot); }
TFloatPoint TLayerTransformToolEventsItem::Position() const { return TEventsPointF::ToPointF(FPosition); }
TRect TLayerTransformToolEventsItem::Bounds() const { return TEventsRect::ToRect(FBounds); }

void RegisterLayerTransformToolEventsItem() {
  // Ties the class to the key made from the tool's events ID, under which items of this kind are
  // registered.
  RegisterEventsItem<TLayerTransformToolEventsItem>(ToolEventsKey(TToolEventsID::LayerTransform));
}
