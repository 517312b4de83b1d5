#pragma once
// The preview bitmap cache: preview pictures of presets kept in one file from one run to the
// next, each under its group, its preset's id and its size. Main thread only.
// The groups' ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <QSize>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

enum class TBitmapCacheGroup : uint8_t {
  Deleted, BrushCategory, BrushVariantTip, BrushVariantStroke, Captured, Paper, Imagestamp, GradientIcon,
  CustomShape
};

class IBitmapCache {
public:
  virtual ~IBitmapCache() = default;
  // Opens (or creates, or resets when it is not a cache) the file and reads its record
  // headers; without a file the cache stores nothing. Always true.
  virtual bool Initialize(const QString& fileName) = 0;
  virtual bool Exists(TBitmapCacheGroup group, const QUuid& id, QSize size) const = 0;
  // Stores the bitmap under its own size; false when nothing was stored.
  virtual bool Add(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) = 0;
  // The stored picture; none when there is none or it no longer decodes (its slot is then freed).
  virtual std::optional<TPresetPreviewBitmap> Get(TBitmapCacheGroup group, const QUuid& id, QSize size) = 0;
  virtual bool Update(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) = 0;
  // Frees every size of the preset in the group; false when there was none.
  virtual bool Delete(TBitmapCacheGroup group, const QUuid& id) = 0;
  virtual bool Clear() = 0;
};
