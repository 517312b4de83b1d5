/*
 * Turns the shape tool's settings into session texts and back, one key per setting. Saving assigns
 * every key, while loading hands each key, a parser and a setter to ReadSessionValue, so one
 * unreadable text does not disturb the other settings. Both directions share the key constants and
 * the name table, which is what lets a saved session read back to the same values.
 */
#include "tools/Velmira.Tools.Shape.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>

namespace {

const QString ShapeNewLayerKey = QStringLiteral("Shape.NewLayer");
const QString ShapeShapeKey = QStringLiteral("Shape.Shape");
const QString ShapeOpacityKey = QStringLiteral("Shape.Opacity");
const QString ShapeAntiAliasKey = QStringLiteral("Shape.AntiAlias");
const QString ShapeFillKey = QStringLiteral("Shape.Fill");
const QString ShapeWidthKey = QStringLiteral("Shape.Width");
const QString ShapeRadiusKey = QStringLiteral("Shape.Radius");
const QString ShapePointsKey = QStringLiteral("Shape.Points");

// Indexed by the value of TShapeToolShape, so the order must follow the enumeration. If only one
// of the two were reordered, a stored "Ellipse" would load as a different shape.
const std::array<QString, 6> ShapeNames{QStringLiteral("Line"),    QStringLiteral("Rect"),
                                        QStringLiteral("RoundRect"), QStringLiteral("Ellipse"),
                                        QStringLiteral("Polygon"), QStringLiteral("Custom")};

// The limit keeps the later casts to uint8_t lossless: "255" reads as 255, while "256" is refused
// instead of wrapping to 0.
std::optional<uint32_t> ShapeByte(const QString& text) { return SessionNumber(text, 255); }

}  // namespace

QString ShapeToolShapeName(TShapeToolShape shape) {
  const size_t index = size_t(shape);
  // A value past the table, such as 6, gives an empty string rather than a read beyond the array.
  return index < ShapeNames.size() ? ShapeNames[index] : QString();
}

void TShapeToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(values, ShapeNewLayerKey, SessionBoolean, [this](bool v) { FNewLayer = v; });
  ReadSessionValue(
      values, ShapeShapeKey,
      [](const QString& text) { return SessionEnumeration<TShapeToolShape>(ShapeNames, text); },
      [this](TShapeToolShape v) { FShape = v; });
  // Values from 101 to 255 are kept as read; the renderer is what counts them as 100.
  ReadSessionValue(values, ShapeOpacityKey, ShapeByte, [this](uint32_t v) { FOpacity = uint8_t(v); });
  ReadSessionValue(values, ShapeAntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, ShapeFillKey, SessionBoolean, [this](bool v) { FFill = v; });
  ReadSessionValue(values, ShapeWidthKey, ShapeByte, [this](uint32_t v) { FWidth = uint8_t(v); });
  ReadSessionValue(values, ShapeRadiusKey, ShapeByte, [this](uint32_t v) { FRadius = uint8_t(v); });
  ReadSessionValue(values, ShapePointsKey, ShapeByte, [this](uint32_t v) { FPoints = uint8_t(v); });
}

void TShapeToolSettings::SaveToSession(TSessionValues& values) const {
  values[ShapeNewLayerKey] = SessionBooleanText(FNewLayer);
  values[ShapeShapeKey] = ShapeToolShapeName(FShape);
  // The uint8_t is promoted to an integer here, so 100 is written as the digits "100" and not as a
  // character.
  values[ShapeOpacityKey] = QString::number(FOpacity);
  values[ShapeAntiAliasKey] = SessionBooleanText(FAntiAlias);
  values[ShapeFillKey] = SessionBooleanText(FFill);
  values[ShapeWidthKey] = QString::number(FWidth);
  values[ShapeRadiusKey] = QString::number(FRadius);
  values[ShapePointsKey] = QString::number(FPoints);
}
