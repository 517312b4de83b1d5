/*
 * Translates ids into names and remembers which id stands in which row. Fill rebuilds both
 * together, so the row lookups match the list filled last.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushNameList.h"

#include "core/Core.TypesRegistry.h"

#include <algorithm>

TBrushNameList::TBrushNameList(std::shared_ptr<ILocalization> localization, const TNames& names)
    : FLocalization(std::move(localization)), FNames(names) {}

QString TBrushNameList::GetName(int32_t id) {
  if (id >= 0 && size_t(id) < FNames.Known.size())
    return FLocalization->TranslateText(QString::fromLatin1(FNames.Known[size_t(id)]));
  if (FWarned.insert(id).second)
    FNames.Warn(QString::fromLatin1(FNames.Unknown).arg(id));
  // The number goes in after translation, so the lookup uses the constant text.
  return FLocalization->TranslateText(QString::fromLatin1(FNames.Fallback)).arg(id);
}

int32_t TBrushNameList::IDToIndex(int32_t id) const {
  // If an id was filled in twice, its first row is returned.
  const auto found = std::find(FMapping.begin(), FMapping.end(), id);
  return found != FMapping.end() ? int32_t(found - FMapping.begin()) : -1;
}

int32_t TBrushNameList::IndexToID(int32_t index) const {
  if (index < 0 || size_t(index) >= FMapping.size())
    throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
  return FMapping[size_t(index)];
}

void TBrushNameList::Fill(QStringList& list, const std::vector<int32_t>& ids) {
  list.clear();
  FMapping.clear();
  for (const int32_t id : ids) {
    // Name and id are added in step, which keeps row numbers valid in FMapping.
    list.append(GetName(id));
    FMapping.push_back(id);
  }
}
