/*
 * Adds resolution, resampling and a quality choice to the shared size model, and starts with
 * proportions locked. The resampling flag decides which change counts in Changes(), and it travels
 * with size, resolution and quality in the command parameter.
 */
#include "ui/dialogs/models/ScaleDocumentFormUnit.Model.h"

#include "commands/Velmira.Command.ScaleDocument.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The position here is the quality item's index in both directions, so the order must match the
// dialog's list.
constexpr std::array<TBitmapScaleQuality, 4> ScaleQualityItems{TBitmapScaleQuality::Nearest, TBitmapScaleQuality::Linear,
                                                               TBitmapScaleQuality::Spline, TBitmapScaleQuality::Lanczos};
} // namespace

// FDocumentDpi is this class's own copy, as the base keeps its one private. It stays at the
// document's value while Dpi() follows the edit.
TScaleDocumentModel::TScaleDocumentModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi,
                                         int32_t bytesPerPixel, TMeasurementUnit labelUnit,
                                         TBitmapScaleQuality quality)
    : TDocumentSizeModel(std::move(texts), width, height, dpi, bytesPerPixel, labelUnit), FDocumentDpi(dpi),
      FQualityIndex(QualityIndexOf(quality)) {
  SetConstrained(true);
}

QString TScaleDocumentModel::DpiLabel() const {
  return QStringLiteral("%1 %2").arg(FDocumentDpi).arg(Texts()("dpi"));
}

void TScaleDocumentModel::SetDpi(double value) {
  // A value that isn't finite falls back on the document's resolution, which is then clamped like
  // any other.
  SetDpiShown(std::clamp(std::isfinite(value) ? RoundToInt32(value) : FDocumentDpi, LengthEditMinDpi, LengthEditMaxDpi));
}

void TScaleDocumentModel::SetQualityIndex(int32_t index) {
  // Parameter() indexes the quality array without a check and relies on this clamp.
  FQualityIndex = std::clamp<int32_t>(index, 0, int32_t(ScaleQualityItems.size()) - 1);
}

// Going from 300 to 150 dpi with the pixel size unchanged counts only while resampling is off.
bool TScaleDocumentModel::Changes() const {
  if (FResample)
    return NewWidth() != CurrentWidth() || NewHeight() != CurrentHeight();
  return Dpi() != FDocumentDpi;
}

TCommandParameterPtr TScaleDocumentModel::Parameter() const {
  return std::make_shared<TScaleDocumentCommandParameter>(NewWidth(), NewHeight(), Dpi(), FResample,
                                                          ScaleQualityItems[std::size_t(FQualityIndex)]);
}

int32_t TScaleDocumentModel::QualityIndexOf(TBitmapScaleQuality quality) {
  const auto found = std::find(ScaleQualityItems.begin(), ScaleQualityItems.end(), quality);
  return found == ScaleQualityItems.end() ? 0 : int32_t(found - ScaleQualityItems.begin());
}
