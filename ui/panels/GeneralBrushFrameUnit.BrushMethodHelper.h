#pragma once
// The brush methods as the General panel lists them: the names of the engine's methods, in the
// engine's order, with the id behind each row.

#include "core/Core.Container.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushNameList.h"

class TBrushMethodHelper : public TBrushNameList {
public:
  using Inject = TInject<ILocalization, TPaintCore>;
  TBrushMethodHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<TPaintCore> paintCore);

  // The list holds the names of the engine's brush methods, in the engine's order.
  void UpdateNames(QStringList& names);

private:
  std::shared_ptr<TPaintCore> FPaintCore;
};
