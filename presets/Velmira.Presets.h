/*
 * Gives code that needs several kinds of preset one object to ask, instead of a dependency on each
 * library. The container reads the Inject list, builds the services and passes them to the
 * constructor, and the accessors then return those same pointers for the life of the object.
 */
#pragma once
// The presets facade: the nine preset services, each handed in by the container.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"

// Adding a service touches the Inject list, the constructor, an accessor and a field, besides the
// interface.
class TPresets : public IPresets {
public:
  using Inject = TInject<IDocumentSizePresets, IBrushLibrary, ICapturedLibrary, IPaperLibrary, IImagestampLibrary,
                         IGradientLibrary, IColorSetLibrary, IPalettesLayoutLibrary, ICustomShapeLibrary>;
  // The parameters follow the order of the Inject list type by type; a change to one has to be
  // made at the same place in the other.
  TPresets(std::shared_ptr<IDocumentSizePresets> documentSizePresets, std::shared_ptr<IBrushLibrary> brushLibrary,
           std::shared_ptr<ICapturedLibrary> capturedLibrary, std::shared_ptr<IPaperLibrary> paperLibrary,
           std::shared_ptr<IImagestampLibrary> imagestampLibrary, std::shared_ptr<IGradientLibrary> gradientLibrary,
           std::shared_ptr<IColorSetLibrary> colorSetLibrary, std::shared_ptr<IPalettesLayoutLibrary> palettesLayout,
           std::shared_ptr<ICustomShapeLibrary> customShapeLibrary);

  // Each accessor returns a further owner of the same service, not a new instance.
  std::shared_ptr<IDocumentSizePresets> DocumentSizes() override;
  std::shared_ptr<IBrushLibrary> Brushes() override;
  std::shared_ptr<ICapturedLibrary> Captured() override;
  std::shared_ptr<IPaperLibrary> Paper() override;
  std::shared_ptr<IImagestampLibrary> Imagestamp() override;
  std::shared_ptr<IGradientLibrary> Gradient() override;
  std::shared_ptr<IColorSetLibrary> ColorSet() override;
  std::shared_ptr<IPalettesLayoutLibrary> PalettesLayout() override;
  std::shared_ptr<ICustomShapeLibrary> CustomShape() override;

private:
  // Shared with the container's other users, not owned alone. They are set in the constructor and
  // not reassigned afterwards.
  std::shared_ptr<IDocumentSizePresets> FDocumentSizePresets;
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<ICapturedLibrary> FCapturedLibrary;
  std::shared_ptr<IPaperLibrary> FPaperLibrary;
  std::shared_ptr<IImagestampLibrary> FImagestampLibrary;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<IColorSetLibrary> FColorSetLibrary;
  std::shared_ptr<IPalettesLayoutLibrary> FPalettesLayout;
  std::shared_ptr<ICustomShapeLibrary> FCustomShapeLibrary;
};

// Registers TPresets as the one IPresets.
void RegisterPresetsTypes();
