#include "paintcore/Core.PaintCore.PaperData.h"

#include "paintcore/Core.PaintCore.Random.h"

namespace {

const uint8_t FullTexel = 255;

int32_t Wrap(int64_t value, int32_t size) {
  int64_t r = value % size;
  if (r < 0) r += size;
  return static_cast<int32_t>(r);
}

}  // namespace

TPaintCorePaperData::TPaintCorePaperData(const TPaintCoreBufferView& data) {
  if (!data.IsEmpty()) FData = data;
}

void TPaintCorePaperData::Update(bool randomize, TPaintCoreRandom& random) {
  if (randomize && !FData.IsEmpty())
    FOffset = {random.Value(0, FData.Width - 1), random.Value(0, FData.Height - 1)};
  // Queued dabs of the stroke may read the offset meanwhile: a paper that stays put is left
  // as it is.
  else if (FOffset.X != 0 || FOffset.Y != 0)
    FOffset = {0, 0};
}

const uint8_t* TPaintCorePaperData::GetValue(int32_t x, int32_t y) const {
  if (FData.IsEmpty()) return &FullTexel;
  return FData.Pixel(Wrap(int64_t(x) + FOffset.X, FData.Width), Wrap(int64_t(y) + FOffset.Y, FData.Height));
}
