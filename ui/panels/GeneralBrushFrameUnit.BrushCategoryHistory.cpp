/*
 * Holds one category per method in a sorted map, which gives the saved text its order.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"

#include <QStringList>

#include <algorithm>

namespace {

// The whole text as a decimal number in 32 bits; fallback otherwise.
int32_t NumberOr(const QString& text, int32_t fallback) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? int32_t(value) : fallback;
}

} // namespace

void TBrushCategoryHistory::SetActive(TPaintCoreMethod method, TPaintCoreCategory category) {
  FHistory[method] = category;
}

TPaintCoreCategory TBrushCategoryHistory::GetActive(TPaintCoreMethod method) const {
  const auto found = FHistory.find(method);
  return found != FHistory.end() ? found->second : 0;
}

bool TBrushCategoryHistory::LoadFromString(const QString& text) {
  if (text.isEmpty())
    return false;
  FHistory.clear();
  // "4:2;x:3;7:-1;9" loads as 4 to 2, -1 to 3 and 7 to 0, and skips "9". If a method occurs twice,
  // the later piece wins.
  for (const QString& piece : text.split(u';')) {
    const QStringList parts = piece.split(u':');
    if (parts.size() == 2)
      FHistory[NumberOr(parts[0], -1)] = std::max(NumberOr(parts[1], 0), 0);
  }
  return true;
}

QString TBrushCategoryHistory::SaveToString() const {
  QStringList entries;
  // Leaving out category 0 loses nothing, since GetActive answers 0 for an absent method. The
  // example above saves as "4:2".
  for (const auto& [method, category] : FHistory)
    if (method != -1 && category != 0)
      entries.append(QStringLiteral("%1:%2").arg(method).arg(category));
  return entries.join(u';');
}
