// Bytes as an update index whose signature held: refused with the index error or read into
// entries whose every field lies in its range.

#include "app/updates/Velmira.ProductUpdater.Index.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const TUpdateIndex index =
        ReadUpdateIndex(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!index.Issued.isValid())
      std::abort();
    for (const auto& [product, entry] : index.Products) {
      const QString scheme = entry.Url.scheme();
      if (entry.Size < 1 || entry.Size > TUpdateIndex::MaximumPackageSize || entry.Sha256.size() != 32 ||
          entry.Changelog.size() > TUpdateIndex::MaximumChangelogLength ||
          (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        std::abort();
      for (const int32_t part : entry.Version.Parts)
        if (part < 0)
          std::abort();
    }
  } catch (const EUpdateIndexError&) {
  }
  return 0;
}
