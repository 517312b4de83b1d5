// A picture a plug-in hands over as a resource: the first byte picks the reader (even: the data
// tells, odd: SVG text), the rest is the data. Whatever it holds, decoding answers a picture
// within the bounds or raises the project's error; it never crashes or allocates beyond them.

#include "core/base/Core.Exception.h"
#include "ui/dialogs/plugin/PluginFormUnit.ResourceImage.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
  }
  if (size == 0)
    return 0;
  const QByteArray format = data[0] % 2 ? QByteArray("svg") : QByteArray();
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  try {
    const QImage image = TPluginResourceImage::Decode(bytes, format);
    if (image.isNull() || image.width() > TPluginResourceImage::MaxSide ||
        image.height() > TPluginResourceImage::MaxSide)
      std::abort();
  } catch (const EVelmiraError&) {
  }
  return 0;
}
