#include "paintcore/Core.PaintCore.ScaledMasks.h"

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreScaledMasks::Clear() {
  FForms.clear();
  FBytes = 0;
}

const TPaintCoreBuffer* TPaintCoreScaledMasks::Scaled(const TPaintCoreBufferView& mask,
                                                      const TPaintCorePaintData& paintData) {
  using TX = TPaintCoreBufferTransformation;
  if (mask.Format != TZTKColorFormat::Gray16 || mask.IsEmpty() || paintData.Quality() != TPaintCoreQuality::Linear ||
      !TX::ScalingNeeded(paintData) || TX::RotationNeeded(paintData))
    return nullptr;
  if (mask.Data != FSource.Data || mask.Width != FSource.Width || mask.Height != FSource.Height) {
    Clear();
    FSource = mask;
  }
  // The angle shapes the form too, even where no turn is needed (0 and 360 are planned apart).
  const uint32_t key = uint32_t(paintData.BrushSettings().Size_Size) << 16 | paintData.Angle();
  if (const auto kept = FForms.find(key); kept != FForms.end()) return &kept->second;
  TPaintCoreBuffer form;
  TX::RotateScale(mask, paintData, form);
  if (FBytes + form.Size() > MaxBytes) Clear();
  FBytes += form.Size();
  return &FForms.emplace(key, std::move(form)).first->second;
}
