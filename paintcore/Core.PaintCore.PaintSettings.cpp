/*
 * Decides whether a stroke can start with these settings and, at its end, frees what the release
 * options name.
 */
#include "paintcore/Core.PaintCore.PaintSettings.h"

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"

namespace {

constexpr TPaintCoreMethod CloneMethodID = 5;

bool HasActivePixelLayer(const TDocumentData* document) {
  if (document == nullptr) return false;
  const TPixelLayer* layer = document->Layer().Active();
  return layer != nullptr && layer->Style() == TLayerStyle::Pixel;
}

}  // namespace

bool TPaintCorePaintSettings::CanPaint() const {
  if (!HasActivePixelLayer(Document)) return false;
  // The clone document matters for the clone method alone; other methods paint without one.
  return BrushSettings.General_BrushMethod != CloneMethodID || HasActivePixelLayer(CloneDocument.get());
}

// Presets whose data was never created are passed over. ReleaseBrushData has no step here, since
// the settings do not hold the brush data.
void TPaintCorePaintSettings::Release() {
  using enum TPaintCorePaintSettingsOption;
  if (Options.Contains(ReleaseCapturedData) && CapturedData.IsDataCreated())
    CapturedData.Change([](TPaintCoreBuffer& data) { data.Release(); });
  if (Options.Contains(ReleasePaperData) && PaperData.IsDataCreated())
    PaperData.Change([](TPaintCoreBuffer& data) { data.Release(); });
  if (Options.Contains(ReleaseImagestampData) && ImagestampData.IsDataCreated())
    ImagestampData.Change([](TPaintCoreImagestamp& data) { data.Release(); });
  // Drops this reference only; the document lives on while another owner holds it.
  if (Options.Contains(ReleaseCloneDocument)) CloneDocument.reset();
}
