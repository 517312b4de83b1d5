/*
 * Copies the lasso settings to and from the session's text map, one key each. Every key is read on
 * its own with a parser and a setter, so one bad text does not stop the others from loading.
 */
#include "tools/lasso/Velmira.Tools.Lasso.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <array>

namespace {

const QString LassoModeKey = QStringLiteral("Lasso.Mode");
const QString LassoShapeKey = QStringLiteral("Lasso.Shape");
const QString LassoFeatherKey = QStringLiteral("Lasso.Feather");
const QString LassoAntiAliasKey = QStringLiteral("Lasso.AntiAlias");

// Indexed by the numeric value of TLassoToolShape, so the order must follow that enumeration.
// Saving picks a name by index and loading searches the same array, so renaming an entry makes
// texts saved earlier unreadable.
const std::array<QString, 2> ShapeNames = {QStringLiteral("Lasso"), QStringLiteral("Polygon")};

}  // namespace

void TLassoToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, LassoModeKey,
      [](const QString& text) { return SessionEnumeration<TZTKSelectionAddMode>(SelectionAddModeNames(), text); },
      [this](TZTKSelectionAddMode v) { FMode = v; });
  ReadSessionValue(
      values, LassoShapeKey, [](const QString& text) { return SessionEnumeration<TLassoToolShape>(ShapeNames, text); },
      [this](TLassoToolShape v) { FShape = v; });
  // The limit of 255 keeps the cast to uint8_t exact: "255" is stored as 255, while "256" is
  // refused instead of wrapping to 0.
  ReadSessionValue(values, LassoFeatherKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FFeather = uint8_t(v); });
  ReadSessionValue(values, LassoAntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
}

void TLassoToolSettings::SaveToSession(TSessionValues& values) const {
  values[LassoModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  values[LassoShapeKey] = ShapeNames[std::size_t(FShape)];
  values[LassoFeatherKey] = QString::number(FFeather);
  values[LassoAntiAliasKey] = SessionBooleanText(FAntiAlias);
}
