#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "core/Core.TypesRegistry.h"

QUuid TStandInBrushVariantLibrary::AddVariant(const QUuid& source, const QString& newName, const QUuid& destination) {
  const std::shared_ptr<IBrushVariant> original = GetVariant(source);
  if (!original || newName.isEmpty())
    return {};
  const QUuid id = QUuid::createUuid();
  auto copy = std::make_shared<TStandInBrushVariant>(id, original->GetSettings(), FMessenger);
  copy->SetInput(original->GetInput());
  copy->SetPresets(original->GetPresets());
  std::lock_guard lock(FLock);
  FVariants[id] = std::move(copy);
  FPlaces[id] = TPlace{newName, destination};
  return id;
}

void TStandInBrushVariantLibrary::SetDefaultVariant(const QUuid& id) {
  const std::shared_ptr<IBrushVariant> variant = GetVariant(id);
  Record(QStringLiteral("SetDefaultVariant ") + PresetIdToText(id));
  if (!variant)
    return;
  const TStandInBrushDefinition definition{variant->GetPresets(), variant->GetSettings()};
  std::lock_guard lock(FLock);
  if (!FReadOnly[id])
    FDefinitions[id] = definition;
}

bool TStandInBrushVariantLibrary::GetDefinition(const QUuid& id, TStandInBrushDefinition& definition) {
  std::lock_guard lock(FLock);
  const auto found = FDefinitions.find(id);
  if (found == FDefinitions.end())
    return false;
  definition = found->second;
  return true;
}

bool TStandInBrushVariantLibrary::GetPlace(const QUuid& id, QString& name, QUuid& category) {
  std::lock_guard lock(FLock);
  const auto found = FPlaces.find(id);
  if (found == FPlaces.end())
    return false;
  name = found->second.Name;
  category = found->second.Category;
  return true;
}

TStandInProgramPaintPresets::TStandInProgramPaintPresets(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> captured,
    std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> paper,
    std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> imagestamp,
    std::shared_ptr<IPaintPresetLibrary<TGradientData>> gradient, std::shared_ptr<IColorSetLibrary> colorSet)
    : TStandInPaintPresets(std::move(messenger)),
      FCaptured(captured ? std::move(captured) : CapturedLibrary),
      FPaper(paper ? std::move(paper) : PaperLibrary),
      FImagestamp(imagestamp ? std::move(imagestamp) : ImagestampLibrary),
      FGradient(gradient ? std::move(gradient) : GradientLibrary),
      FColorSet(colorSet ? std::move(colorSet) : ColorSetLibrary) {
  // The standard library's pen and eraser variants.
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E81E2A8E5}")));
  BrushLibrary->AddActive(QUuid::fromString(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")));
  BrushLibrary->AddActive(StandInDefaultBrushID);
}

namespace {

// The painting view of the library registered as TList; null when none is registered.
template <class TList>
std::shared_ptr<IPaintPresetLibrary<typename TList::TData>> PaintViewOf(TContainer& container) {
  if (!container.HasService<TList>())
    return nullptr;
  return std::make_shared<TPaintPresetLibraryView<TList>>(container.Resolve<TList>());
}

}  // namespace

void RegisterStandInPaintPresetsTypes() {
  TTypesRegistry::Add(typeid(IPaintPresets), typeid(TStandInProgramPaintPresets), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The palettes' libraries, each the program's one library of its kind.
                        std::shared_ptr<IPaintPresets> presets = std::make_shared<TStandInProgramPaintPresets>(
                            container.Resolve<IMessenger>(), PaintViewOf<ICapturedLibrary>(container),
                            PaintViewOf<IPaperLibrary>(container), PaintViewOf<IImagestampLibrary>(container),
                            PaintViewOf<IGradientLibrary>(container),
                            container.HasService<IColorSetLibrary>() ? container.Resolve<IColorSetLibrary>() : nullptr);
                        return presets;
                      })
      .AsSingleton();
}
