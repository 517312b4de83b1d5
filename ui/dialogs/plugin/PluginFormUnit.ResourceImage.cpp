#include "ui/dialogs/plugin/PluginFormUnit.ResourceImage.h"

#include "core/base/Core.Exception.h"

#include <QBuffer>
#include <QImageReader>

QImage TPluginResourceImage::Decode(const QByteArray& data, const QByteArray& format) {
  if (data.isEmpty())
    throw EVelmiraError(QStringLiteral("The picture is empty"));
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(format.isEmpty());
  // A reader's own limit (in megabytes) backs up the check below for readers that report no size.
  reader.setAllocationLimit(int((MaxArea * 4) >> 20));
  const QSize size = reader.size();
  if (size.isValid() &&
      (size.width() > MaxSide || size.height() > MaxSide || int64_t(size.width()) * size.height() > MaxArea))
    throw EVelmiraError(QStringLiteral("The picture is too large (%1 x %2)").arg(size.width()).arg(size.height()));
  QImage image = reader.read();
  if (image.isNull())
    throw EVelmiraError(QStringLiteral("The picture cannot be read: %1").arg(reader.errorString()));
  if (image.width() > MaxSide || image.height() > MaxSide)
    throw EVelmiraError(QStringLiteral("The picture is too large (%1 x %2)").arg(image.width()).arg(image.height()));
  return image;
}
