#include "paintcore/Core.PaintCore.ScaledMasks.h"

#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreScaledMasks::Clear() { Drop(nullptr); }

void TPaintCoreScaledMasks::Drop(const TForm* keep) {
  if (FForms.empty()) return;
  if (FBeforeDrop && (keep == nullptr || FForms.size() > 1)) FBeforeDrop();
  FLastForm = nullptr;
  if (keep == nullptr) {
    FForms.clear();
    FBytes = 0;
    return;
  }
  for (auto it = FForms.begin(); it != FForms.end();) it = &it->second == keep ? std::next(it) : FForms.erase(it);
  FBytes = keep->Buffer.Size();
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
  if (kept == FForms.end() || !kept->second.Made.load(std::memory_order_acquire)) return nullptr;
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
  const auto [form, added] = FForms.try_emplace(key);
  if (!added) return nullptr;
  form->second.Key = key;
  return &form->second;
}

const TPaintCoreScaledMasks::TForm* TPaintCoreScaledMasks::Coming(const TPaintCoreBufferView& mask,
                                                                  const TPaintCorePaintData& paintData) const {
  if (mask.Data != FSource.Data || !Kept(mask, paintData)) return nullptr;
  const auto begun = FForms.find(Key(paintData));
  return begun != FForms.end() && !begun->second.Made.load(std::memory_order_acquire) ? &begun->second : nullptr;
}

void TPaintCoreScaledMasks::Shaped(TForm& form, bool shaped) {
  if (!shaped) {
    FForms.erase(form.Key);
    return;
  }
  if (FBytes + form.Buffer.Size() > MaxBytes) Drop(&form);
  else FBytes += form.Buffer.Size();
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
