#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include "core/Core.Translation.Hash.h"
#include "tools/Velmira.Tools.h"

TKeyboardShortcutId CustomShortcutId(const QString& action) {
  return TKeyboardShortcutId(SuperFastHash(QStringLiteral("Custom") + action));
}

TKeyboardShortcutId ToolShortcutId(TToolName tool) {
  return TKeyboardShortcutId(SuperFastHash(QStringLiteral("Tool") + ToolNameToString(tool)));
}

bool IsToolShortcutSupported(TToolName tool) {
  switch (tool) {
  case TToolName::Unknown:
  case TToolName::Playback:
  case TToolName::LayerTransform:
  case TToolName::SelectionTransform:
    return false;
  default:
    return true;
  }
}
