// Any bytes as the brush cache file: the table the reader accepts lies inside the file, every
// listed record starts inside the body, and decoding any of them either gives a variant or
// raises a stream error, never reading outside the bytes.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.BrushLibrary.Cache.FileFormat.h"
#include "presets/Velmira.BrushLibrary.Cache.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  std::vector<TCacheFileTableItem> table;
  if (ReadBrushCacheTable(bytes, BrushLibraryCacheVersion(), table)) {
    TMemoryStream stream(bytes);
    for (const TCacheFileTableItem& item : table) {
      if (int64_t(item.ItemPosition) < BrushCacheHeaderSize + 4 || int64_t(item.ItemPosition) >= int64_t(size))
        std::abort();
      stream.Seek(item.ItemPosition, TSeekOrigin::Beginning);
      try {
        TBrushVariant::CreateFromStream(QStringLiteral("/fuzz/v.xml"), false, stream, {});
      } catch (const EStreamError&) {
      }
    }
  } else if (!table.empty()) {
    std::abort();
  }
  const QString fileName = WriteFuzzFile(data, size);
  TBrushLibraryCache cache({}, nullptr);
  const bool loaded = cache.LoadCache(fileName);
  if (!loaded && cache.Count() != 0)
    std::abort();
  if (cache.ValidCount() != 0)
    std::abort();
  cache.GetVariant(QStringLiteral("/fuzz/v.xml"));
  return 0;
}
