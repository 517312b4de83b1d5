#include "ui/controls/Velmira.MainIcon.h"

#include "engine/base/ZTK.Rounding.h"

void LoadMainIconBitmap(QImage& bitmap, float width, float height) {
  const int32_t w = RoundToInt32(width);
  const int32_t h = RoundToInt32(height);
  if (w < 1 || h < 1)
    return;
  const QImage icon(QString::fromLatin1(MainIconResource));
  if (icon.isNull())
    return;
  bitmap = icon.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
