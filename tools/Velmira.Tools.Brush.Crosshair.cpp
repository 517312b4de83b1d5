/*
 * Decides when the brush tool's clone-source crosshair applies and how large it is. Both answers
 * are worked out from the current brush and tool settings at each call, so a changed brush needs
 * no notification here.
 */
#include "tools/Velmira.Tools.Brush.Crosshair.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <utility>

namespace {

// The clone method's id.
constexpr TPaintCoreMethod CrosshairCloneMethod = 5;

}  // namespace

bool BrushToolUsesCloneSource(const TPaintCore& paintCore, const TPaintCoreBrushSettings& settings) {
  if (settings.Color_Clone)
    return true;
  // The method number counts only on a type with the Method feature, so a 5 left in the settings
  // of another type is ignored; a type that is not found gives false as well.
  const TPaintCoreBrushType* type = paintCore.BrushOperators().GetType(settings.General_BrushType);
  return settings.General_BrushMethod == CrosshairCloneMethod && type && type->Features().Contains(TPaintCoreFeature::Method);
}

TBrushToolCrosshair::TBrushToolCrosshair(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                                         const TBrushToolBrushVariant& variant,
                                         std::shared_ptr<IPreferences> preferences,
                                         const TBrushToolSettings& toolSettings)
    : TPaintingToolCrosshair(std::move(documents), paintCore), FSettings(variant),
      FPreferences(std::move(preferences)), FToolSettings(toolSettings) {}

bool TBrushToolCrosshair::IsCrosshairEnabled() {
  return BrushToolUsesCloneSource(FPaintCore, FSettings.GetSettings()) &&
         PreferenceBoolean(*FPreferences, TPreferencesEntry::BrushCloneSource, true) &&
         FToolSettings.GetPaintMode() == TBrushToolPaintMode::Freehand;
}

// The brush size as stored; no zoom is applied here.
int32_t TBrushToolCrosshair::GetCrosshairSize() { return FSettings.GetSettings().Size_Size; }
