/*
 * Runs an operation as one undoable history step and supplies the records, byte counts and fill
 * colour that such a step needs. RunInHistory opens the progress display and the history entry,
 * lets the caller push its records, then runs the operation, whose percent reaches the display
 * through ProgressEvent. FDocumentData must already point to the document when RunInHistory is
 * called.
 */
#include "commands/Velmira.Command.DocumentBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Operation.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Types.h"

#include <cmath>
#include <limits>

TDocumentCommandBase::TDocumentCommandBase(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                                           std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

bool TDocumentCommandBase::RunInHistory(const QString& caption, const std::function<void(THistoryItem&)>& push,
                                        const std::function<bool()>& operation) {
  TCommandProgress progress(*FProgress, *FLocalization, 100);
  bool done = false;
  {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, caption);
    // The records are pushed before the operation changes anything, so they hold the state to go
    // back to. Without an item nothing is recorded, but the operation still runs.
    if (THistoryItem* item = entry.Item()) push(*item);
    done = operation();
  }
  // Comes after the block, so the entry is closed by now; a False result leaves the modified flag
  // as it was.
  if (done) FDocumentData->SetModified(true);
  return done;
}

void TDocumentCommandBase::BindProgress(TDocumentDataOperation& operation) { operation.OnProgress = ProgressEvent(); }

TProcessProgressEvent TDocumentCommandBase::ProgressEvent() const {
  // The lambda holds its own shared reference to the progress service and not the command, so the
  // event can outlive the command.
  return [progress = FProgress](uint8_t percent) { progress->Update(percent); };
}

bool TDocumentCommandBase::IsMemoryOk(int64_t required) { return IsVirtualMemoryOk(*FCheck, required); }

void PushWholeDocument(THistoryItem& item, const TDocumentData& document, bool snapshot) {
  if (snapshot) PushDocumentSnapshot(item, document);
  PushSelectionDrop(item, document);
  item.ActiveLayer().Push(document);
  item.ActiveSelection().Push(&document);
  item.LayerArrangement().Push(document);
  PushLayers(item, document, TLayerRecords::All);
  PushSavedSelections(item, document, true);
  item.GuideData().Push(&document);
}

int64_t WholeDocumentBytes(const TDocumentData& document) {
  int64_t bytes = 0;
  const TLayerAccess& layers = document.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer& layer = *layers.GetLayer(i);
    // Layers of any other style add nothing to the sum, not even an impasto.
    if (layer.Style() != TLayerStyle::Pixel) continue;
    bytes += BitmapBytes(layer.Pixel());
    if (layer.HasImpasto()) bytes += BitmapBytes(layer.Impasto());
  }
  for (int32_t i = 0; i < document.Selections().Count(); ++i) bytes += BitmapBytes(document.Selections().Get(i)->Mask());
  if (document.Selection().IsPresent()) bytes += BitmapBytes(document.Selection().Mask());
  return bytes;
}

// The negated comparison is also true for NaN, which gives 0, while 1.0e19 gives the 64-bit
// maximum. The limit lies a little under 2^63, about 9.22e18, so rounding a size below it cannot
// overflow.
int64_t EstimateBytes(double bytes) {
  // Beyond what 64 bits hold no check can pass anyway.
  if (!(bytes < 9.0e18)) return std::isnan(bytes) ? 0 : std::numeric_limits<int64_t>::max();
  return RoundToInt64(bytes);
}

bool IsRecordedColor(const QByteArray& recorded) { return recorded.isEmpty() || recorded.size() == 3; }

TColorRGB8 TakeFillColor(QByteArray& recorded, IColors& colors) {
  if (!recorded.isEmpty()) return TEventsColorRGB8::ToColorRGB8(recorded);
  const TColorRGB8 color = colors.GetBackgroundColor();
  // Written through the reference, so a second call with the same parameter returns this colour
  // from the first branch, even if the background colour has changed since.
  recorded = TEventsColorRGB8::Create(color);
  return color;
}
