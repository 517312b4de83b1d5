#pragma once
// The pictures of presets: looked up in the preview cache under their group, id and size,
// else drawn by the preview generators, fitted to the request's size where the kind is
// fitted, and stored. What cannot be drawn gives a placeholder, which is never stored. Main
// thread only.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"

#include <functional>
#include <memory>

class TPresetPreview : public IPresetPreview {
public:
  // The libraries that hold the presets and the generators that draw them; any may be
  // missing, which gives the placeholder for the kinds it serves.
  struct TSources {
    std::shared_ptr<IPaperLibrary> Paper;
    std::shared_ptr<ICapturedLibrary> Captured;
    std::shared_ptr<IImagestampLibrary> Imagestamp;
    std::shared_ptr<IGradientLibrary> Gradient;
    std::shared_ptr<IBrushLibrary> Brushes;
    std::shared_ptr<ICustomShapeLibrary> CustomShape;
    std::shared_ptr<IPresetPreviewGenerator> Generator;
  };

  TPresetPreview(std::shared_ptr<IBitmapCache> cache, std::shared_ptr<IPreviewImaging> imaging,
                 std::shared_ptr<IPreferences> preferences, TSources sources);

  TPresetPreviewBitmap GetBrushPreview(const QUuid& categoryID, const QUuid& variantID,
                                       const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& settings) override;

private:
  struct TKind {
    TBitmapCacheGroup Group;
    const char* Name;
    bool Fit;
    bool Cached;
  };
  TPresetPreviewBitmap Get(const TKind& kind, const QUuid& id, const TPreviewSettings& settings,
                           const std::function<TPresetPreviewBitmap()>& generate);
  // The library's item drawn by its kind's generator; none without item or generator.
  template <class TLibrary>
  TPresetPreviewBitmap Draw(const std::shared_ptr<TLibrary>& library, const QUuid& id, const TPreviewSettings& settings);

  const std::shared_ptr<IBitmapCache> FCache;
  const std::shared_ptr<IPreviewImaging> FImaging;
  const std::shared_ptr<IPreferences> FPreferences;
  const TSources FSources;
};

void RegisterPresetPreviewTypes();
