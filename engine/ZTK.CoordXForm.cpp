/*
 * Resets a view's mapping so that image and control coordinates coincide.
 */
#include "engine/ZTK.CoordXForm.h"

void IdentityXForm(TZTKCoordXForm& xform) {
  xform = TZTKCoordXForm{FixedOne, FixedOne, 0, 0, FixedOne, FixedOne};
}
