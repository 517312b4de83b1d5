/*
 * Pictures are stored as deep copies in a vector, so a pointer from At holds only until the next
 * Add or Clear.
 */
#include "ui/dialogs/plugin/PluginFormUnit.ImageList.h"

int TPluginImageList::Add(const QImage& picture) {
  if (picture.isNull() || picture.size().isEmpty())
    return -1;
  FPictures.push_back(picture.copy());
  return int(FPictures.size()) - 1;
}

const QImage* TPluginImageList::At(int index) const {
  return index >= 0 && index < Count() ? &FPictures[std::size_t(index)] : nullptr;
}
