#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Helper.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Impasto.Helper.h"

#include <cstring>

void PaintBristleNormal(const TPaintCoreBuffer& mask, int32_t mx, int32_t my, uint8_t* pixel, TZTKColorFormat format,
                        uint32_t weight, uint32_t depth, int32_t invert) {
  const TPaintCoreFloatPoint normal = PaintCoreImpastoNormal(reinterpret_cast<const uint16_t*>(mask.Data()),
                                                             mask.Width(), mask.Height(), mx, my, invert);
  const uint32_t strength = (weight * depth) >> 15;
  if (format == TZTKColorFormat::Impasto16) {
    TColorImp16 p;
    std::memcpy(&p, pixel, sizeof(p));
    BlendImpasto16(PaintCoreImpastoValue16(normal), p, static_cast<uint16_t>(strength));
    std::memcpy(pixel, &p, sizeof(p));
  } else if (format == TZTKColorFormat::Impasto8) {
    TColorImp8 p;
    std::memcpy(&p, pixel, sizeof(p));
    BlendImpasto8(PaintCoreImpastoValue8(normal), p, Channel16To8[strength]);
    std::memcpy(pixel, &p, sizeof(p));
  }
}
