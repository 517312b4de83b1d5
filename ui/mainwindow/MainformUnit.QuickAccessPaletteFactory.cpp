/*
 * Registers the quick-access palette factory as a service; its CreateIt passes the factory's own
 * container on to the new frame, and that frame's types are registered along with it.
 */
#include "ui/mainwindow/MainformUnit.QuickAccessPaletteFactory.h"

#include "core/Core.TypesRegistry.h"
#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"

std::unique_ptr<TOVTDockFrame> TQuickAccessPaletteFactory::CreateIt() {
  return std::make_unique<TFeedbackQuickAccessFrame>(FContainer);
}

void RegisterQuickAccessPaletteFactoryTypes() {
  TTypesRegistry::Add(typeid(IQuickAccessPaletteFactory), typeid(TQuickAccessPaletteFactory), {},
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Held as the interface before it becomes a void pointer, so the stored
                        // address is that of the requested type.
                        std::shared_ptr<IQuickAccessPaletteFactory> factory =
                            std::make_shared<TQuickAccessPaletteFactory>(container);
                        return factory;
                      });
  RegisterFeedbackQuickAccessFrameTypes();
}
