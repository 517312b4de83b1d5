// A plug-in image's pictures: the first byte chooses a resource's bytes or a picture file, the
// next four a flood-fill seed on what was decoded. Damage is an exception, never a crash, and a
// decoded bitmap stays within the limits.

#include "ui/dialogs/plugin/PluginFormUnit.Image.h"

#include "core/base/Core.Exception.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 5), qsizetype(size - 5));
  QImage picture;
  try {
    if (data[0] & 1) {
      static QTemporaryDir dir;
      const QString fileName = dir.filePath(QStringLiteral("picture"));
      QFile file(fileName);
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
      file.close();
      picture = ReadPluginImageFile(fileName);
    } else {
      picture = ReadPluginImageData(bytes);
    }
  } catch (const EVelmiraError&) {
    return 0;
  }
  if (picture.width() > PluginImageMaxSide || picture.height() > PluginImageMaxSide ||
      int64_t(picture.width()) * picture.height() > PluginImageMaxArea || picture.format() != QImage::Format_ARGB32)
    __builtin_trap();
  PluginFloodFill(picture, QPoint(int8_t(data[1]) + data[2], int8_t(data[3]) + data[4]), 0xFF123456u);
  return 0;
}
