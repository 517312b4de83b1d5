/*
 * Keeps guides in a vector: reading and replacing go through CheckIndex, which throws on a bad
 * index, while Delete tests the range itself and returns silently.
 */
#include "engine/ZTK.Guides.h"

TZTKGuideItem TZTKGuidesCollection::Add(TZTKGuideOrientation orientation, int32_t position) {
  FItems.push_back({orientation, position});
  return FItems.back();
}

void TZTKGuidesCollection::CheckIndex(int32_t index) const {
  // With an empty list Count() is 0, so index 0 throws as well.
  if (index < 0 || index >= Count()) {
    throw EZTKArgumentOutOfRange(QStringLiteral("Argument out of range: Index = %1").arg(index));
  }
}

TZTKGuideItem TZTKGuidesCollection::GetItem(int32_t index) const {
  CheckIndex(index);
  return FItems[std::size_t(index)];
}

void TZTKGuidesCollection::SetItem(int32_t index, const TZTKGuideItem& item) {
  CheckIndex(index);
  FItems[std::size_t(index)] = item;
}

void TZTKGuidesCollection::Delete(int32_t index) {
  if (index >= 0 && index < Count()) {
    FItems.erase(FItems.begin() + index);
  }
}

void TZTKGuidesCollection::Clear() {
  FItems.clear();
}
