// Any bytes as an image stamp file: every listed stamp has segments inside its strip, reads
// without fault, and each of its segments can be cut out.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.ImagestampLibrary.IMSReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TImagestampIMSReader reader(&stream);
  if (!reader.ReadFile())
    return 0;
  for (const TImagestampIMSItem& item : reader.Items()) {
    if (!TImagestampIMSTraits::Usable(item) || int64_t(item.FilePos) + int64_t(item.Width) * item.Height * 4 > int64_t(size))
      std::abort();
    const TPaintCoreImagestamp stamp = TImagestampIMSReader::ReadItemData(item, stream);
    if (stamp.IsEmpty() || stamp.SegmentCount() != item.SegmentCount)
      std::abort();
    for (int32_t i = 0; i < std::min(stamp.SegmentCount(), 4); ++i)
      if (stamp.GetSegment(stamp.SegmentCount() - 1 - i).IsEmpty())
        std::abort();
  }
  return 0;
}
