#include "document/Core.DocumentData.LayerAccess.h"

#include "engine/ZTK.Document.h"

TPixelLayer* TLayerAccess::GetLayer(int32_t index) const {
  TZTKLayerCollection& layers = FDocument.Layers();
  if (index < 0 || index >= layers.Count()) return nullptr;
  return dynamic_cast<TPixelLayer*>(layers.Items(index));
}
