#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "core/Core.TypesRegistry.h"

TStandInProgramPaintPresets::TStandInProgramPaintPresets(std::shared_ptr<IMessenger> messenger,
                                                         std::shared_ptr<ICapturedLibrary> captured)
    : TStandInPaintPresets(std::move(messenger)),
      FCaptured(std::make_shared<TPaintPresetLibraryView<ICapturedLibrary>>(std::move(captured))) {
  // The standard library's pen and eraser variants.
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")));
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")));
  BrushLibrary->AddActive(StandInDefaultBrushID);
}

void RegisterStandInPaintPresetsTypes() {
  TTypesRegistry::Add<IPaintPresets, TStandInProgramPaintPresets>().AsSingleton();
  TTypesRegistry::Add(typeid(IColorSetLibrary), typeid(TStandInColorSetLibrary), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IColorSetLibrary> library = container.Resolve<IPaintPresets>()->ColorSet();
                        return library;
                      })
      .AsSingleton();
}
