/*
 * Holds the state of one stroke between Setup and Clear. Setup copies the caller's settings,
 * brings the brush settings into range and caches the active layer; each UpdateForPainting then
 * restores the working brush settings and the dab values from that copy, so changes made for one
 * step do not carry into the next. The layer pointer and its rectangle are a snapshot, and only
 * Update refreshes them. PrepareLayer changes the layer itself under the pixel write lock and asks
 * for a repaint afterwards.
 */
#include "paintcore/Core.PaintCore.PaintData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.Layer.Extender.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.PixelsLock.h"

namespace {
using TPaintDataLog = TLog<TPaintCorePaintData>;
}  // namespace

TPaintCorePaintData::TPaintCorePaintData(TPaintCoreRandom& random) : FRandom(random) { Clear(); }

void TPaintCorePaintData::Setup(const TPaintCorePaintSettings& settings, std::shared_ptr<TPaintCoreBrushData> brushData,
                                TPaintCoreQuality quality, TPaintCoreFeatures features) {
  FSettings = settings;
  // Stored brushes are taken as they are; the stroke only ever sees values it can handle.
  if (FSettings.BrushSettings.Sanitize()) TPaintDataLog::Warning("Brush settings out of range were adjusted for this stroke");
  FQuality = quality;
  // Without the Grain feature the paper stays empty, whatever paper the settings carry.
  FPaperData = features.Contains(TPaintCoreFeature::Grain) ? TPaintCorePaperData(FSettings.PaperData.Data().View())
                                                           : TPaintCorePaperData();
  FBrushData = std::move(brushData);
  // Opacity, grain and stroke opacity are 0 from here until UpdateForPainting fills them, so that
  // call has to come before the first dab.
  ResetDabValues();
  FFeatures = features;
  FBrushSettings.Assign(FSettings.BrushSettings);
  Update();
}

void TPaintCorePaintData::ResetDabValues() {
  FOpacity = FGrain = FAngle = FStrokeOpacity = FImageStampIndex = 0;
}

void TPaintCorePaintData::Update() {
  if (FSettings.Document == nullptr) {
    FCacheLayer = nullptr;
    FCacheLayerLocation = {};
    return;
  }
  FCacheLayer = FSettings.Document->Layer().Active();
  FCacheLayerLocation = FCacheLayer != nullptr ? RoundRect(FCacheLayer->Location()) : TRect{};
}

void TPaintCorePaintData::UpdateForPainting() {
  const TPaintCoreBrushSettings& original = OriginalBrushSettings();
  // On this scale 32768 is the whole, so a brush without the feature works at full strength: 50
  // percent gives (50 * 32768 + 50) / 100 = 16384.
  FOpacity = FFeatures.Contains(TPaintCoreFeature::Opacity) ? PercentTo16(original.Opacity_Opacity) : 32768;
  FGrain = FFeatures.Contains(TPaintCoreFeature::Grain) ? PercentTo16(original.Grain_Grain) : 32768;
  FStrokeOpacity =
      FFeatures.Contains(TPaintCoreFeature::StrokeAttribute) ? PercentTo16(original.Stroke_Opacity) : 32768;
  FAngle = 0;
  FImageStampIndex = 0;
  FBrushSettings.Assign(original);
  ++FPaintingSteps;
  FPaperData.Update(original.Grain_Randomize != 0, FRandom);
}

void TPaintCorePaintData::Clear() {
  // Without ReleaseBrushData the caller keeps its own reference and the data lives on.
  FBrushData.reset();
  // Release reads the options and presets of the ending stroke, so it has to run before the
  // defaults replace them.
  FSettings.Release();
  FSettings = TPaintCorePaintSettings::Default();
  FQuality = TPaintCoreQuality::Linear;
  FPaperData = TPaintCorePaperData();
  ResetDabValues();
  FCacheLayer = nullptr;
  FCacheLayerLocation = {};
}

void TPaintCorePaintData::RepaintDocument(TPaintCorePaintSettingsRepaintAxis axis, TRect area) const {
  // The callback takes the rectangle by reference; area is this method's own copy, so a change
  // made there does not reach the caller.
  if (FSettings.RepaintDocument) FSettings.RepaintDocument(axis, area);
}

bool TPaintCorePaintData::TransparencyLocked() const {
  if (FCacheLayer == nullptr) return false;
  const TLayerLocking locking = FCacheLayer->Locking();
  return locking.Contains(TLayerLock::Transparency) || locking.Contains(TLayerLock::All);
}

void TPaintCorePaintData::PrepareLayer() {
  TDocumentData* document = FSettings.Document;
  if (document == nullptr || FCacheLayer == nullptr) return;
  bool impastoAdded = false;
  {
    // The view may be composing the layer while its impasto or size changes. The repaint
    // callback is the caller's and runs after the lock is left.
    const auto pixels = TZTKPixelsLock::Write();
    if (FBrushSettings.Impasto_DrawTo != TPaintCoreImpastoDrawTo::Color && !FCacheLayer->HasImpasto()) {
      FCacheLayer->AddImpasto();
      impastoAdded = true;
    }
    // Background layers and layers of another style keep their size. ExtendLayer runs inside the
    // lock already held here.
    if (ExpandLayer() && FCacheLayer->Style() == TLayerStyle::Pixel && !FCacheLayer->IsBackground()) ExtendLayer();
  }
  // Right and bottom are exclusive: the whole document, last row and column included.
  if (impastoAdded) RepaintDocument(PaintCoreRepaintAllAxes, {0, 0, document->Width(), document->Height()});
}

void TPaintCorePaintData::ExtendLayer() {
  TDocumentData* document = FSettings.Document;
  if (document == nullptr || FCacheLayer == nullptr) return;
  TLayerExtender extender(*document, FCacheLayer->Index());
  const bool changed = document->Selection().IsPresent()
                           ? extender.Extend(RoundRect(document->Selection().Location()))
                           : extender.ExtendToDocument();
  // Extending can move the layer's origin or size, which would leave the cached rectangle out of
  // date.
  if (changed) Update();
}
