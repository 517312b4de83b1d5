#include "core/Velmira.KeyboardShortcuts.IdHelper.h"

#include "core/Core.Translation.Hash.h"
#include "core/Velmira.ToolNames.h"

#include <array>

namespace {

constexpr std::array<const char*, KeyboardShortcutsCustomCount> CustomValueNames = {
    "SwapColors", "SelectLayerContent", "ClearSelectionContent", "IncBrushSize", "DecBrushSize",
    "IncBrushOpacity", "DecBrushOpacity", "CenterView", "IncBrushGrain", "DecBrushGrain",
    "ToggleBrushLineMode", "ResetViewRotation", "ShowForegroundColorSelector", "ShowBackgroundColorSelector",
    "PrevDocumentTab", "NextDocumentTab", "ViewZoomIn", "ViewZoomOut", "ViewRotateCW", "ViewRotateCCW",
    "ViewRotate90Deg", "ViewRotate180Deg", "ViewRotate270Deg", "ToggleBrushMirrorPainting"};
static_assert(CustomValueNames.size() == std::size_t(TKeyboardShortcutsCustom::ToggleBrushMirrorPainting) + 1);

} // namespace

QString KeyboardShortcutsCustomToString(TKeyboardShortcutsCustom custom) {
  const std::size_t index = std::size_t(custom);
  return index < CustomValueNames.size() ? QString::fromLatin1(CustomValueNames[index]) : QString();
}

std::optional<TKeyboardShortcutsCustom> KeyboardShortcutsCustomOf(const QString& text) {
  for (std::size_t i = 0; i < CustomValueNames.size(); ++i) {
    if (text == QLatin1String(CustomValueNames[i]))
      return TKeyboardShortcutsCustom(i);
  }
  return std::nullopt;
}

TKeyboardShortcutId GetMenuShortcutId(const QString& componentName) { return SuperFastHash(componentName); }

TKeyboardShortcutId GetToolShortcutId(TToolName tool) {
  return SuperFastHash(QStringLiteral("Tool") + ToolNameToString(tool));
}

TKeyboardShortcutId GetCustomShortcutId(TKeyboardShortcutsCustom custom) {
  return SuperFastHash(QStringLiteral("Custom") + KeyboardShortcutsCustomToString(custom));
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
