/*
 * Stores the values and keeps the contents set in step with them.
 */
#include "document/Core.DocumentData.ToolSettings.h"

void TDocumentDataToolSettings::SetBrushMirrorMode(TPaintCoreMirrorMode value) {
  FBrushMirrorMode = value;
  // Mode None is marked as well, so a document can carry mirroring that is switched off.
  FContents.Include(TDocumentDataToolSettingsContent::BrushMirror);
}

void TDocumentDataToolSettings::SetBrushMirrorCenter(TPoint value) {
  FBrushMirrorCenter = value;
  FContents.Include(TDocumentDataToolSettingsContent::BrushMirror);
}

// Unlike the mirror setters, this one can take its mark away again.
void TDocumentDataToolSettings::SetPerspectiveGridCustomized(bool value) {
  FPerspectiveGridCustomized = value;
  if (value)
    FContents.Include(TDocumentDataToolSettingsContent::PerspectiveGrid);
  else
    FContents.Exclude(TDocumentDataToolSettingsContent::PerspectiveGrid);
}
