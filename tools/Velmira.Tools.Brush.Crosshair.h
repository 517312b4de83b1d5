#pragma once
// The brush tool's clone-source crosshair: shown for a brush that clones, when the
// BrushCloneSource preference is on and the tool paints freehand.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Brush.Settings.h"
#include "tools/Velmira.Tools.Painting.Crosshair.h"

// Whether a brush of these settings takes its colours from a clone source: a colour clone, or
// the clone method on a brush type that takes brush methods.
bool BrushToolUsesCloneSource(const TPaintCore& paintCore, const TPaintCoreBrushSettings& settings);

class TBrushToolCrosshair : public TPaintingToolCrosshair {
public:
  // paintCore, variant and toolSettings are not owned and must outlive the crosshair.
  TBrushToolCrosshair(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                      const TBrushToolBrushVariant& variant, std::shared_ptr<IPreferences> preferences,
                      const TBrushToolSettings& toolSettings);

protected:
  bool IsCrosshairEnabled() override;
  int32_t GetCrosshairSize() override;

private:
  const TBrushToolBrushVariant& FSettings;
  std::shared_ptr<IPreferences> FPreferences;
  const TBrushToolSettings& FToolSettings;
};
