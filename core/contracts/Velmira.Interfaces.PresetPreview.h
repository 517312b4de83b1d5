#pragma once
// The pictures of presets that the palettes show: a thumbnail of any brush category and
// variant and of any item of the paper, captured brush, image stamp, gradient and custom shape
// libraries, and the paper as painting lays it over the canvas. The preset libraries answer
// them; the generators draw one preset's picture, which the thumbnails fit and cache.

#include "engine/base/ZTK.EnumSet.h"

#include <QSize>
#include <QSizeF>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <vector>

class IBrushCategory;
class IBrushVariant;
class ICapturedItem;
class ICustomShapeItem;
class IGradientItem;
class IImagestampItem;
class IPaperItem;

enum class TPreviewFlag : uint8_t { Icon, Tip, Stroke, Segment, NoCache, Defaults };
using TPreviewFlags = TZTKEnumSet<TPreviewFlag>;

// What a preview is asked for: its size in pixels, the colour it is drawn in and the colour
// behind it (0xAARRGGBB), and how it is drawn.
struct TPreviewSettings {
  static constexpr uint32_t DefaultColor = 0xFF000000u;
  static constexpr uint32_t DefaultFill = 0xFFDBDBDBu;

  QSize Size{22, 22};
  uint32_t Color = DefaultColor;
  uint32_t Fill = DefaultFill;
  TPreviewFlags Flags{TPreviewFlag::Icon, TPreviewFlag::Defaults};

  static TPreviewSettings Default() { return {}; }
  static TPreviewSettings Create(QSize size, TPreviewFlags flags) {
    TPreviewSettings settings;
    settings.Size = size;
    settings.Flags = flags;
    return settings;
  }
  TPreviewSettings Resized(QSize size) const {
    TPreviewSettings settings = *this;
    settings.Size = size;
    return settings;
  }
  // Each component rounded half up (plus 0.5, truncated).
  TPreviewSettings Resized(QSizeF size) const {
    return Resized(QSize(int(size.width() + 0.5), int(size.height() + 0.5)));
  }
  void SetDefaultColors() {
    Color = DefaultColor;
    Fill = DefaultFill;
  }
};

// A picture of Width × Height pixels, 0xAARRGGBB not premultiplied, rows top to bottom; empty
// stands for none.
struct TPresetPreviewBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// Thumbnails of items, each new. Main thread only. An item the library does not hold, or one
// that cannot be drawn, gives a placeholder.
class IPresetPreview {
public:
  virtual ~IPresetPreview() = default;
  // The category's picture with the variant's tip at half the size in its lower right corner;
  // composed anew at every call from the two cached pictures.
  virtual TPresetPreviewBitmap GetBrushPreview(const QUuid& categoryID, const QUuid& variantID,
                                               const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  // The variant's tip, or its sample stroke when the flags hold Stroke.
  virtual TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& settings) = 0;
};

// The picture of one preset as a request asks, drawn by the generator of its kind, neither
// fitted nor cached; empty for a missing preset or one that cannot be drawn. Main thread only.
class IPresetPreviewGenerator {
public:
  virtual ~IPresetPreviewGenerator() = default;
  // The category's image file.
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushCategory>& category,
                                          const TPreviewSettings& settings) = 0;
  // The variant's sample stroke when the flags hold Stroke, else its tip.
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                          const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICapturedItem>& item,
                                          const TPreviewSettings& settings) = 0;
  // The paper's texture as stored, without its adjustments.
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IPaperItem>& item, const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IImagestampItem>& item,
                                          const TPreviewSettings& settings) = 0;
  // The stored icon when the flags hold Icon and the item keeps one, else the gradient drawn.
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<IGradientItem>& item,
                                          const TPreviewSettings& settings) = 0;
  virtual TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICustomShapeItem>& item,
                                          const TPreviewSettings& settings) = 0;
  // The paper tiled over the whole size at its scale, with its contrast, brightness and
  // invert, as painting applies it; empty for a paper the library does not hold.
  virtual TPresetPreviewBitmap GetPreview(const QUuid& paperID, const TPreviewSettings& settings) = 0;
};
