#pragma once
// What recordings read of the preset libraries and add to them: the program's captured brush,
// paper, image stamp and gradient libraries, each through its recording view.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"
#include "presets/Velmira.PresetLibrary.Views.h"

#include <memory>
#include <utility>

class TRecordingPresets : public IRecordingPresets {
public:
  using Inject = TInject<ICapturedLibrary, IPaperLibrary, IImagestampLibrary, IGradientLibrary>;
  TRecordingPresets(std::shared_ptr<ICapturedLibrary> captured, std::shared_ptr<IPaperLibrary> paper,
                    std::shared_ptr<IImagestampLibrary> imagestamp, std::shared_ptr<IGradientLibrary> gradient)
      : FCaptured(std::move(captured)), FPaper(std::move(paper)), FImagestamp(std::move(imagestamp)),
        FGradient(std::move(gradient)) {}
  IRecordingPresetLibrary& Paper() override { return FPaper; }
  IRecordingPresetLibrary& Captured() override { return FCaptured; }
  IRecordingPresetLibrary& Imagestamp() override { return FImagestamp; }
  IRecordingPresetLibrary& Gradient() override { return FGradient; }

private:
  TRecordingPresetLibraryView<ICapturedLibrary> FCaptured;
  TRecordingPresetLibraryView<IPaperLibrary> FPaper;
  TRecordingPresetLibraryView<IImagestampLibrary> FImagestamp;
  TRecordingPresetLibraryView<IGradientLibrary> FGradient;
};

// Registers the libraries' views as the program's one IRecordingPresets.
void RegisterRecordingPresetsTypes();
