#include "ui/dialogs/printing/PrintPreviewFormUnit.ScrubEdits.h"

#include <algorithm>
#include <cmath>

double TPrintScrubSpinBox::ScrubValue() const { return value(); }

void TPrintScrubSpinBox::SetScrubValue(double value) {
  if (!isEnabled() || !std::isfinite(value)) return;
  // The edit's own range applies; clamping first keeps the conversion to int defined.
  setValue(int(std::lround(std::clamp(value, double(minimum()), double(maximum())))));
}

double TPrintScrubDoubleSpinBox::ScrubValue() const { return value(); }

void TPrintScrubDoubleSpinBox::SetScrubValue(double value) {
  if (!isEnabled() || !std::isfinite(value)) return;
  setValue(value);
}
