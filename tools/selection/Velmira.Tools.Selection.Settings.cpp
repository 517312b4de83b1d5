#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>

namespace {

const QString ModeKey = QStringLiteral("Selection.Mode");
const QString ShapeKey = QStringLiteral("Selection.Shape");
const QString FeatherKey = QStringLiteral("Selection.Feather");
const QString AntiAliasKey = QStringLiteral("Selection.AntiAlias");
const QString StyleKey = QStringLiteral("Selection.Style");
const QString WidthKey = QStringLiteral("Selection.Width");
const QString HeightKey = QStringLiteral("Selection.Height");

const std::array<QString, 2> ShapeNames = {QStringLiteral("Rectangle"), QStringLiteral("Ellipse")};
const std::array<QString, 3> StyleNames = {QStringLiteral("Normal"), QStringLiteral("FixedRatio"),
                                           QStringLiteral("FixedSize")};

template <class E, std::size_t N>
auto ByName(const std::array<QString, N>& names) {
  return [&names](const QString& text) { return SessionEnumeration<E>(names, text); };
}

std::optional<int32_t> Lenient(const QString& text) { return SessionLenientNumber(text); }

}  // namespace

const std::array<QString, 4>& SelectionAddModeNames() {
  static const std::array<QString, 4> names = {QStringLiteral("Normal"), QStringLiteral("Add"), QStringLiteral("Subtract"),
                                               QStringLiteral("Cut")};
  return names;
}

void TSelectionToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(values, ModeKey, ByName<TZTKSelectionAddMode>(SelectionAddModeNames()), [this](auto v) { FMode = v; });
  ReadSessionValue(values, ShapeKey, ByName<TSelectionToolShape>(ShapeNames), [this](auto v) { FShape = v; });
  ReadSessionValue(values, FeatherKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FFeather = uint8_t(v); });
  ReadSessionValue(values, AntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, StyleKey, ByName<TSelectionToolStyle>(StyleNames), [this](auto v) { FStyle = v; });
  ReadSessionValue(values, WidthKey, Lenient, [this](int32_t v) { FSize.cx = v; });
  ReadSessionValue(values, HeightKey, Lenient, [this](int32_t v) { FSize.cy = v; });
}

void TSelectionToolSettings::SaveToSession(TSessionValues& values) const {
  values[ModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  values[ShapeKey] = ShapeNames[std::size_t(FShape)];
  values[FeatherKey] = QString::number(FFeather);
  values[AntiAliasKey] = SessionBooleanText(FAntiAlias);
  values[StyleKey] = StyleNames[std::size_t(FStyle)];
  values[WidthKey] = QString::number(FSize.cx);
  values[HeightKey] = QString::number(FSize.cy);
}
