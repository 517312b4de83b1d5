/*
 * Fills the type registry with the objects the brush panels share, one singleton registration per
 * key. Most helpers are registered under their own class; the settings helper can also be asked
 * for through an interface, and the category history is registered here through its interface
 * alone. The function has to run before anything resolves one of these types.
 */
#include "ui/panels/BrushFrameUnit.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "ui/panels/BrushFrameUnit.BrushExpressionHelper.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"
#include "ui/panels/ColorBrushFrameUnit.BrushColorVariationHelper.h"
#include "ui/panels/ColorizeBrushFrameUnit.BrushColoringHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushMethodHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushTypeHelper.h"
#include "ui/panels/ImpastoBrushFrameUnit.BrushImpastoHelper.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"
#include "ui/panels/StrokeBrushFrameUnit.BrushStrokeAttributeHelper.h"

void RegisterBrushFrameHelperTypes() {
  TTypesRegistry::Add<TBrushSettingsHelper, TBrushSettingsHelper>().AsSingleton();
  // The palettes' view of the same helper.
  TTypesRegistry::Add(typeid(IBrushSettingsHelper), typeid(TBrushSettingsHelper), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Resolving the concrete class returns the singleton registered above, so
                        // both keys lead to one object with one state. The conversion to the
                        // interface has to happen before the pointer is erased to void: a cast
                        // back from void keeps the address as it is and cannot adjust it to a base
                        // class.
                        std::shared_ptr<IBrushSettingsHelper> helper = container.Resolve<TBrushSettingsHelper>();
                        return helper;
                      })
      .AsSingleton();
  TTypesRegistry::Add<TBrushTypeHelper, TBrushTypeHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushMethodHelper, TBrushMethodHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushCategoryHelper, TBrushCategoryHelper>().AsSingleton();
  TTypesRegistry::Add<IBrushCategoryHistory, TBrushCategoryHistory>().AsSingleton();
  TTypesRegistry::Add<TBrushExpressionHelper, TBrushExpressionHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushProfileHelper, TBrushProfileHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushStrokeAttributeHelper, TBrushStrokeAttributeHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushColorVariationHelper, TBrushColorVariationHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushCloneHelper, TBrushCloneHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushImpastoHelper, TBrushImpastoHelper>().AsSingleton();
  TTypesRegistry::Add<TBrushColoringHelper, TBrushColoringHelper>().AsSingleton();
}
