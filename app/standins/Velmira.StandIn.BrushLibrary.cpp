/*
 * Registers a factory that answers requests for the brush library with the one owned by the paint
 * presets.
 */
#include "app/standins/Velmira.StandIn.BrushLibrary.h"

#include "app/standins/Velmira.StandIn.PaintPresets.h"
#include "core/Core.TypesRegistry.h"

void RegisterStandInBrushLibraryTypes() {
  TTypesRegistry::Add(typeid(IBrushLibrary), typeid(TStandInBrushVariantLibrary), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Converting to the interface type first makes the void pointer hold an
                        // IBrushLibrary address.
                        std::shared_ptr<IBrushLibrary> library = container.Resolve<IPaintPresets>()->Brushes();
                        return library;
                      })
      .AsSingleton();
}
