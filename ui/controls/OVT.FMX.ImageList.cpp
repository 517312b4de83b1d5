/*
 * Looks up a glyph by index and renders it to an image through the icon's pixmap.
 */
#include "ui/controls/OVT.FMX.ImageList.h"

QIcon TOVTImageList::Icon(int index) const { return index >= 0 && index < Count() ? FIcons[size_t(index)] : QIcon(); }

QImage TOVTImageList::Bitmap(int index, QSize size) const {
  const QIcon icon = Icon(index);
  if (icon.isNull() || size.isEmpty()) {
    return {};
  }
  return icon.pixmap(size).toImage();
}
