// A preview cache file holding the input: read at start-up, every record looked up, one
// picture added and the file read again.

#include "platform/Velmira.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Preview Cache"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  const auto imaging = std::make_shared<TPreviewImaging>();
  {
    TBitmapCache cache(imaging);
    cache.Initialize(path);
    const std::vector<TBitmapCacheEntry> entries = cache.Entries();
    for (const TBitmapCacheEntry& entry : entries)
      cache.Get(entry.Group, entry.ID, QSize(entry.Width, entry.Height));
    TPresetPreviewBitmap bitmap;
    bitmap.Width = bitmap.Height = 3;
    bitmap.Pixels.assign(9, 0xFF336699u);
    cache.Add(TBitmapCacheGroup::Paper, QUuid(), bitmap);
  }
  TBitmapCache again(imaging);
  again.Initialize(path);
  return 0;
}
