#pragma once
// Stand-in for the brush-settings helper until the brush settings panels land: the features of
// the active brush variant's type, refined by its method, from the painting engine; and, since
// variants do not carry presets yet, the captured library's active brush as every variant's.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushSettingsHelper.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <memory>

class TStandInBrushSettingsHelper : public IBrushSettingsHelper {
public:
  using Inject = TInject<IPaintPresets, TPaintCore, ICapturedLibrary>;
  TStandInBrushSettingsHelper(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<TPaintCore> paintCore,
                              std::shared_ptr<ICapturedLibrary> captured);

  // False also while the engine has no brush types yet, or the variant's type is unknown.
  bool GetFeatures(uint64_t& features) override;
  QUuid GetCapturedID() override;

private:
  std::shared_ptr<IBrushVariant> ActiveVariant() const;

  std::shared_ptr<IPaintPresets> FPresets;
  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<ICapturedLibrary> FCaptured;
};

void RegisterStandInBrushSettingsHelperTypes();
