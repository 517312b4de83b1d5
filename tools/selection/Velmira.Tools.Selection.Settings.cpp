/*
 * Converts the selection tool's settings to and from the text values of a session. Saving takes an
 * enumeration's name from an array at the index of its numeric value, and loading searches the
 * same array, so both directions depend on one order. Each key is read on its own, and a setter
 * runs only for its own setting.
 */
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <array>

namespace {

const QString SelectionModeKey = QStringLiteral("Selection.Mode");
const QString SelectionShapeKey = QStringLiteral("Selection.Shape");
const QString SelectionFeatherKey = QStringLiteral("Selection.Feather");
const QString SelectionAntiAliasKey = QStringLiteral("Selection.AntiAlias");
const QString SelectionStyleKey = QStringLiteral("Selection.Style");
const QString SelectionWidthKey = QStringLiteral("Selection.Width");
const QString SelectionHeightKey = QStringLiteral("Selection.Height");

// The order must follow the numeric values of the enumerations, because SaveToSession indexes
// these arrays without a range check. A new enumeration value needs its name at the same position.
const std::array<QString, 2> ShapeNames = {QStringLiteral("Rectangle"), QStringLiteral("Ellipse")};
const std::array<QString, 3> StyleNames = {QStringLiteral("Normal"), QStringLiteral("FixedRatio"),
                                           QStringLiteral("FixedSize")};

// The returned reader keeps a reference to names, so the array must outlive it; the arrays passed
// in this file have static lifetime.
template <class E, std::size_t N>
auto ByName(const std::array<QString, N>& names) {
  return [&names](const QString& text) { return SessionEnumeration<E>(names, text); };
}

std::optional<int32_t> Lenient(const QString& text) { return SessionLenientNumber(text); }

}  // namespace

const std::array<QString, 4>& SelectionAddModeNames() {
  // Built on the first call, so code in other files gets a finished array whatever the order in
  // which file-level constants are initialised.
  static const std::array<QString, 4> names = {QStringLiteral("Normal"), QStringLiteral("Add"), QStringLiteral("Subtract"),
                                               QStringLiteral("Cut")};
  return names;
}

void TSelectionToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(values, SelectionModeKey, ByName<TZTKSelectionAddMode>(SelectionAddModeNames()), [this](auto v) { FMode = v; });
  ReadSessionValue(values, SelectionShapeKey, ByName<TSelectionToolShape>(ShapeNames), [this](auto v) { FShape = v; });
  // The limit of 255 matches the uint8_t that FFeather is stored in; a higher limit would let the
  // cast below drop the upper bits, turning 256 into 0.
  ReadSessionValue(values, SelectionFeatherKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FFeather = uint8_t(v); });
  ReadSessionValue(values, SelectionAntiAliasKey, SessionBoolean, [this](bool v) { FAntiAlias = v; });
  ReadSessionValue(values, SelectionStyleKey, ByName<TSelectionToolStyle>(StyleNames), [this](auto v) { FStyle = v; });
  ReadSessionValue(values, SelectionWidthKey, Lenient, [this](int32_t v) { FSize.cx = v; });
  ReadSessionValue(values, SelectionHeightKey, Lenient, [this](int32_t v) { FSize.cy = v; });
}

void TSelectionToolSettings::SaveToSession(TSessionValues& values) const {
  values[SelectionModeKey] = SelectionAddModeNames()[std::size_t(FMode)];
  values[SelectionShapeKey] = ShapeNames[std::size_t(FShape)];
  values[SelectionFeatherKey] = QString::number(FFeather);
  values[SelectionAntiAliasKey] = SessionBooleanText(FAntiAlias);
  values[SelectionStyleKey] = StyleNames[std::size_t(FStyle)];
  values[SelectionWidthKey] = QString::number(FSize.cx);
  values[SelectionHeightKey] = QString::number(FSize.cy);
}
