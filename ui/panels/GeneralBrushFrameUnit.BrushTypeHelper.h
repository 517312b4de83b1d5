#pragma once
// The brush types as the panels show them: the General panel's list of the engine's types, the
// feature set that decides which controls a brush can use, and which types take continuous and
// smoothed input.

#include "core/Core.Container.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Types.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushNameList.h"

class TBrushTypeHelper : public TBrushNameList {
public:
  using Inject = TInject<ILocalization, TPaintCore>;
  TBrushTypeHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<TPaintCore> paintCore);

  // The list holds the names of the engine's brush types, in the engine's order.
  void UpdateNames(QStringList& names);

  // The features of the record's type, method and category.
  TPaintCoreFeatures GetFeatures(const TPaintCoreBrushSettings& settings) const;
  // Empty for a type the engine lacks (also before it has its types); the type's own set when
  // that lacks Method or the method is -1 or unknown; otherwise as the method refines it.
  TPaintCoreFeatures GetFeatures(TPaintCoreType type, TPaintCoreMethod method, TPaintCoreCategory category) const;

  static bool SupportsContinousInput(TPaintCoreType type);
  static bool SupportsSmoothingInput(TPaintCoreType type);

private:
  std::shared_ptr<TPaintCore> FPaintCore;
};
