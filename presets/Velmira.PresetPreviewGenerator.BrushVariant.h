#pragma once
// Pictures of brush variants painted by the brush engine: the tip, the brush's own mask
// centred on the fill, or a sine stroke painted through the engine into a small document of
// its own and rendered over the transparency checkerboard. Any thread: strokes of the engine
// are serialised by its painting lock.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushVariantPreviewGenerator.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "tools/Velmira.Tools.Painting.Preset.h"

#include <memory>
#include <mutex>
#include <vector>

class TPaintCore;
class TDocumentData;

// One point of the sample stroke before it becomes engine input.
struct TBrushPreviewStrokePoint {
  int32_t X = 0;
  int32_t Y = 0;
  float Pressure = 0;
  float Direction = 0;
  float Speed = 0;
};

class TBrushVariantPreviewGenerator : public IBrushVariantPreviewGenerator {
public:
  // The picture the clone methods paint from, among the program's resources.
  static constexpr char ClonePreviewResource[] = ":/velmira/presets/ClonePreview.png";

  using Inject = TInject<TPaintCore, IPaintPresets, IPreferences, IPreviewImaging>;
  TBrushVariantPreviewGenerator(std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IPaintPresets> presets,
                                std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPreviewImaging> imaging);

  // The stroke when the flags hold Stroke, else the tip.
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                  const TPreviewSettings& settings) override;
  // None for no variant, a side under 9 pixels (no room for a tip), or a brush type the engine
  // does not know or cannot build a mask for.
  TPresetPreviewBitmap GetTipPreview(const std::shared_ptr<IBrushVariant>& variant, const TPreviewSettings& settings);
  // None for no variant, or a width under 2 pixels (a stroke needs a start and an end).
  TPresetPreviewBitmap GetStrokePreview(const std::shared_ptr<IBrushVariant>& variant,
                                        const TPreviewSettings& settings);

  // The points of the sample stroke over a width × height picture, divisor k.
  static std::vector<TBrushPreviewStrokePoint> StrokePoints(int32_t width, int32_t height, int32_t k = 6);
  // A white document holding the clone picture, for the clone methods to paint from; none when
  // the picture cannot be decoded.
  std::shared_ptr<TDocumentData> CloneSourceDocument();
  // Whether settings paint from a clone source.
  bool NeedsCloneSource(const TPaintCoreBrushSettings& settings) const;
  // Whether the variant's stroke preview gets the vertical stripes that show smearing.
  bool HasStripes(const TPaintCoreBrushSettings& settings) const;

private:
  // The preferences' checkerboard, read again on the main thread only: the preferences are
  // not guarded, and the brush palette asks for strokes on a thread of its own.
  TPreviewCheckerboard Checkerboard();
  TPaintCorePaintSettings PaintSettings(const std::shared_ptr<IBrushVariant>& variant, const TPreviewSettings& settings,
                                        TDocumentData* document);

  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<IPaintPresets> FPresets;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IPreviewImaging> FImaging;
  TPaintingToolPreset FPaintPreset;
  std::mutex FCheckerboardLock;
  TPreviewCheckerboard FCheckerboard;
  std::mutex FClonePictureLock;
  bool FClonePictureRead = false;
  TPresetPreviewBitmap FClonePicture;
};

// Registers the generator as the one IBrushVariantPreviewGenerator.
void RegisterBrushVariantPreviewGeneratorTypes();
