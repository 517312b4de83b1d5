#pragma once
// What a brush type prepares once for a brush and reuses for every dab, above all the mask.

#include "paintcore/Core.PaintCore.Buffer.h"

struct TPaintCorePaintSettings;

class TPaintCoreBrushData {
public:
  TPaintCoreBrushData() = default;
  // Takes over the mask and its memory.
  explicit TPaintCoreBrushData(TPaintCoreBuffer&& mask) : FMask(std::move(mask)) {}
  virtual ~TPaintCoreBrushData() = default;
  TPaintCoreBrushData(const TPaintCoreBrushData&) = delete;
  TPaintCoreBrushData& operator=(const TPaintCoreBrushData&) = delete;

  // Whether the data can serve a stroke of settings: any data with a mask can.
  virtual bool IsValid(const TPaintCorePaintSettings& settings) const;
  const TPaintCoreBuffer& Mask() const { return FMask; }

private:
  TPaintCoreBuffer FMask;
};
