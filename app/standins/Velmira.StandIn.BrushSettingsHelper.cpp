/*
 * Answers questions about the active brush variant by joining three injected services: the presets
 * name the variant, the painting engine supplies its features and the captured library supplies
 * the brush ID. Both public methods begin with ActiveVariant and give a negative answer when it is
 * null.
 */
#include "app/standins/Velmira.StandIn.BrushSettingsHelper.h"

#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.BrushType.h"

TStandInBrushSettingsHelper::TStandInBrushSettingsHelper(std::shared_ptr<IPaintPresets> presets,
                                                         std::shared_ptr<TPaintCore> paintCore,
                                                         std::shared_ptr<ICapturedLibrary> captured)
    : FPresets(std::move(presets)), FPaintCore(std::move(paintCore)), FCaptured(std::move(captured)) {}

std::shared_ptr<IBrushVariant> TStandInBrushSettingsHelper::ActiveVariant() const {
  const std::shared_ptr<IBrushLibrary> brushes = FPresets->Brushes();
  return brushes ? brushes->GetVariant(brushes->GetActiveVariant()) : nullptr;
}

// The output is assigned only on success, so a caller's value survives a false result.
bool TStandInBrushSettingsHelper::GetFeatures(uint64_t& features) {
  const std::shared_ptr<IBrushVariant> variant = ActiveVariant();
  const TPaintCoreBrushOperators& operators = FPaintCore->BrushOperators();
  if (!variant || !operators.Initialized())
    return false;
  const TPaintCoreBrushSettings settings = variant->GetSettings();
  const TPaintCoreBrushType* type = operators.GetType(settings.General_BrushType);
  if (!type)
    return false;
  TPaintCoreFeatures result = type->Features();
  // The method is consulted only when the type has the Method feature. If the engine does not know
  // the method, the type's own features stand unrefined.
  if (result.Contains(TPaintCoreFeature::Method))
    if (const TPaintCoreBrushMethod* method = operators.GetMethod(settings.General_BrushMethod))
      result = method->GetFeatures(result, settings.General_BrushCategory);
  features = result.Bits();
  return true;
}

// Without an active variant the ID is the null QUuid, even if the captured library has an active
// item.
QUuid TStandInBrushSettingsHelper::GetCapturedID() {
  if (!ActiveVariant())
    return {};
  return FCaptured->GetActiveItem();
}

void RegisterStandInBrushSettingsHelperTypes() {
  TTypesRegistry::Add<IBrushSettingsHelper, TStandInBrushSettingsHelper>().AsSingleton();
}
