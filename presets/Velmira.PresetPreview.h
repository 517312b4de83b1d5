#pragma once
// The pictures of presets: looked up in the preview cache under their group, id and size,
// else drawn by the kind's generator, fitted to the request's size where the kind is fitted,
// and stored. What cannot be drawn gives a placeholder, which is never stored. Main thread
// only. Also the paper as painting lays it over the canvas.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"

#include <functional>
#include <memory>

class TPresetPreview : public IPresetPreview, public IPresetPreviewGenerator {
public:
  using Inject = TInject<IBitmapCache, IPreviewImaging, IPreferences, IPaperLibrary, ICapturedLibrary,
                         IImagestampLibrary, IGradientLibrary>;
  TPresetPreview(std::shared_ptr<IBitmapCache> cache, std::shared_ptr<IPreviewImaging> imaging,
                 std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPaperLibrary> paper,
                 std::shared_ptr<ICapturedLibrary> captured, std::shared_ptr<IImagestampLibrary> imagestamp,
                 std::shared_ptr<IGradientLibrary> gradient);

  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& settings) override;
  // The paper tiled at its scale, with its contrast, brightness and invert; not cached.
  TPresetPreviewBitmap GetPreview(const QUuid& paperID, const TPreviewSettings& settings) override;

private:
  struct TKind {
    TBitmapCacheGroup Group;
    const char* Name;
    bool Fit;
    bool Cached;
  };
  TPresetPreviewBitmap Get(const TKind& kind, const QUuid& id, const TPreviewSettings& settings,
                           const std::function<TPresetPreviewBitmap()>& generate);

  const std::shared_ptr<IBitmapCache> FCache;
  const std::shared_ptr<IPreviewImaging> FImaging;
  const std::shared_ptr<IPreferences> FPreferences;
  const std::shared_ptr<IPaperLibrary> FPaper;
  const std::shared_ptr<ICapturedLibrary> FCaptured;
  const std::shared_ptr<IImagestampLibrary> FImagestamp;
  const std::shared_ptr<IGradientLibrary> FGradient;
};

void RegisterPresetPreviewTypes();
