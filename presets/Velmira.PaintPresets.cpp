/*
 * Gathers the preset libraries behind one object for painting. The captured, paper, image stamp
 * and gradient libraries are each wrapped in a painting view once, at construction, while the
 * brushes and the colour set are kept as they come.
 */
#include "presets/Velmira.PaintPresets.h"

#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.PresetLibrary.Views.h"

namespace {

template <class TList>
std::shared_ptr<IPaintPresetLibrary<typename TList::TData>> PaintingViewOf(std::shared_ptr<TList> library) {
  // A null library gives a null view, so callers see the absence itself and not a view around
  // nothing.
  return library ? std::make_shared<TPaintPresetLibraryView<TList>>(std::move(library)) : nullptr;
}

} // namespace

TPaintPresets::TPaintPresets(std::shared_ptr<IBrushLibrary> brushes, std::shared_ptr<ICapturedLibrary> captured,
                             std::shared_ptr<IPaperLibrary> paper, std::shared_ptr<IImagestampLibrary> imagestamp,
                             std::shared_ptr<IGradientLibrary> gradient, std::shared_ptr<IColorSetLibrary> colorSet)
    : FBrushes(std::move(brushes)), FCaptured(PaintingViewOf(std::move(captured))), FPaper(PaintingViewOf(std::move(paper))),
      FImagestamp(PaintingViewOf(std::move(imagestamp))), FGradient(PaintingViewOf(std::move(gradient))),
      FColorSet(std::move(colorSet)) {}

void RegisterPaintPresetsTypes() { TTypesRegistry::Add<IPaintPresets, TPaintPresets>().AsSingleton(); }
