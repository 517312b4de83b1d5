#include "paintcore/Core.PaintCore.ScaledMasks.h"

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreScaledMasks::Clear() {
  FForms.clear();
  FBytes = 0;
  FLastForm = nullptr;
}

bool TPaintCoreScaledMasks::Kept(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData) {
  using TX = TPaintCoreBufferTransformation;
  return mask.Format == TZTKColorFormat::Gray16 && !mask.IsEmpty() && paintData.Quality() == TPaintCoreQuality::Linear &&
         TX::ScalingNeeded(paintData) && !TX::RotationNeeded(paintData);
}

uint32_t TPaintCoreScaledMasks::Key(const TPaintCorePaintData& paintData) {
  // The angle shapes the form too, even where no turn is needed (0 and 360 are planned apart).
  return uint32_t(paintData.BrushSettings().Size_Size) << 16 | paintData.Angle();
}

const TPaintCoreBuffer* TPaintCoreScaledMasks::Find(const TPaintCoreBufferView& mask,
                                                    const TPaintCorePaintData& paintData) {
  // The form found last serves the next dab of its size and angle without asking Kept again:
  // Kept held for them, and what else it asks of the mask and the stroke stays until Clear.
  const uint32_t key = Key(paintData);
  if (FLastForm != nullptr && key == FLastKey && mask.Data == FSource.Data && mask.Width == FSource.Width &&
      mask.Height == FSource.Height && mask.Format == FSource.Format)
    return FLastForm;
  if (!Kept(mask, paintData)) return nullptr;
  if (mask.Data != FSource.Data || mask.Width != FSource.Width || mask.Height != FSource.Height) {
    Clear();
    FSource = mask;
  }
  const auto kept = FForms.find(key);
  if (kept == FForms.end()) return nullptr;
  FLastKey = key;
  FLastForm = &kept->second;
  return FLastForm;
}

void TPaintCoreScaledMasks::Keep(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData,
                                 TPaintCoreBuffer&& form) {
  if (Find(mask, paintData) != nullptr || !Kept(mask, paintData)) return;
  if (FBytes + form.Size() > MaxBytes) Clear();
  FSource = mask;
  FBytes += form.Size();
  FForms.emplace(Key(paintData), std::move(form));
}

const TPaintCoreBuffer* TPaintCoreScaledMasks::Scaled(const TPaintCoreBufferView& mask,
                                                      const TPaintCorePaintData& paintData) {
  if (!Kept(mask, paintData)) return nullptr;
  if (const TPaintCoreBuffer* kept = Find(mask, paintData)) return kept;
  TPaintCoreBuffer form;
  TPaintCoreBufferTransformation::RotateScale(mask, paintData, form);
  Keep(mask, paintData, std::move(form));
  return Find(mask, paintData);
}
