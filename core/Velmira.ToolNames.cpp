/*
 * Maps tools to their stored names and back through one table indexed by the enum value.
 */
#include "core/Velmira.ToolNames.h"

#include <array>

namespace {

constexpr std::array<const char*, 21> ToolValueNames = {
    "Unknown", "Hand",      "Zoom", "Brush",      "Playback",    "Dropper",         "RotateView",
    "Move",    "Selection", "MagicWand", "Lasso", "Crop",        "PaintBucket",     "PerspectiveGrid",
    "Shape",   "Gradient",  "Text", "LayerTransform", "SelectionTransform", "Eraser", "Stamp"};
// Catches a tool added at the end without a name; it checks the count only, so the order must be
// kept by hand.
static_assert(ToolValueNames.size() == std::size_t(TToolName::Stamp) + 1);

}  // namespace

QString ToolNameToString(TToolName name) {
  const std::size_t index = std::size_t(name);
  return index < ToolValueNames.size() ? QString::fromLatin1(ToolValueNames[index]) : QString();
}

TToolName StringToToolName(const QString& text, TToolName defaultName) {
  if (text.isEmpty())
    return defaultName;
  // "Unknown" is a name like the others: it gives the tool at index 0, not defaultName.
  for (std::size_t i = 0; i < ToolValueNames.size(); ++i) {
    if (text.compare(QLatin1String(ToolValueNames[i]), Qt::CaseInsensitive) == 0)
      return TToolName(i);
  }
  return defaultName;
}
