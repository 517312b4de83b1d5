#pragma once
// The recording of one stroke of a painting tool: both colours, the presets in use, mirror
// painting, the brush settings and the stroke's input points, enough to paint the stroke
// again without the user interface. Properties in stream order (the stream names them by
// position, so new ones are only appended): ForegroundColor, BackgroundColor, CapturedPreset,
// ColorSetPreset, GradientPreset, PaperPreset, ImagestampPreset, MirrorMode, MirrorCenter,
// BrushSettings, Points.

#include "files/events/Core.Events.Item.h"
#include "files/events/Core.Events.Types.h"
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"

#include <QUuid>

#include <span>
#include <vector>

class TPaintingToolEventsItem : public TEventsItem {
public:
  TPaintingToolEventsItem() = default;
  // The defaults, then colours, mirror and brush settings of the stroke and the five preset
  // identities (captured brush, colour set, gradient, paper, image stamp); no points.
  TPaintingToolEventsItem(const TPaintCorePaintSettings& paintSettings, const QUuid& captured, const QUuid& colorSet,
                          const QUuid& gradient, const QUuid& paper, const QUuid& imageStamp);

  void SetDefaults() override;
  const TEventsPropertyList& Properties() const override;
  // Stores the stroke's points once it is complete.
  void Update(std::span<const TPaintCorePaintInput> points);

  TColorRGB8 ForegroundColor() const;
  TColorRGB8 BackgroundColor() const;
  QUuid CapturedPreset() const;
  QUuid ColorSetPreset() const;
  QUuid GradientPreset() const;
  QUuid PaperPreset() const;
  QUuid ImagestampPreset() const;
  TPaintCoreMirrorMode MirrorMode() const { return FMirrorMode; }
  TPoint MirrorCenter() const;
  TPaintCoreBrushSettings BrushSettings() const;
  std::vector<TPaintCorePaintInput> Points() const;

  TEventsType FForegroundColor;
  TEventsType FBackgroundColor;
  TEventsType FCapturedPreset;
  TEventsType FColorSetPreset;
  TEventsType FGradientPreset;
  TEventsType FPaperPreset;
  TEventsType FImagestampPreset;
  TPaintCoreMirrorMode FMirrorMode = TPaintCoreMirrorMode::None;
  TEventsType FMirrorCenter;
  TEventsType FBrushSettings;
  TEventsType FPoints;
};
