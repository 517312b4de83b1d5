#include "core/Velmira.CustomPaletteCommands.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/Velmira.ToolNames.h"

TCustomPaletteCommand CreateToolCommand(TToolName tool) {
  return TCustomPaletteCommand::Create(TCustomPaletteAction::SelectTool, ToolNameToString(tool));
}

TToolName CustomPaletteToolOf(const QString& value) {
  const TToolName tool = StringToToolName(value, TToolName::Unknown);
  return IsToolShortcutSupported(tool) ? tool : TToolName::Brush;
}

TKeyboardShortcutId CustomPaletteMenuIdOf(const QString& value) {
  bool ok = false;
  const qlonglong id = value.toLongLong(&ok, 10);
  return ok && id >= 0 && id <= qlonglong(UINT32_MAX) ? TKeyboardShortcutId(id) : 0;
}
