// An image element's picture: the first byte chooses the Base64 form or the raw bytes.

#include "app/services/Velmira.WelcomeMessage.Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  TVMWelcomeMessageImage image;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (data[0] & 1)
    image.FDataBase64 = QString::fromLatin1(bytes);
  else
    image.FData = bytes;
  const QImage picture = DecodeWelcomePicture(image);
  if (!picture.isNull() && int64_t(picture.sizeInBytes()) > int64_t(WelcomePictureAllocationLimitMiB) * 1024 * 1024)
    __builtin_trap();
  return 0;
}
