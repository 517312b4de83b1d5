#include "document/Core.Layer.h"

#include "engine/ZTK.UpdateBracket.h"

void TPixelLayer::SetVisible(bool value) {
  if (value == Visible()) return;
  TZTKUpdateBracket update(*this);
  TZTKBitmapLayer::SetVisible(value);
}
