/*
 * Grows the mask to the canvas, then inverts and trims it, inside one update bracket.
 */
#include "document/Core.Selection.Inverter.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

bool TSelectionInverter::Invert() {
  if (!FDocument.Selection().IsPresent()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  // Inverting a mask still at its old size would leave the surroundings unselected.
  selection.ResizeMask({0, 0, float(FDocument.Width()), float(FDocument.Height())});
  selection.InvertMask();
  selection.TrimMask();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return true;
}
