#include "tools/lasso/Velmira.Tools.Lasso.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <array>

namespace {

const QString ModeKey = QStringLiteral("Lasso.Mode");
const QString ShapeKey = QStringLiteral("Lasso.Shape");
const QString FeatherKey = QStringLiteral("Lasso.Feather");
const QString AntiAliasKey = QStringLiteral("Lasso.AntiAlias");

const std::array<QString, 2> ShapeNames = {QStringLiteral("Lasso"), QStringLiteral("Polygon")};

}  // namespace

void TLassoToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, ModeKey,
      [](const QString& text) { return SessionEnumeration<TZTKSelectionAddMode>(SelectionAddModeNames(), text); },
      [this](TZTKSelectionAddMode v) { FMode = v; });
  ReadSessionValue(
      values, ShapeKey, [](const QString& text) { return SessionEnumeration<TLassoToolShape>(ShapeNames, text); },
      [this](TLassoToolShape v) { FShape = v; });
  ReadSessionValue(values, FeatherKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FFeather = uint8_t(v); });
  ReadSessionValue(values, AntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
}

void TLassoToolSettings::SaveToSession(TSessionValues& values) const {
  values[ModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  values[ShapeKey] = ShapeNames[std::size_t(FShape)];
  values[FeatherKey] = QString::number(FFeather);
  values[AntiAliasKey] = SessionBooleanText(FAntiAlias);
}
