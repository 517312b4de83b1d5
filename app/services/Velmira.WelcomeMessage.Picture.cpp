#include "app/services/Velmira.WelcomeMessage.Picture.h"

#include <QBuffer>
#include <QImageReader>

QImage DecodeWelcomePictureData(const QByteArray& data) {
  if (data.isEmpty() || data.size() > WelcomePictureDataLimit)
    return {};
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(WelcomePictureAllocationLimitMiB);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > WelcomePictureSideLimit || size.height() > WelcomePictureSideLimit))
    return {};
  const QImage picture = reader.read();
  if (picture.width() > WelcomePictureSideLimit || picture.height() > WelcomePictureSideLimit)
    return {};
  return picture;
}

QImage DecodeWelcomePicture(const TVMWelcomeMessageImage& image) {
  if (image.FDataBase64.isEmpty())
    return DecodeWelcomePictureData(image.FData);
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(image.FDataBase64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    return {};
  return DecodeWelcomePictureData(*decoded);
}
