/*
 * Gives the shared name list its method names and fallback texts, and refills it from the engine's
 * registered methods on each update.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushMethodHelper.h"

#include "paintcore/Core.PaintCore.BrushMethod.h"

namespace {

// The position is the method id, so 3 is "Eraser"; a name inserted in the middle would shift those
// after it.
constexpr const char* MethodNames[] = {"Cover", "Mild Cover", "Buildup",  "Eraser", "Smear",
                                       "Clone", "Colorize",   "Warp",     "Other"};

} // namespace

TBrushMethodHelper::TBrushMethodHelper(std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<TPaintCore> paintCore)
    : TBrushNameList(std::move(localization), {MethodNames, "Brush Method %1", "Unknown brush method name %1",
                                               &TLog<TBrushMethodHelper>::Warning}),
      FPaintCore(std::move(paintCore)) {}

void TBrushMethodHelper::UpdateNames(QStringList& names) {
  std::vector<int32_t> ids;
  for (const TPaintCoreBrushMethod* method : FPaintCore->BrushOperators().Methods())
    ids.push_back(method->ID());
  Fill(names, ids);
}
