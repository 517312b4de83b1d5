#pragma once
// The categories of a brush method as the General panel lists them. A category's row is its id:
// the engine numbers each method's categories from 0 in their order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <QStringList>

#include <memory>
#include <set>
#include <utility>

class TBrushCategoryHelper {
public:
  using Inject = TInject<ILocalization, TPaintCore>;
  TBrushCategoryHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<TPaintCore> paintCore);

  // The list holds the names of the method's categories, in the engine's order. Nothing happens
  // when the list already holds that method's; a method the engine lacks leaves it empty.
  void UpdateNames(TPaintCoreMethod method, QStringList& names);
  // The translated name; a pair the program has no name for gives a fallback, logged once.
  QString GetName(TPaintCoreMethod method, TPaintCoreCategory category);
  static int32_t IDToIndex(TPaintCoreCategory category) { return category; }
  static TPaintCoreCategory IndexToID(int32_t index) { return index; }

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<TPaintCore> FPaintCore;
  TPaintCoreMethod FLastMethod = -1;
  std::set<std::pair<TPaintCoreMethod, TPaintCoreCategory>> FWarned;
};
