/*
 * Reads and writes the zoom direction as a named session value, with loading and saving sharing
 * one key and one list of names.
 */
#include "tools/Velmira.Tools.Zoom.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>

namespace {

const QString DirectionKey = QStringLiteral("Zoom.Direction");
// The order must match the values of TZoomToolDirection, because saving indexes this list by
// value.
const std::array<QString, 2> DirectionNames = {QStringLiteral("ZoomIn"), QStringLiteral("ZoomOut")};

}  // namespace

void TZoomToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, DirectionKey,
      [](const QString& text) { return SessionEnumeration<TZoomToolDirection>(DirectionNames, text); },
      [this](TZoomToolDirection value) { FDirection = value; });
}

void TZoomToolSettings::SaveToSession(TSessionValues& values) const {
  values[DirectionKey] = DirectionNames[std::size_t(FDirection)];
}
