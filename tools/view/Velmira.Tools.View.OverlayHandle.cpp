/*
 * Casts the image viewer held by the document's layers; qobject_cast gives null for a missing
 * viewer or one of another class.
 */
#include "tools/view/Velmira.Tools.View.OverlayHandle.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"

TZTKCustomImage* ToolViewOf(TDocumentData& document) {
  return qobject_cast<TZTKCustomImage*>(document.Data().Layers().ImageViewer());
}
