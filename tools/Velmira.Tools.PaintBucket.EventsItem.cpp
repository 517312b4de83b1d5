/*
 * Converts a fill request into the fields of an event item and back. The constructor packs the
 * point, the colours and the GUID into byte arrays, Properties ties each field to a name, and
 * Request unpacks the arrays for the replay.
 */
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"

#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"

namespace {

// Every ordinal a byte holds: a damaged source reaches the fill, which refuses it.
constexpr uint32_t PaintBucketSourceRange = 256;

}  // namespace

TPaintBucketToolEventsItem::TPaintBucketToolEventsItem(const TPaintBucketFillRequest& request)
    : FLayerIndex(request.LayerIndex), FPos(TEventsPoint::Create(request.Pos)), FOpacity(request.Opacity),
      FTolerance(request.Tolerance), FContiguous(request.Contiguous), FSource(request.Source),
      FStartColor(TEventsColorRGB8::Create(request.StartColor)),
      FStopColor(TEventsColorRGB8::Create(request.StopColor)), FGradient(TEventsGUID::Create(request.Gradient)) {}

// Goes through the packing constructor, so the byte arrays come from the Create functions, while
// the default constructor leaves them empty.
void TPaintBucketToolEventsItem::SetDefaults() { *this = TPaintBucketToolEventsItem(TPaintBucketFillRequest{}); }

const TEventsPropertyList& TPaintBucketToolEventsItem::Properties() const {
  using I = TPaintBucketToolEventsItem;
  // Built at the first call and shared by all items, which works because it holds member pointers
  // and no address of a particular item.
  static const TEventsPropertyList properties = TEventsPropertiesOf<I>()
                                                    .Integer("LayerIndex", &I::FLayerIndex)
                                                    .DynArray("Pos", &I::FPos)
                                                    .Integer("Opacity", &I::FOpacity)
                                                    .Integer("Tolerance", &I::FTolerance)
                                                    .Boolean("Contiguous", &I::FContiguous)
                                                    .Enumeration("Source", &I::FSource, PaintBucketSourceRange)
                                                    .DynArray("StartColor", &I::FStartColor)
                                                    .DynArray("StopColor", &I::FStopColor)
                                                    .GUID("Gradient", &I::FGradient);
  return properties;
}

TPaintBucketFillRequest TPaintBucketToolEventsItem::Request() const {
  // Filled by position, so the order must follow the fields of TPaintBucketFillRequest. Opacity
  // and tolerance share a type, as do the two colours, and swapping such a pair would still
  // compile.
  return {FLayerIndex,
          TEventsPoint::ToPoint(FPos),
          FOpacity,
          FTolerance,
          FContiguous,
          FSource,
          TEventsColorRGB8::ToColorRGB8(FStartColor),
          TEventsColorRGB8::ToColorRGB8(FStopColor),
          TEventsGUID::ToGUID(FGradient)};
}

void RegisterPaintBucketToolEventsItem() {
  RegisterEventsItem<TPaintBucketToolEventsItem>(ToolEventsKey(TToolEventsID::PaintBucket));
}
