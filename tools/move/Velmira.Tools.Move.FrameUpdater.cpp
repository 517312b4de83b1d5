/*
 * Translates a gesture's update info into recorded document changes and publishes them together
 * through one changes scope.
 */
#include "tools/move/Velmira.Tools.Move.FrameUpdater.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"

void TMoveToolFrameUpdater::UpdateFrames(const std::shared_ptr<IDocument>& document,
                                         const TMoveToolEventHandlerUpdateInfo& updateInfo) {
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data || updateInfo.IsEmpty())
    return;
  TDocumentChangesScope scope(document, FMessenger);
  TDocumentDataChanges& changes = data->Changes();
  // A layer's preview follows its pixels; the navigator's preview follows any layer's.
  const bool previews = updateInfo.Updates.Contains(TMoveToolUpdate::LayerPreviews) ||
                        updateInfo.Updates.Contains(TMoveToolUpdate::NavigatorPreview);
  if (previews) {
    // Listed IDs take precedence over the active layer: IDs 3 and 7 record two pixel changes, an
    // empty list records one for the active layer, or none without one. A navigator request alone
    // takes this path too.
    if (!updateInfo.UpdateLayersItems.empty()) {
      for (const int32_t id : updateInfo.UpdateLayersItems)
        changes.Record(TDocumentChange::LayerPixels, id);
    } else if (const TPixelLayer* active = data->Layer().Active()) {
      changes.Record(TDocumentChange::LayerPixels, active->ID());
    }
  }
  if (updateInfo.Updates.Contains(TMoveToolUpdate::History))
    changes.Record(TDocumentChange::History);
  scope.Publish();
}
