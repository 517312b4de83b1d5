/*
 * Converts a selection transformation to and from the form in which it is recorded. The
 * constructor packs points and rectangle into byte arrays, Properties describes the fields to the
 * streaming code, and the getters unpack them again for playback.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

// Four neighbouring parameters share the type TFloatPoint, so the compiler will not catch
// arguments given in the wrong order.
TSelectionTransformToolEventsItem::TSelectionTransformToolEventsItem(TFloatPoint skew, TFloatPoint scaling,
                                                                     TFloatPoint pivot, TFloatPoint position,
                                                                     float angle, const TRect& bounds,
                                                                     TBitmapTransformQuality quality)
    : FSkew(TEventsPointF::Create(skew)), FScaling(TEventsPointF::Create(scaling)),
      FPivot(TEventsPointF::Create(pivot)), FPosition(TEventsPointF::Create(position)), FAngle(angle),
      FBounds(TEventsRect::Create(bounds)), FQuality(quality) {}

// Scaling becomes (0, 0) here, not (1, 1), and the bounds are empty, so the apply refuses an item
// left at its defaults.
void TSelectionTransformToolEventsItem::SetDefaults() {
  *this = TSelectionTransformToolEventsItem({}, {}, {}, {}, 0, TRect{}, TBitmapTransformQuality::Nearest);
}

const TEventsPropertyList& TSelectionTransformToolEventsItem::Properties() const {
  using I = TSelectionTransformToolEventsItem;
  // Built once and shared by all items, which works because it holds member pointers and no
  // values. The order of the calls is the order in the stream, so moving one would change the
  // recorded format.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .DynArray("Skew", &I::FSkew)
                                                    .DynArray("Scaling", &I::FScaling)
                                                    .DynArray("Pivot", &I::FPivot)
                                                    .DynArray("Position", &I::FPosition)
                                                    .Float("Angle", &I::FAngle)
                                                    .DynArray("Bounds", &I::FBounds)
                                                    .Enumeration("Quality", &I::FQuality, 2);
  return properties;
}

// A stored point of the wrong length comes back as an ordinary (0, 0) with no error, so a caller
// cannot tell it from a real zero.
TFloatPoint TSelectionTransformToolEventsItem::Skew() const { return TEventsPointF::ToPointF(FSkew); }
TFloatPoint TSelectionTransformToolEventsItem::Scaling() const { return TEventsPointF::ToPointF(FScaling); }
TFloatPoint TSelectionTransformToolEventsItem::Pivot() const { return TEventsPointF::ToPointF(FPivot); }
TFloatPoint TSelectionTransformToolEventsItem::Position() const { return TEventsPointF::ToPointF(FPosition); }
TRect TSelectionTransformToolEventsItem::Bounds() const { return TEventsRect::ToRect(FBounds); }

void RegisterSelectionTransformToolEventsItem() {
  // The key is 2013, so SelectionTransform stands for 13; renumbering it would detach existing
  // recordings from this class.
  RegisterEventsItem<TSelectionTransformToolEventsItem>(ToolEventsKey(TToolEventsID::SelectionTransform));
}
