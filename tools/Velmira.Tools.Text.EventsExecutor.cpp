/*
 * Plays a recorded text item back through the same helper and editor bracket that interactive
 * editing relies on. Execute moves the work to the main thread, and Replay validates the item,
 * obtains the layer, opens the bracket, applies the item, renders and commits. Once the bracket is
 * open, both ways out close it with StopEditing.
 */
#include "tools/Velmira.Tools.Text.EventsExecutor.h"

#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Types.h"
#include "tools/Velmira.Tools.Base.EventsExecution.h"
#include "tools/Velmira.Tools.Text.Editor.h"
#include "tools/Velmira.Tools.Text.EventsItem.Helper.h"
#include "tools/Velmira.Tools.Text.Helper.h"

#include <exception>
#include <utility>

TTextToolEventsExecutor::TTextToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FLocalization(std::move(localization)),
      FMessenger(std::move(messenger)) {}

bool TTextToolEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  const auto* recorded = ItemToExecute<TTextToolEventsExecutor, TTextToolEventsItem>(item);
  // The font engine, the layer updater and the canvas are the main thread's: the player's
  // thread waits for the replay there.
  return recorded && TMainThread::SynchronizeResult<bool>([&] { return Replay(*recorded); });
}

bool TTextToolEventsExecutor::Replay(const TTextToolEventsItem& item) {
  // The enum values come from a recording, so they are checked before use. The cast to uint8_t
  // leaves no negative values, which makes one upper limit enough.
  if (uint8_t(item.FMode) >= TextToolModeCount || uint8_t(item.FStyle) > uint8_t(TLayerFontStyle::BoldItalic) ||
      uint8_t(item.FAlignment) > uint8_t(TLayerTextAlignment::Right))
    return false;
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return false;
  const int32_t documentID = document->ID();
  // Taken before the helper can change the active layer; the editor needs it to reactivate the
  // former layer if a new one is cancelled.
  const int32_t activeIndex = data->Layer().ActiveIndex();
  // An item with index -1 counts as a creation even if its mode says Update, so there is no target
  // to check and the editor is opened in Create mode.
  const bool creates = item.FMode == TTextToolMode::Create || item.FLayerIndex == -1;
  if (!creates) {
    // Checked before anything changes: an index that names no text layer refuses.
    const TPixelLayer* target = data->Layer().GetLayer(item.FLayerIndex);
    if (!target || target->Style() != TLayerStyle::Text)
      return false;
  }
  TTextToolHelper helper(FDocuments, FCheck);
  if (!helper.CheckMemory(documentID))
    return false;
  TTextLayer* layer =
      helper.CreateOrSelectTextLayer(documentID, item.FLayerIndex, item.FMode, [&item](TTextLayer& created) {
        ApplyTextToolEventsItem(item, created);
        // The recorded position is used for a new layer; an existing one keeps its place.
        const TPoint pos = TEventsPoint::ToPoint(item.FPos);
        created.SetLocation(TFloatRect{float(pos.X), float(pos.Y), float(pos.X), float(pos.Y)});
      });
  if (!layer)
    return false;
  TTextToolEditor editor(FDocuments, FLocalization, FMessenger);
  editor.StartEditing(documentID, layer, activeIndex, creates ? TTextToolMode::Create : TTextToolMode::Update,
                      item.FMergeUndo);
  // Comes after StartEditing, so that an existing layer's old settings and text are recorded for
  // undo before they are overwritten.
  ApplyTextToolEventsItem(item, *layer);
  try {
    layer->UpdateText();
  } catch (const std::exception& error) {
    // No font engine, or a text too large to lay out: the layer goes back as it was.
    TLog<TTextToolEventsExecutor>::Error("Cannot replay text: %s", QString::fromUtf8(error.what()));
    editor.StopEditing(false);
    return false;
  }
  // Follows UpdateText, so the bounds already fit the replayed text.
  document->Update(layer->Bounds(), TDocumentUpdateOption::Rebuild);
  editor.StopEditing(true);
  return true;
}

void RegisterTextToolEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TTextToolEventsExecutor>(QStringLiteral("TTextToolEventsExecutor"));
}
