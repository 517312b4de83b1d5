/*
 * Holds the new size in whole pixels and converts to the shown unit only when an edit is read or
 * set. While constrained, the other side is always derived from the current size rather than the
 * last new one, so rounding doesn't build up over repeated edits. The scale is either typed, and
 * then sets both sides, or worked out from the new width.
 */
#include "ui/dialogs/models/Velmira.DocumentSizeDialog.Model.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <algorithm>
#include <cmath>

namespace {
// A side never falls below one pixel: 1000 x 10 narrowed to a width of 20 gives a height of 0.2,
// which becomes 1.
int32_t SizeDialogSide(double pixels) { return std::clamp(RoundToInt32(pixels), 1, LengthEditMaxSide); }
} // namespace

// The current sides are raised to at least 1 because they serve as divisors later. The new sides
// copy them, so they must stay declared after them.
TDocumentSizeModel::TDocumentSizeModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi,
                                       int32_t bytesPerPixel, TMeasurementUnit labelUnit)
    : _(std::move(texts)), FCurrentWidth(std::max(width, 1)), FCurrentHeight(std::max(height, 1)),
      FDocumentDpi(dpi), FBytesPerPixel(bytesPerPixel), FLabelUnit(labelUnit), FDpi(dpi), FUnit(labelUnit),
      FNewWidth(FCurrentWidth), FNewHeight(FCurrentHeight) {}

double TDocumentSizeModel::NewWidthShown() const { return TLengthEdit::Shown(FNewWidth, FDpi, FUnit); }
double TDocumentSizeModel::NewHeightShown() const { return TLengthEdit::Shown(FNewHeight, FDpi, FUnit); }

// Uses the document's resolution and the label unit, so neither SetUnit nor SetDpiShown alters the
// label.
QString TDocumentSizeModel::WidthLabel() const {
  return TLengthEdit::SizeLabel(FCurrentWidth, FDocumentDpi, FLabelUnit, _);
}

QString TDocumentSizeModel::HeightLabel() const {
  return TLengthEdit::SizeLabel(FCurrentHeight, FDocumentDpi, FLabelUnit, _);
}

QString TDocumentSizeModel::CurrentSizeText() const {
  return TFormTexts::Fill(_("Current Size: %s"),
                          {TLengthEdit::MemoryText(FCurrentWidth, FCurrentHeight, FBytesPerPixel, _)});
}

QString TDocumentSizeModel::NewSizeText() const {
  return TFormTexts::Fill(_("New Size: %s"), {TLengthEdit::MemoryText(FNewWidth, FNewHeight, FBytesPerPixel, _)});
}

void TDocumentSizeModel::SetNewWidthShown(double value) {
  FNewWidth = TLengthEdit::Pixels(value, FDpi, FUnit);
  // From 300 x 200, a width of 150 gives 200 * 150 / 300 = 100. The cast keeps the product out of
  // 32-bit integers.
  if (FConstrained)
    FNewHeight = SizeDialogSide(double(FCurrentHeight) * FNewWidth / FCurrentWidth);
  UpdateScale();
}

void TDocumentSizeModel::SetNewHeightShown(double value) {
  FNewHeight = TLengthEdit::Pixels(value, FDpi, FUnit);
  if (FConstrained)
    FNewWidth = SizeDialogSide(double(FCurrentWidth) * FNewHeight / FCurrentHeight);
  UpdateScale();
}

// UpdateScale is left out on purpose of keeping the typed figure: 33.4 % of 300 is 100 pixels,
// which would read back as 33.33. A value that isn't finite counts as 100 %.
void TDocumentSizeModel::SetScale(double value) {
  FScale = std::clamp(std::isfinite(value) ? value : 100.0, MinScale, MaxScale);
  ScaleBy(FScale / 100.0);
}

void TDocumentSizeModel::SetConstrained(bool constrained) {
  FConstrained = constrained;
  if (constrained) {
    // The width leads and the height gives way: from 300 x 200, a new size of 150 x 180 becomes
    // 150 x 100. Unchecking leaves size and scale untouched.
    ScaleBy(double(FNewWidth) / FCurrentWidth);
    UpdateScale();
  }
}

void TDocumentSizeModel::ScaleBy(double factor) {
  FNewWidth = SizeDialogSide(FCurrentWidth * factor);
  FNewHeight = SizeDialogSide(FCurrentHeight * factor);
}

// Without the constraint the two sides have no common scale, so the last one is kept.
void TDocumentSizeModel::UpdateScale() {
  if (FConstrained)
    FScale = double(FNewWidth) / FCurrentWidth * 100.0;
}
