/*
 * Converts palette actions and preset ids to and from their stored text, and builds commands out
 * of them. One name table, indexed by the action's ordinal, serves both directions of the action
 * conversion. The preset builders all format their id through the same function, whose text the
 * GUID parser accepts back.
 */
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"

#include <array>

namespace {
constexpr std::array<const char*, 8> CustomPaletteActionNames = {
    "None", "SelectBrush", "SelectCaptured", "SelectPaper", "SelectImagestamp", "SelectGradient", "SelectTool", "ClickMenu"};
// Compares lengths only, so swapped names would pass. It is tied to ClickMenu: an action appended
// after that needs its name in the table and this line moved to the new last action.
static_assert(CustomPaletteActionNames.size() == std::size_t(TCustomPaletteAction::ClickMenu) + 1);
} // namespace

QString CustomPaletteActionToString(TCustomPaletteAction action) {
  const std::size_t index = std::size_t(action);
  return index < CustomPaletteActionNames.size() ? QString::fromLatin1(CustomPaletteActionNames[index]) : QString();
}

TCustomPaletteAction StringToCustomPaletteAction(const QString& text, TCustomPaletteAction defaultAction) {
  if (text.isEmpty())
    return defaultAction;
  // "none" matches index 0 and yields None, not defaultAction; only unknown or empty text falls
  // back.
  for (std::size_t i = 0; i < CustomPaletteActionNames.size(); ++i) {
    if (text.compare(QLatin1String(CustomPaletteActionNames[i]), Qt::CaseInsensitive) == 0)
      return TCustomPaletteAction(i);
  }
  return defaultAction;
}

QString CustomPaletteGUIDText(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

// The 38 characters are 32 hex digits, four hyphens and two braces. Text of that shape with a bad
// digit passes the check, and fromString then answers the null id.
QUuid CustomPaletteGUIDOf(const QString& text) {
  // QUuid also takes the unbraced form, which palette files never hold.
  if (text.size() != 38 || text.front() != u'{' || text.back() != u'}')
    return QUuid();
  return QUuid::fromString(text);
}

TCustomPaletteCommand TCustomPaletteCommand::Create(TCustomPaletteAction action, const QString& value) {
  return {action, value};
}

TCustomPaletteCommand TCustomPaletteCommand::CreateBrush(const QUuid& id) {
  return {TCustomPaletteAction::SelectBrush, CustomPaletteGUIDText(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::CreateCaptured(const QUuid& id) {
  return {TCustomPaletteAction::SelectCaptured, CustomPaletteGUIDText(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::CreatePaper(const QUuid& id) {
  return {TCustomPaletteAction::SelectPaper, CustomPaletteGUIDText(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::CreateImagestamp(const QUuid& id) {
  return {TCustomPaletteAction::SelectImagestamp, CustomPaletteGUIDText(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::CreateGradient(const QUuid& id) {
  return {TCustomPaletteAction::SelectGradient, CustomPaletteGUIDText(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::CreateMenu(uint32_t id) {
  return {TCustomPaletteAction::ClickMenu, QString::number(id)};
}

TCustomPaletteCommand TCustomPaletteCommand::Empty() { return {}; }

bool TCustomPaletteCommand::IsValid() const { return Action != TCustomPaletteAction::None && !Value.isEmpty(); }
