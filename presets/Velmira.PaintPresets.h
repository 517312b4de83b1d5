#pragma once
// The preset libraries as the painting tools and the commands read them: the brush library
// itself and the painting view of each file library (data in the engine's own types, handed out
// as copies), with the program's one colour set.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"

#include <memory>

class TPaintPresets : public IPaintPresets {
public:
  using Inject = TInject<IBrushLibrary, ICapturedLibrary, IPaperLibrary, IImagestampLibrary, IGradientLibrary,
                         IColorSetLibrary>;
  TPaintPresets(std::shared_ptr<IBrushLibrary> brushes, std::shared_ptr<ICapturedLibrary> captured,
                std::shared_ptr<IPaperLibrary> paper, std::shared_ptr<IImagestampLibrary> imagestamp,
                std::shared_ptr<IGradientLibrary> gradient, std::shared_ptr<IColorSetLibrary> colorSet);

  std::shared_ptr<IBrushLibrary> Brushes() override { return FBrushes; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return FCaptured; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return FPaper; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return FImagestamp; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return FGradient; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return FColorSet; }

private:
  std::shared_ptr<IBrushLibrary> FBrushes;
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> FCaptured;
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> FPaper;
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> FImagestamp;
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> FGradient;
  std::shared_ptr<IColorSetLibrary> FColorSet;
};

// Registers TPaintPresets as the one IPaintPresets.
void RegisterPaintPresetsTypes();
