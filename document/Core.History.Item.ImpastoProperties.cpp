/*
 * Keeps the impasto lighting of the document and puts it back on undo and redo. Restore first
 * saves the current values to the snapshot if it has none, then Pop writes the recorded ones and
 * has the lighting recalculated.
 */
#include "document/Core.History.Item.ImpastoProperties.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TImpastoPropertiesLog = TLog<THistoryItemImpastoPropertiesData>;

void THistoryItemImpastoPropertiesData::Clear() {
  FValid = FVisible = false;
  FLightPosX = FLightPosY = FDiffuse = FSpecular = FHighlight = 0;
}

void THistoryItemImpastoPropertiesData::Push(const TDocumentData* document) {
  Clear();
  if (document == nullptr) {
    TImpastoPropertiesLog::Warning("Invalid document pushed");
    return;
  }
  const TZTKImpasto& impasto = document->Data().Impasto();
  FVisible = impasto.Visible();
  // Axis 0 is X and axis 1 is Y, here and in Pop.
  FLightPosX = impasto.GetLightPosition(0);
  FLightPosY = impasto.GetLightPosition(1);
  FDiffuse = impasto.Diffuse();
  FSpecular = impasto.Specular();
  FHighlight = impasto.Highlight();
  // Validity is separate from visibility, so hidden impasto is recorded and restored as well.
  FValid = true;
  TImpastoPropertiesLog::Verbose("Pushing impasto properties");
}

void THistoryItemImpastoPropertiesData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  if (snapshot != nullptr && !snapshot->HasData(THistoryItemData::ImpastoProperties)) {
    TImpastoPropertiesLog::Verbose("Restore: Pushing impasto properties to snapshot");
    snapshot->ImpastoProperties().Push(&document);
  }
  Pop(document);
}

void THistoryItemImpastoPropertiesData::Pop(TDocumentData& document) {
  TZTKImpasto& impasto = document.Data().Impasto();
  {
    // The bracket groups the six setters into one update and closes before the recalculation.
    TZTKUpdateBracket update(impasto);
    impasto.SetVisible(FVisible);
    impasto.SetLightPosition(0, FLightPosX);
    impasto.SetLightPosition(1, FLightPosY);
    impasto.SetDiffuse(FDiffuse);
    impasto.SetSpecular(FSpecular);
    impasto.SetHighlight(FHighlight);
  }
  // This comes after all the setters, so that the calculation works from the complete restored set
  // and not from a mix of old and new values.
  impasto.Calculate();
  UpdateRestoreOptions(document.Bounds(), {TRestoreOptionsFlag::Invalidate});
}
