/*
 * Gives the shortcut editor its translated names and decides which keys it accepts. Names come
 * from two constant tables, one searched by tool and one indexed by custom action, and pass
 * through the localization on each request. The key rules are plain range tests that use no state.
 */
#include "ui/mainwindow/shortcuts/KeyboardShortcutsEditorFormUnit.Helper.h"

#include "core/Core.TypesRegistry.h"

#include <array>

namespace {

// Stands in for a tool or action without a name, and is not translated.
const QString NoDisplayName = QStringLiteral("---");

struct TToolDisplayName {
  TToolName Tool;
  const char* Name;
};
// Searched by its Tool field, so the order is free, and a tool left out simply has no name.
constexpr TToolDisplayName ToolDisplayNames[] = {
    {TToolName::Hand, "Hand tool"},          {TToolName::Zoom, "Zoom tool"},
    {TToolName::Brush, "Brush tool"},        {TToolName::Dropper, "Dropper tool"},
    {TToolName::RotateView, "Rotate View tool"}, {TToolName::Move, "Move tool"},
    {TToolName::Selection, "Shape Selection tool"}, {TToolName::MagicWand, "Magic Wand tool"},
    {TToolName::Lasso, "Lasso tool"},        {TToolName::Crop, "Crop tool"},
    {TToolName::PaintBucket, "Paint Bucket tool"}, {TToolName::PerspectiveGrid, "Perspective Grid tool"},
    {TToolName::Shape, "Shape tool"},        {TToolName::Gradient, "Gradient tool"},
    {TToolName::Text, "Text tool"},          {TToolName::Eraser, "Eraser tool"},
    {TToolName::Stamp, "Stamp tool"},
};

// Indexed by the value of TKeyboardShortcutsCustom, so the order must follow that enum. Too many
// names fail to compile, but too few would leave null pointers at the end.
constexpr std::array<const char*, KeyboardShortcutsCustomCount> CustomDisplayNames = {
    "Switch foreground and background colors", "Select layer content", "Delete selection content",
    "Increase brush size", "Decrease brush size", "Increase brush opacity", "Decrease brush opacity",
    "Center document", "Incrase brush grain", "Decrease brush grain", "Switch brush tool mode",
    "Reset document rotation", "Foreground color picker", "Background color picker", "Previous document",
    "Next document", "Document zoom in", "Document zoom out", "Document rotate CW", "Document rotate CCW",
    "Document rotate 90\u00B0", "Document rotate 180\u00B0", "Document rotate 270\u00B0",
    "Switch brush tool mirror painting"};

} // namespace

TKeyboardShortcutsEditorHelper::TKeyboardShortcutsEditorHelper(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

QString TKeyboardShortcutsEditorHelper::ToolDisplayName(TToolName name) {
  for (const TToolDisplayName& entry : ToolDisplayNames)
    if (entry.Tool == name)
      return QString::fromLatin1(entry.Name);
  return QString();
}

QString TKeyboardShortcutsEditorHelper::CustomDisplayName(TKeyboardShortcutsCustom custom) {
  // The cast to an unsigned type turns a negative value into a huge index, so the one comparison
  // below rejects values on both sides of the range.
  const std::size_t index = std::size_t(custom);
  // Read as UTF-8 because the rotation names contain a degree sign; the tool names are plain
  // ASCII, for which Latin-1 is enough.
  return index < CustomDisplayNames.size() ? QString::fromUtf8(CustomDisplayNames[index]) : QString();
}

QString TKeyboardShortcutsEditorHelper::GetToolName(TToolName name) const {
  // The English name is the key for the translation, and emptiness is tested before translating.
  const QString english = ToolDisplayName(name);
  return english.isEmpty() ? NoDisplayName : FLocalization->TranslateText(english);
}

QString TKeyboardShortcutsEditorHelper::GetCustomName(TKeyboardShortcutsCustom custom) const {
  const QString english = CustomDisplayName(custom);
  return english.isEmpty() ? NoDisplayName : FLocalization->TranslateText(english);
}

bool TKeyboardShortcutsEditorHelper::IsValidMenuShortcut(TShortCut shortcut) const {
  // Either the Ctrl bit is set, with any key, or the whole value lies between 112 and 123. Without
  // Ctrl, 112 passes while 111 and 124 do not.
  return (shortcut & ShortCutCtrl) != 0 || (shortcut >= 112 && shortcut <= 123);
}

bool TKeyboardShortcutsEditorHelper::IsValidToolShortcut(TShortCut shortcut) const {
  // Compares the whole value with the codes of the letters A to Z, so 65 passes while 64 and 91 do
  // not.
  return shortcut >= 65 && shortcut <= 90;
}

// True means the key is refused. The listed keys and the two ranges are refused whatever
// allowSpecialKeys says; only 27 and 46 depend on it.
bool TKeyboardShortcutsEditorHelper::IsInvalidKey(uint16_t key, bool allowSpecialKeys) const {
  switch (key) {
  case 3: case 8: case 13: case 16: case 17: case 18: case 19: case 20: case 32: case 47: case 63:
  case 91: case 92: case 93: case 95: case 220: case 221:
    return true;
  default:
    break;
  }
  // The first range stops at 45 so that 46 reaches the last test: with allowSpecialKeys set, 46 is
  // accepted and 45 is still refused.
  if ((key >= 33 && key <= 45) || (key >= 160 && key <= 165))
    return true;
  // Escape and Delete only where the editor allows the special keys.
  return !allowSpecialKeys && (key == 27 || key == 46);
}

void RegisterKeyboardShortcutsEditorHelperTypes() {
  TTypesRegistry::Add<IKeyboardShortcutsEditorHelper, TKeyboardShortcutsEditorHelper>().AsSingleton();
}
