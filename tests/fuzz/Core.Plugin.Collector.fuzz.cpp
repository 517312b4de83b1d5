// The plug-in cache reader over arbitrary bytes: it must answer true or false, never crash.
#include "core/Core.MemoryStream.h"
#include "plugins/Core.Plugin.Collector.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPluginRegistry registry;
  TPluginCollectorCache cache(registry);
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (cache.LoadFromStream(stream, PluginCacheConfiguration, QStringLiteral("fuzz input")) && cache.Count() > 0)
    cache.Register(TPluginCollectorCache::EntryKey(QStringLiteral("/p/a.plg"), 0));
  return 0;
}
