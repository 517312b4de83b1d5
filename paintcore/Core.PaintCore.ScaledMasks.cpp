#include "paintcore/Core.PaintCore.ScaledMasks.h"

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreScaledMasks::Clear() {
  if (FLive == 0) return;
  // Whatever reads or makes a form is done before the form is begun anew.
  if (FBeforeDrop) FBeforeDrop();
  FLastForm = nullptr;
  for (auto& [key, form] : FForms) {
    form.Live = false;
    form.Made.store(false, std::memory_order_relaxed);
  }
  FLive = 0;
}

void TPaintCoreScaledMasks::Drop(const TForm& keep) {
  // Forgotten forms are read by nobody: the wait is for the live ones.
  if (FBeforeDrop && FLive > 1) FBeforeDrop();
  FLastForm = nullptr;
  for (auto it = FForms.begin(); it != FForms.end();) it = &it->second == &keep ? std::next(it) : FForms.erase(it);
  FBytes = keep.Counted;
  FLive = 1;
}

void TPaintCoreScaledMasks::Adopt(const TPaintCoreBufferView& mask) {
  if (mask.Data == FSource.Data && mask.Width == FSource.Width && mask.Height == FSource.Height) return;
  Clear();
  FSource = mask;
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
  Adopt(mask);
  const auto kept = FForms.find(key);
  if (kept == FForms.end() || !kept->second.Live || !kept->second.Made.load(std::memory_order_acquire)) return nullptr;
  FLastKey = key;
  FLastForm = &kept->second.Buffer;
  return FLastForm;
}

TPaintCoreScaledMasks::TForm* TPaintCoreScaledMasks::Begin(const TPaintCoreBufferView& mask,
                                                           const TPaintCorePaintData& paintData) {
  // A form kept or begun for the size is in the map already: try_emplace adds none.
  if (!Kept(mask, paintData)) return nullptr;
  Adopt(mask);
  const uint32_t key = Key(paintData);
  TForm& form = FForms.try_emplace(key).first->second;
  if (form.Live) return nullptr;
  form.Key = key;
  form.Live = true;
  ++FLive;
  return &form;
}

const TPaintCoreScaledMasks::TForm* TPaintCoreScaledMasks::Coming(const TPaintCoreBufferView& mask,
                                                                  const TPaintCorePaintData& paintData) const {
  if (mask.Data != FSource.Data || !Kept(mask, paintData)) return nullptr;
  const auto begun = FForms.find(Key(paintData));
  return begun != FForms.end() && begun->second.Live && !begun->second.Made.load(std::memory_order_acquire)
             ? &begun->second
             : nullptr;
}

void TPaintCoreScaledMasks::Shaped(TForm& form, bool shaped) {
  FBytes = FBytes - form.Counted + form.Buffer.Capacity();
  form.Counted = form.Buffer.Capacity();
  if (!shaped) {
    form.Live = false;
    --FLive;
    return;
  }
  if (FBytes > MaxBytes) Drop(form);
}

const TPaintCoreBuffer* TPaintCoreScaledMasks::Scaled(const TPaintCoreBufferView& mask,
                                                      const TPaintCorePaintData& paintData) {
  if (const TPaintCoreBuffer* kept = Find(mask, paintData)) return kept;
  TForm* form = Begin(mask, paintData);
  if (form == nullptr) return nullptr;
  TPaintCoreBufferTransformation::RotateScale(mask, paintData, form->Buffer);
  Shaped(*form, true);
  form->Made.store(true, std::memory_order_release);
  return Find(mask, paintData);
}
