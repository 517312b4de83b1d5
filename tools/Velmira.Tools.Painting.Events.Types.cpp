/*
 * Converts brush settings and stroke points to the byte arrays of a recorded item and back.
 */
#include "tools/Velmira.Tools.Painting.Events.Types.h"

#include "core/base/Core.Exception.h"

namespace {

// A view, not a copy: the array must outlive the returned span.
std::span<const uint8_t> BytesOf(const TEventsType& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

}  // namespace

TEventsType TEventsBrushSettings::Create(const TPaintCoreBrushSettings& settings) {
  const auto bytes = settings.ToBytes();
  return TEventsType(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TPaintCoreBrushSettings TEventsBrushSettings::ToBrushSettings(const TEventsType& bytes) {
  return TPaintCoreBrushSettings::FromBytes(BytesOf(bytes));
}

TEventsType TEventsPaintPointArray::Create(std::span<const TPaintCorePaintInput> points) {
  const auto bytes = TPaintCorePaintInput::WriteArray(points);
  return TEventsType(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<TPaintCorePaintInput> TEventsPaintPointArray::ToPaintInputs(const TEventsType& bytes) {
  constexpr std::size_t RecordSize = TPaintCorePaintInput::StoredSize;
  const auto all = BytesOf(bytes);
  std::vector<TPaintCorePaintInput> points;
  points.reserve(all.size() / RecordSize);
  // Only whole records pass the test: 60 bytes give points at 0 and 24, and the 12 bytes from 48
  // on are left, as 48 + 24 exceeds 60.
  for (std::size_t at = 0; at + RecordSize <= all.size(); at += RecordSize) {
    try {
      points.push_back(TPaintCorePaintInput::FromBytes(all.subspan(at).first<RecordSize>()));
    } catch (const EVelmiraError&) {
      // Stopping, not skipping, keeps the result an unbroken beginning of the stroke.
      break;
    }
  }
  return points;
}
