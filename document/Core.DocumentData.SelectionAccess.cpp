#include "document/Core.DocumentData.SelectionAccess.h"

#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

void TSelectionAccess::ReleaseMask() {
  TZTKSelection& selection = FDocument.Selection();
  if (!selection.Valid()) return;
  TZTKUpdateBracket update(selection);
  selection.ReleaseMask();
}
