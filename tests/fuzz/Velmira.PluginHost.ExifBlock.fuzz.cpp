// The Exif bytes a plug-in hands over: read as the TIFF form, written back and read again
// (writing may drop tags exiv2 does not keep, so only the absence of faults is checked).

#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"

#include <exiv2/error.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
  Exiv2::ExifData exif;
  if (!ReadPluginExif(data, size, exif))
    return 0;
  const QByteArray bytes = WritePluginExif(exif);
  Exiv2::ExifData again;
  ReadPluginExif(reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()), again);
  return 0;
}
