#pragma once
// A recorded selection transformation, key 2013: the transformation's skew, scaling, pivot,
// position and angle, the document rectangle the result covered and the resampling, streamed
// in that order.

#include "core/bitmap/Core.Bitmap.Transformation.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.Item.h"

#include <QByteArray>

class TSelectionTransformToolEventsItem : public TEventsItem {
public:
  TSelectionTransformToolEventsItem() = default;
  TSelectionTransformToolEventsItem(TFloatPoint skew, TFloatPoint scaling, TFloatPoint pivot, TFloatPoint position,
                                    float angle, const TRect& bounds, TBitmapTransformQuality quality);

  // Every point (0, 0), angle 0, empty bounds, Nearest.
  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;

  // (0, 0) or the empty rectangle for stored bytes of a wrong length.
  TFloatPoint Skew() const;
  TFloatPoint Scaling() const;
  TFloatPoint Pivot() const;
  TFloatPoint Position() const;
  float Angle() const { return FAngle; }
  TRect Bounds() const;
  TBitmapTransformQuality Quality() const { return FQuality; }

private:
  QByteArray FSkew;
  QByteArray FScaling;
  QByteArray FPivot;
  QByteArray FPosition;
  float FAngle = 0;
  QByteArray FBounds;
  TBitmapTransformQuality FQuality = TBitmapTransformQuality::Nearest;
};

// Registers the item under 2000 + SelectionTransform.
void RegisterSelectionTransformToolEventsItem();
