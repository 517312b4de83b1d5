/*
 * Supplies the names for the brush type list from the engine's own types and works out a brush's
 * feature set in two steps, the type first and then the method. Both read the operators of the
 * shared paint core on each call, so nothing is cached here. The two input queries are static and
 * only compare type numbers.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushTypeHelper.h"

#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushType.h"

namespace {

constexpr const char* TypeNames[] = {"Circular", "Imagestamp",   "Captured",    "Airbrush",
                                     "Pixel Airbrush", "Pixel", "Hairy Brush", "Watercolor"};

} // namespace

TBrushTypeHelper::TBrushTypeHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<TPaintCore> paintCore)
    : TBrushNameList(std::move(localization),
                     {TypeNames, "Brush Type %1", "Unknown brush type name %1", &TLog<TBrushTypeHelper>::Warning}),
      FPaintCore(std::move(paintCore)) {}

void TBrushTypeHelper::UpdateNames(QStringList& names) {
  std::vector<int32_t> ids;
  for (const TPaintCoreBrushType* type : FPaintCore->BrushOperators().Types())
    ids.push_back(type->ID());
  Fill(names, ids);
}

TPaintCoreFeatures TBrushTypeHelper::GetFeatures(const TPaintCoreBrushSettings& settings) const {
  return GetFeatures(settings.General_BrushType, settings.General_BrushMethod, settings.General_BrushCategory);
}

TPaintCoreFeatures TBrushTypeHelper::GetFeatures(TPaintCoreType type, TPaintCoreMethod method,
                                                 TPaintCoreCategory category) const {
  const TPaintCoreBrushOperators& operators = FPaintCore->BrushOperators();
  // Initialized is tested first, so no type is looked up in operators that are not ready yet.
  const TPaintCoreBrushType* brushType = operators.Initialized() ? operators.GetType(type) : nullptr;
  if (!brushType)
    return {};
  const TPaintCoreFeatures features = brushType->Features();
  // Without Method in the type's set the method argument is not even looked up, so a leftover
  // method in the settings cannot change the result.
  if (!features.Contains(TPaintCoreFeature::Method) || method == -1)
    return features;
  const TPaintCoreBrushMethod* brushMethod = operators.GetMethod(method);
  return brushMethod ? brushMethod->GetFeatures(features, category) : features;
}

// Of the types 0 to 7 only 5 and 6 give false; a new type gives false until it is listed here.
bool TBrushTypeHelper::SupportsContinousInput(TPaintCoreType type) {
  return type == 0 || type == 1 || type == 2 || type == 3 || type == 4 || type == 7;
}

// Type 3 takes continuous but not smoothed input, and type 6 the reverse, so the two lists cannot
// be merged.
bool TBrushTypeHelper::SupportsSmoothingInput(TPaintCoreType type) {
  return type == 0 || type == 1 || type == 2 || type == 6 || type == 7;
}
