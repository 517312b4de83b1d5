#pragma once
// The brush tool's access to the brush variant active in the brush library: its settings and
// input options, the identities of the presets a recording names, and the paint settings that
// start each stroke. Every operation raises EInvalidOperation ("There is no active brush
// variant for brush tool") when the library has no active variant.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Brush.CloneSource.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Painting.Preset.h"

#include <QUuid>

#include <memory>

struct TBrushToolVariantPresets {
  QUuid Captured;
  QUuid ColorSet;
  QUuid Gradient;
  QUuid Paper;
  QUuid Imagestamp;
};

class TBrushToolBrushVariant : public IBrushToolBrushVariant {
public:
  // cloneSource is not owned and must outlive the variant.
  TBrushToolBrushVariant(TBrushToolCloneSource& cloneSource, std::shared_ptr<IColors> colors,
                         std::shared_ptr<IPaintPresets> presets, std::shared_ptr<ILocalization> localization);

  // A copy of the active variant's record, taken under the variant's lock.
  TPaintCoreBrushSettings GetSettings() const;
  void SetSettings(const TPaintCoreBrushSettings& value);
  TBrushVariantInput GetInput() const;
  // The active captured brush, gradient, paper and image stamp; never a colour set.
  TBrushToolVariantPresets GetPresets() const;
  // The settings of a stroke on document (not owned), on the stroke thread.
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const override;
  uint8_t GetSmoothing() const override { return GetInput().Smoothing; }
  // Document-free settings from which the outline is built.
  TPaintCorePaintSettings GetCursorSettings() const;
  const TPaintingToolPreset& PaintPreset() const { return FPaintPreset; }

private:
  std::shared_ptr<IBrushVariant> ActiveVariant() const;

  TPaintingToolPreset FPaintPreset;
  TBrushToolCloneSource& FCloneSource;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IPaintPresets> FPresets;
  std::shared_ptr<ILocalization> FLocalization;
};
