#pragma once
// Displaces every dab at random by up to the jitter range on each axis, the range growing
// with the dab size when the brush asks for it.

#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <array>
#include <atomic>
#include <cstdint>

struct TPaintCoreBrushSettings;

class TPaintCoreJitter {
public:
  // Once, with the engine: entry i is (sin i°, cos i°). A second call raises
  // EInvalidOperation ("Table already initialized").
  void Initialize();
  // At stroke start; raises EInvalidOperation ("Table not initialized") before Initialize.
  void Setup(const TPaintCorePaintSession& session);
  // Moves the point's whole pixels by the jitter; its fractions stay.
  void Apply(TPaintCorePaintPoint& point);

  // Both may be read from another thread while a stroke runs; each comes whole.
  bool Enabled() const { return FEnabled.load(std::memory_order_relaxed); }
  TPaintCoreFloatPoint Offset() const;
  const TPaintCoreFloatPoint& TableEntry(int32_t degrees) const { return FTable[std::size_t(degrees)]; }

  // The largest displacement of the working settings, which carry this dab's expressions.
  static int32_t Range(const TPaintCoreBrushSettings& settings);

private:
  std::array<TPaintCoreFloatPoint, 360> FTable{};
  bool FInitialized = false;
  std::atomic<bool> FEnabled{false};
  TPaintCorePaintData* FPaintData = nullptr;
  // The two single-precision components of the last offset, packed so they change together.
  std::atomic<uint64_t> FOffset{0};
};
