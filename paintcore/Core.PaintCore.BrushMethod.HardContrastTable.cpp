#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"

#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

void TPaintCoreDivisionTable::Build(uint16_t divisor) {
  if (divisor == FDivisor) return;
  FDivisor = divisor;
  for (int32_t i = 0; i <= 32768; ++i)
    FTable[i] = divisor == 0 ? 0
                             : static_cast<uint16_t>(std::clamp(RoundToInt32(double(i) / divisor * 32768.0), 0, 32768));
}
