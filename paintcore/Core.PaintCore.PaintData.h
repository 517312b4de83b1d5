#pragma once
// The state of the running stroke that every engine module reads: the caller's settings, the
// working copy of the brush settings the expressions rewrite for every dab, the per-dab values,
// the paper and the layer painted on. Filled when a stroke starts and emptied when it ends.

#include "paintcore/Core.PaintCore.BrushData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.PaperData.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <cstdint>
#include <memory>

class TPaintCoreRandom;
class TPixelLayer;

class TPaintCorePaintData {
public:
  // random: the engine's generator, for the paper offsets.
  explicit TPaintCorePaintData(TPaintCoreRandom& random);

  // Starts a stroke. The stroke works on its own copy of the settings, whose brush settings
  // are brought into range (one warning when anything had to change).
  void Setup(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
             TPaintCoreQuality quality, TPaintCoreFeatures features);
  // Re-reads the document's active layer and its location.
  void Update();
  // Starts a painting step: per-dab values and working brush settings from the originals.
  void UpdateForPainting();
  // Ends a stroke, releasing what the options ask for.
  void Clear();
  void RepaintDocument(TPaintCorePaintSettingsRepaintAxis axis, TRect area) const;
  // Adds impasto when the stroke paints depth, and extends the layer when asked to.
  void PrepareLayer();
  // Extends the layer to the selection, or to the document without one.
  void ExtendLayer();

  const TPaintCorePaintSettings& Settings() const { return FSettings; }
  const TPaintCoreBrushSettings& OriginalBrushSettings() const { return FSettings.BrushSettings; }
  TPaintCoreBrushSettings& BrushSettings() { return FBrushSettings; }
  const TPaintCoreBrushSettings& BrushSettings() const { return FBrushSettings; }
  TPaintCoreQuality Quality() const { return FQuality; }
  TDocumentData* Document() const { return FSettings.Document; }
  TPixelLayer* Layer() const { return FCacheLayer; }
  const TRect& LayerLocation() const { return FCacheLayerLocation; }
  bool TransparencyLocked() const;
  bool UndoEnabled() const { return FSettings.Options.Contains(TPaintCorePaintSettingsOption::Undo); }
  bool ExpandLayer() const { return FSettings.Options.Contains(TPaintCorePaintSettingsOption::ExpandLayer); }
  const QString& UndoCaption() const { return FSettings.UndoCaption; }
  THistoryEntryKind UndoKind() const { return FSettings.UndoKind; }
  TColorRGB8 ForegroundColor() const { return FSettings.ForegroundColor; }
  TColorRGB8 BackgroundColor() const { return FSettings.BackgroundColor; }
  const TPaintCorePreset<TPaintCoreBuffer>& CapturedData() const { return FSettings.CapturedData; }
  const TPaintCorePreset<TPaintCoreColorList>& ColorSetData() const { return FSettings.ColorSetData; }
  const TPaintCorePreset<TPaintCoreColorList>& GradientData() const { return FSettings.GradientData; }
  const TPaintCorePreset<TPaintCoreImagestamp>& ImagestampData() const { return FSettings.ImagestampData; }
  TDocumentData* CloneDocument() const { return FSettings.CloneDocument.get(); }
  TPoint CloneSource() const { return FSettings.CloneSource; }
  TPoint CloneDestination() const { return FSettings.CloneDestination; }
  void SetCloneDestination(TPoint value) { FSettings.CloneDestination = value; }
  TPaintCoreMirrorMode MirrorMode() const { return FSettings.MirrorMode; }
  TPoint MirrorCenter() const { return FSettings.MirrorCenter; }
  const TPaintCorePaperData& PaperData() const { return FPaperData; }
  TPaintCoreBrushData* BrushData() const { return FBrushData.get(); }
  TPaintCoreFeatures Features() const { return FFeatures; }
  // The engine's generator, for the per-dab random sources.
  TPaintCoreRandom& Random() const { return FRandom; }

  uint16_t Opacity() const { return FOpacity; }
  void SetOpacity(uint16_t value) { FOpacity = value; }
  uint16_t Grain() const { return FGrain; }
  void SetGrain(uint16_t value) { FGrain = value; }
  uint16_t Angle() const { return FAngle; }
  void SetAngle(uint16_t value) { FAngle = value; }
  // Read anew for every pixel by the stroke-attribute procedures.
  const uint16_t& StrokeOpacity() const { return FStrokeOpacity; }
  void SetStrokeOpacity(uint16_t value) { FStrokeOpacity = value; }
  uint16_t ImageStampIndex() const { return FImageStampIndex; }
  void SetImageStampIndex(uint16_t value) { FImageStampIndex = value; }
  // Counts the painting steps, each of which resets the working brush settings and the
  // per-dab values to the same values.
  uint32_t PaintingSteps() const { return FPaintingSteps; }

private:
  void ResetDabValues();

  TPaintCoreRandom& FRandom;
  TPaintCorePaintSettings FSettings;
  TPaintCoreQuality FQuality = TPaintCoreQuality::Linear;
  TPaintCorePaperData FPaperData;
  TPaintCoreBrushSettings FBrushSettings = TPaintCoreBrushSettings::Default();
  std::shared_ptr<TPaintCoreBrushData> FBrushData;
  uint16_t FOpacity = 0;
  uint16_t FGrain = 0;
  uint16_t FAngle = 0;
  uint16_t FStrokeOpacity = 0;
  uint16_t FImageStampIndex = 0;
  uint32_t FPaintingSteps = 0;
  TPaintCoreFeatures FFeatures;
  TPixelLayer* FCacheLayer = nullptr;
  TRect FCacheLayerLocation;
};

// A percentage of the brush settings on the 0..32768 scale, rounded halves to even. Inline:
// every dab takes a few. percent x 32768 / 100 has whole hundredths for its fraction, never a
// half, so adding 50 before an integer division rounds it as the double product would, and
// without the library's rounding call.
constexpr uint16_t PercentTo16(uint8_t percent) {
  return static_cast<uint16_t>((uint32_t(percent) * 32768u + 50u) / 100u);
}
