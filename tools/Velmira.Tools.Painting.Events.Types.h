#pragma once
// The two byte-array values of a recorded stroke: the brush settings record and the stroke's
// input points. Reading back never fails: short settings keep the defaults of the missing
// bytes, long ones are cut, and points are read as whole 24-byte records.

#include "files/events/Core.Events.Types.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.PaintInput.h"

#include <span>
#include <vector>

namespace TEventsBrushSettings {
// Exactly 98 bytes.
TEventsType Create(const TPaintCoreBrushSettings& settings);
TPaintCoreBrushSettings ToBrushSettings(const TEventsType& bytes);
}  // namespace TEventsBrushSettings

namespace TEventsPaintPointArray {
// 24 bytes a point, in order.
TEventsType Create(std::span<const TPaintCorePaintInput> points);
// A trailing part of a record is ignored; so is everything from a damaged record on.
std::vector<TPaintCorePaintInput> ToPaintInputs(const TEventsType& bytes);
}  // namespace TEventsPaintPointArray
