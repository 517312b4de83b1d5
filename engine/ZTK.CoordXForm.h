#pragma once
// How a view maps image pixels to control pixels: control = image * Scale + Shift, and back
// image = (control - Shift) * RevScale.

#include "engine/base/ZTK.Types.h"

struct TZTKCoordXForm {
  TFixed ScaleX = FixedOne, ScaleY = FixedOne;
  int32_t ShiftX = 0, ShiftY = 0;
  TFixed RevScaleX = FixedOne, RevScaleY = FixedOne;
  friend bool operator==(const TZTKCoordXForm&, const TZTKCoordXForm&) = default;
};
using pZTKCoordXForm = TZTKCoordXForm*;

// Copies the identity transform (scales 1.0, no shift) into xform.
void IdentityXForm(TZTKCoordXForm& xform);
