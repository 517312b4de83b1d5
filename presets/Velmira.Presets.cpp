/*
 * Hands out the preset services it was built with. The constructor takes over the pointers, the
 * accessors return them, and nothing in between creates, checks or replaces a service. The
 * registration at the end ties the class to its interface.
 */
#include "presets/Velmira.Presets.h"

#include "core/Core.TypesRegistry.h"

#include <utility>

// Each pointer is moved from its parameter into the member, which saves a reference count change.
// No null check is made, so a null argument would come back unchanged from its accessor.
TPresets::TPresets(std::shared_ptr<IDocumentSizePresets> documentSizePresets,
                   std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ICapturedLibrary> capturedLibrary,
                   std::shared_ptr<IPaperLibrary> paperLibrary, std::shared_ptr<IImagestampLibrary> imagestampLibrary,
                   std::shared_ptr<IGradientLibrary> gradientLibrary, std::shared_ptr<IColorSetLibrary> colorSetLibrary,
                   std::shared_ptr<IPalettesLayoutLibrary> palettesLayout,
                   std::shared_ptr<ICustomShapeLibrary> customShapeLibrary)
    : FDocumentSizePresets(std::move(documentSizePresets)), FBrushLibrary(std::move(brushLibrary)),
      FCapturedLibrary(std::move(capturedLibrary)), FPaperLibrary(std::move(paperLibrary)),
      FImagestampLibrary(std::move(imagestampLibrary)), FGradientLibrary(std::move(gradientLibrary)),
      FColorSetLibrary(std::move(colorSetLibrary)), FPalettesLayout(std::move(palettesLayout)),
      FCustomShapeLibrary(std::move(customShapeLibrary)) {}

// Returned by value: the caller shares ownership, and the service stays alive while the caller
// holds it, even after the facade is gone.
std::shared_ptr<IDocumentSizePresets> TPresets::DocumentSizes() { return FDocumentSizePresets; }
std::shared_ptr<IBrushLibrary> TPresets::Brushes() { return FBrushLibrary; }
std::shared_ptr<ICapturedLibrary> TPresets::Captured() { return FCapturedLibrary; }
std::shared_ptr<IPaperLibrary> TPresets::Paper() { return FPaperLibrary; }
std::shared_ptr<IImagestampLibrary> TPresets::Imagestamp() { return FImagestampLibrary; }
std::shared_ptr<IGradientLibrary> TPresets::Gradient() { return FGradientLibrary; }
std::shared_ptr<IColorSetLibrary> TPresets::ColorSet() { return FColorSetLibrary; }
std::shared_ptr<IPalettesLayoutLibrary> TPresets::PalettesLayout() { return FPalettesLayout; }
std::shared_ptr<ICustomShapeLibrary> TPresets::CustomShape() { return FCustomShapeLibrary; }

// No factory is given, so the constructor arguments come from the Inject list in the class.
void RegisterPresetsTypes() { TTypesRegistry::Add<IPresets, TPresets>().AsSingleton(); }
