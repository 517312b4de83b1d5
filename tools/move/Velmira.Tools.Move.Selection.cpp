/*
 * Moves selected pixels by copying them to a temporary floating layer, letting the base class move
 * that layer and merging it down at the stop. StartMoving makes the copy, starts the base move and
 * only then clears the source, so a start that comes to nothing leaves the source's pixels alone.
 * Between calls the gesture is kept as layer IDs, which are looked up anew before each use because
 * layers may have gone or changed index. DropFloatingLayer needs those IDs and the document, so it
 * has to run before Forget.
 */
#include "tools/move/Velmira.Tools.Move.Selection.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Layer.Filler.h"
#include "document/Core.Layer.Merger.h"
#include "document/Velmira.ClipboardData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/move/Velmira.Tools.Move.HistoryEntry.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

#include <exception>
#include <utility>

namespace {

using TLogMoveSelection = TLog<TMoveToolMoveSelection>;

// target takes source's tiles, shared until either is written.
void Share(const TZTKBitmap& source, TZTKBitmap& target) {
  target.SetFillColor(source.FillColor());
  target.SetSize(source.Width(), source.Height(), source.ColorFormat());
  target.Map(source);
}

bool MergeDownOf(TDocumentData& data, int32_t index) { return TLayerMerger(data, index).MergeDown(); }

}  // namespace

TMoveToolMoveSelection::TMoveToolMoveSelection(TMoveToolServices services, TMoveToolMoveLayerRepainter::TNow now)
    : TMoveToolMoveLayerBase(std::move(services), std::move(now)), FMergeDown(MergeDownOf) {}

TDocumentData* TMoveToolMoveSelection::LiveData(int32_t documentID) const {
  // Three things must still hold: a gesture has a document, that document still has the same data
  // object, and the ID still leads to this document. If the data was replaced meanwhile, the
  // stored IDs would refer to layers that are gone.
  const bool live = FDocument && FDocument->Data() == FData &&
                    GetDocumentIntf(*Services().Documents, documentID) == FDocument;
  return live ? FData : nullptr;
}

void TMoveToolMoveSelection::StartMoving(int32_t documentID, TPixelLayer* source, TPoint startPos,
                                         TMoveToolMoveLayerOptions options, TColorRGB8 clearColor) {
  // A second start during a move is ignored and leaves the running gesture's state as it is.
  if (IsMoving())
    return;
  // Removes a floating layer still held from before. This has to come ahead of the assignments
  // below, since it reactivates the layer named by the old FActiveLayerID.
  DropFloatingLayer();
  Forget();
  std::shared_ptr<IDocument> document = GetDocumentIntf(*Services().Documents, documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* active = data ? data->Layer().Active() : nullptr;
  // Read before the lift, because creating the floating layer makes that one active.
  FActiveLayerID = active ? active->ID() : -1;
  FClearColor = clearColor;
  FIsEmpty = true;
  // Without a selection the copy would be the whole layer, which the clear would not empty.
  if (!source || source->Style() != TLayerStyle::Pixel || !HasSelection(data))
    return;
  FDocument = document;
  FData = data;
  FSourceID = source->ID();
  try {
    {
      TDocumentChangesScope changes(document, Services().Messenger);
      const TPixelLayer* floating = MakeFloatingLayer(*data, *source);
      if (!floating) {
        Forget();
        return;
      }
      FSelectionLayerID = floating->ID();
      FIsEmpty = false;
      changes.Publish();
    }
    TMoveToolMoveLayerBase::StartMoving(documentID, data->Layer().GetByID(FSelectionLayerID), startPos, options);
  } catch (...) {
    DropFloatingLayer();
    Forget();
    throw;
  }
  // The base class may have declined the move. The source is not cleared yet, so removing the copy
  // takes the lift back; FIsEmpty stays false, as there were pixels to lift.
  if (!IsMoving()) {
    DropFloatingLayer();
    Forget();
    return;
  }
  TDocumentChangesScope changes(document, Services().Messenger);
  // Comes last because the lift reads the same pixels that this clears.
  ClearSource(*data);
  changes.Publish();
}

TPixelLayer* TMoveToolMoveSelection::MakeFloatingLayer(TDocumentData& data, TPixelLayer& source) {
  const std::shared_ptr<IClipboardData> copied = CopyLayerToClipboardData(data, &source);
  auto* copy = dynamic_cast<TClipboardBitmapData*>(copied.get());
  // The cast gives null both for no clipboard data and for data of another kind, so one test
  // covers these as well as an empty bitmap.
  if (!copy || copy->Pixel->Empty() || copy->Pixel->Width() < 1 || copy->Pixel->Height() < 1)
    return nullptr;
  const TZTKBitmap& pixel = *copy->Pixel;
  const QString name = ToolText(*Services().Localization, QStringLiteral("%s Copy"), {source.Name()});
  // Index + 1 places the layer directly above its source, which the merge down and the recorded
  // index both rely on. The new layer becomes the active one, and that is how it is fetched next.
  data.Layer().NewPixel(name, pixel.Width(), pixel.Height(), pixel.ColorFormat(), TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend,
                        source.Options().Contains(TLayerOption::Grouped), source.Index() + 1);
  TPixelLayer& layer = *data.Layer().Active();
  TZTKUpdateBracket update(layer);
  Share(pixel, layer.Pixel());
  if (!copy->Impasto->Empty()) {
    layer.AddImpasto();
    Share(*copy->Impasto, layer.Impasto());
  }
  const TRect& at = copy->Location;
  // Right and bottom come from the bitmap's size: left 30 with a width of 200 gives 230. The sum
  // is formed in 64 bits, as a left edge near the 32-bit limit would overflow.
  layer.SetLocation({float(at.Left), float(at.Top), float(int64_t(at.Left) + pixel.Width()),
                     float(int64_t(at.Top) + pixel.Height())});
  layer.SetOptions(source.Options());
  layer.SetOpacity(source.Opacity());
  layer.SetBlendMode(source.BlendMode());
  return &layer;
}

void TMoveToolMoveSelection::ClearSource(TDocumentData& data) const {
  const TPixelLayer* source = data.Layer().GetByID(FSourceID);
  if (!source)
    return;
  const TColorRGB16 color{Channel8To16[FClearColor.B], Channel8To16[FClearColor.G], Channel8To16[FClearColor.R]};
  // Impasto is cleared along with the pixels because MakeFloatingLayer lifted both.
  TLayerFiller(data, source->Index()).Clear(color, {TLayerFillerOption::Pixel, TLayerFillerOption::Impasto});
}

void TMoveToolMoveSelection::AddHistoryEntry(TDocumentData& data) {
  const TMoveToolHistoryEntry entry(data, Services().Localization->TranslateText(QStringLiteral("Move layer")));
  // Kept beyond this call, since MergeFloatingLayer adds the floating layer to the same item when
  // the merge fails.
  FHistoryItem = entry.Item();
  if (!FHistoryItem)
    return;
  TLayerAccess& layers = data.Layer();
  // Pushes the layer that was active before the lift; the one active during the gesture may be the
  // floating layer, which undo could not return to once it is merged.
  if (const TPixelLayer* active = layers.GetByID(FActiveLayerID))
    FHistoryItem->ActiveLayer().Push(active);
  // The floating layer goes with the gesture; it is recorded only should it stay.
  for (int32_t i = 0; i < layers.Count(); ++i)
    if (const TPixelLayer* layer = layers.GetLayer(i); layer && layer->ID() != FSelectionLayerID)
      FHistoryItem->LayerProperties().Push(layer);
  // The clear and the merge change pixels in the source alone, so for the other layers the
  // properties are enough.
  if (const TPixelLayer* source = layers.GetByID(FSourceID))
    FHistoryItem->PixelLayerData().Push(source);
  if (data.Selection().IsPresent())
    FHistoryItem->SelectionData().Push(data, THistoryItemSelectionDataContents{THistoryItemSelectionDataContent::Location});
}

void TMoveToolMoveSelection::AddEventsItem(TDocumentData& data, TPoint offset) {
  // The layer below the floating one is the source, and its index does not change when the
  // floating layer goes: a floating layer at 4 records 3.
  if (const TPixelLayer* floating = data.Layer().GetByID(FSelectionLayerID))
    data.Events().Add(std::make_shared<TMoveToolSelectionEventsItem>(floating->Index() - 1, offset, FClearColor));
}

TMoveToolEventHandlerUpdateInfo TMoveToolMoveSelection::StopMoving(int32_t documentID, bool snapToBounds) {
  // Taken before the base class stops, while IsMoving still tells whether there is a gesture to
  // finish.
  TDocumentData* data = IsMoving() ? LiveData(documentID) : nullptr;
  // Forgets the gesture on every way out, exceptions included. Being declared first it is
  // destroyed last, so FDocument is still held when the changes scope below closes.
  struct TEnd {
    TMoveToolMoveSelection& Work;
    ~TEnd() { Work.Forget(); }
  } end{*this};
  TMoveToolEventHandlerUpdateInfo info = TMoveToolMoveLayerBase::StopMoving(documentID, snapToBounds);
  if (!data)
    return info;
  TDocumentChangesScope changes(FDocument, Services().Messenger);
  // The first entry is set to the source, since the floating layer is about to be merged into it
  // and its ID would lead nowhere.
  if (!info.UpdateLayersItems.empty() && data->Layer().GetByID(FSourceID))
    info.UpdateLayersItems.front() = FSourceID;
  if (const int32_t kept = MergeFloatingLayer(*data); kept >= 0)
    info.UpdateLayersItems.push_back(kept);
  // Done after the merge and by ID, as the lift had made the floating layer active.
  if (TPixelLayer* active = data->Layer().GetByID(FActiveLayerID))
    data->Layer().SetActive(active);
  changes.Publish();
  return info;
}

int32_t TMoveToolMoveSelection::MergeFloatingLayer(TDocumentData& data) {
  TPixelLayer* floating = data.Layer().GetByID(FSelectionLayerID);
  if (!floating)
    return -1;
  // Merged as they are: the source's opacity and blend mode apply to the result.
  floating->SetOpacity(100);
  floating->SetBlendMode(TZTKBlendMode::Blend);
  // Pixels moved wholly off the canvas and off their layer would grow the layer across the
  // whole gap: they are dropped instead, as the canvas never shows them.
  const TPixelLayer* source = data.Layer().GetByID(FSourceID);
  // With a canvas from 0 to 800 and a source from 700 to 900, the reach is 0 to 900: pixels at 850
  // are merged, pixels starting at 1000 are dropped.
  const TRect reach = UnionArea(data.Bounds(), source ? source->Bounds() : TRect{});
  if (IntersectRect(floating->Bounds(), reach).IsEmpty()) {
    TLogMoveSelection::Warning("The moved pixels lie outside the document and are dropped");
    DropFloatingLayer();
    return -1;
  }
  bool merged = false;
  try {
    // A false result and a standard exception are treated alike: the pixels are kept on their own
    // layer below.
    merged = FMergeDown(data, floating->Index());
  } catch (const std::exception& e) {
    TLogMoveSelection::Error(e, "Merging the moved pixels failed");
  }
  // The merge may have deleted the layer, so the earlier pointer must not be used any more.
  floating = data.Layer().GetByID(FSelectionLayerID);
  // Clearing the ID takes the layer out of the gesture, so a later DropFloatingLayer cannot delete
  // one that was kept.
  FSelectionLayerID = -1;
  if (merged || !floating)
    return -1;
  // The pixels stay on their own layer, looking as they did while they moved; undo removes
  // it with the rest of the gesture.
  if ((source = data.Layer().GetByID(FSourceID))) {
    floating->SetOpacity(source->Opacity());
    floating->SetBlendMode(source->BlendMode());
  }
  TLogMoveSelection::Error("The moved pixels could not be merged down; they stay on the layer %s", floating->Name());
  const THistory& history = data.History();
  const THistoryEntry* current = history.Entries(history.EntryIndex());
  // The item is compared with the history's current entry before it is written to, so an entry
  // that is no longer current is left alone.
  if (FHistoryItem && current && current->HistoryItem() == FHistoryItem && !history.IsOpen()) {
    FHistoryItem->LayerProperties().Push(floating);
    FHistoryItem->PixelLayerData().Push(floating);
    FHistoryItem->LayerCreation().Push(floating);
  }
  return floating->ID();
}

void TMoveToolMoveSelection::DropFloatingLayer() {
  // Unlike LiveData this takes no document ID, because StartMoving may call it while starting on a
  // different document.
  TDocumentData* data = FDocument && FDocument->Data() == FData ? FData : nullptr;
  // The ID is cleared before the delete, so a repeated call finds nothing to do.
  const int32_t floatingID = std::exchange(FSelectionLayerID, -1);
  if (!data || floatingID < 0)
    return;
  TDocumentChangesScope changes(FDocument, Services().Messenger);
  if (const TPixelLayer* floating = data->Layer().GetByID(floatingID))
    data->Layer().Delete(floating->Index(), false);
  if (TPixelLayer* active = data->Layer().GetByID(FActiveLayerID))
    data->Layer().SetActive(active);
  changes.Publish();
}

// FIsEmpty is left as it is, because TakeEmpty reads it after a start that ended here.
void TMoveToolMoveSelection::Forget() {
  FDocument.reset();
  FData = nullptr;
  FSourceID = -1;
  FSelectionLayerID = -1;
  FHistoryItem = nullptr;
}
