/*
 * Carries document messages to the palettes. Initialize looks up the palettes and the documents
 * service, any of which may be missing, and subscribes; HandleMessage then chooses by message
 * type, and DocumentChanged has the Refresh functions turn a change set into single updates. The
 * Update overloads without an ID supply one, from the active document or as -1, and pass it to the
 * overload that talks to the palette. A missing palette just drops its updates.
 */
#include "ui/mainwindow/MainformUnit.Frames.h"

#include "commands/Velmira.Command.ApplyFilter.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "document/Core.Selections.h"
#include "ui/mainwindow/MainformUnit.Frames.Refresh.h"

namespace {

using TFramesLog = TLog<TFrames>;

} // namespace

template <class I>
std::shared_ptr<I> TFrames::Find() {
  // HasService is asked first, so a service that is not registered gives null and Resolve is not
  // reached.
  return FContainer.HasService<I>() ? FContainer.Resolve<I>() : nullptr;
}

TFrames::~TFrames() {
  // The handler captures this, so the subscription must end with the object. A null FMessenger
  // means nothing was ever subscribed.
  if (FMessenger) UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TFrames::Initialize() {
  // These lookups are repeated on every call, so a later Initialize picks up palettes registered
  // in the meantime.
  FDocuments = Find<IDocuments>();
  FLayers = Find<ILayersFrame>();
  FHistory = Find<IHistoryFrame>();
  FInfo = Find<IInfoFrame>();
  FNavigator = Find<INavigatorFrame>();
  FSelections = Find<ISelectionsFrame>();
  // Subscribed once, for as long as the service lives.
  if (FMessenger) return;
  FMessenger = Find<IMessenger>();
  // FMessenger stays null here, which lets the next Initialize try to subscribe again.
  if (!FMessenger) return;
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { HandleMessage(message); },
                    {MessageClassOf<TDocumentChangedMessage>(), MessageClassOf<TDocumentsRefreshMessage>(),
                     MessageClassOf<TDocumentsActiveChangedMessage>(), MessageClassOf<TApplyFilterRunningMessage>()});
}

void TFrames::HandleMessage(const TMessageBase& message) {
  if (const auto* changed = dynamic_cast<const TDocumentChangedMessage*>(&message)) {
    DocumentChanged(*changed);
  } else if (dynamic_cast<const TDocumentsRefreshMessage*>(&message) != nullptr) {
    UpdateLayers({TFrameUpdateOption::AllItems, TFrameUpdateOption::AllPreviews});
    UpdateHistory({TFrameUpdateOption::AllItems});
  } else if (const auto* active = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message)) {
    // ValueB is the ID the navigator is to show; when it is NoDocumentID, the navigator is left as
    // it was.
    if (active->ValueB() != NoDocumentID)
      UpdateNavigator(active->ValueB(), {TFrameNavigatorUpdateOption::ViewBox, TFrameNavigatorUpdateOption::Preview});
  } else if (const auto* filter = dynamic_cast<const TApplyFilterRunningMessage*>(&message)) {
    // True means a filter is running and disables the navigator; false enables it again.
    UpdateNavigator({filter->Value() ? TFrameNavigatorUpdateOption::Disable : TFrameNavigatorUpdateOption::Enable});
  }
}

void TFrames::DocumentChanged(const TDocumentChangedMessage& message) {
  // The palettes show the active document only.
  const std::shared_ptr<IDocument> active = FDocuments ? FDocuments->GetActive() : nullptr;
  const TDocumentData* data = active ? active->Data() : nullptr;
  // The data is compared by address, so a change in a document that is not active ends here.
  if (!data || data != message.Document()) return;
  const TDocumentChanges& changes = message.Changes();
  for (const TFrameInfoRefresh& info : InfoRefresh(changes, *data)) UpdateInfo(info.Options, info.X, info.Y);
  for (const TFrameRefresh& layers : LayersRefresh(changes, *data)) UpdateLayers(layers.SelectedItem, layers.Options);
  for (const TFrameRefresh& history : HistoryRefresh(changes)) UpdateHistory(history.SelectedItem, history.Options);
  for (const TFrameRefresh& selections : SelectionsRefresh(changes, *data))
    UpdateSelections(selections.SelectedItem, selections.Options);
  // The active document cannot be null at this point, because data was taken from it.
  if (const TFrameNavigatorUpdateOptions navigator = NavigatorRefresh(changes); !navigator.IsEmpty())
    UpdateNavigator(active->ID(), navigator);
}

void TFrames::UpdateLayers(TFrameUpdateOptions options) {
  const std::shared_ptr<IDocument> active = FDocuments ? FDocuments->GetActive() : nullptr;
  const TPixelLayer* layer = active && active->Data() ? active->Data()->Layer().Active() : nullptr;
  // The ID is -1 without a document, without data or without an active layer, and the palette is
  // still updated.
  UpdateLayers(layer ? layer->ID() : -1, options);
}

void TFrames::UpdateLayers(int32_t selectedItem, TFrameUpdateOptions options) {
  if (FLayers)
    FLayers->Update(selectedItem, options);
}

void TFrames::UpdateHistory(TFrameUpdateOptions options) { UpdateHistory(-1, options); }

void TFrames::UpdateHistory(int32_t selectedItem, TFrameUpdateOptions options) {
  if (FHistory)
    FHistory->Update(selectedItem, options);
  // The status bar is refreshed even when there is no history palette, and so after each history
  // change that DocumentChanged passes on.
  if (const std::shared_ptr<IDocument> active = FDocuments ? FDocuments->GetActive() : nullptr)
    active->Update(WholeDocumentArea, TDocumentUpdateOption::StatusBar);
}

void TFrames::UpdateInfo(TFrameInfoUpdateOptions options, int32_t x, int32_t y) {
  if (!FInfo)
    return;
  // Show does nothing by itself; it is the flag handed to the updates below. Show and Selection
  // with 200 and 100 call UpdateSelection(true, 200, 100), while Selection alone with zeros calls
  // it with false, 0, 0.
  const bool show = options.Contains(TFrameInfoUpdateOption::Show);
  if (options.Contains(TFrameInfoUpdateOption::Position))
    FInfo->UpdatePosition(show, x, y);
  if (options.Contains(TFrameInfoUpdateOption::Color))
    FInfo->UpdateColor(show, x, y);
  if (options.Contains(TFrameInfoUpdateOption::Selection))
    FInfo->UpdateSelection(show, x, y);
  if (options.Contains(TFrameInfoUpdateOption::Size))
    FInfo->UpdateSize();
}

void TFrames::UpdateInfo(TFrameInfoUpdateOptions options, TColorRGB8 color) {
  if (!FInfo)
    return;
  // Only Color and Size count in this overload; Position and Selection would need a point, which
  // it does not have.
  if (options.Contains(TFrameInfoUpdateOption::Color))
    FInfo->UpdateColor(options.Contains(TFrameInfoUpdateOption::Show), color);
  if (options.Contains(TFrameInfoUpdateOption::Size))
    FInfo->UpdateSize();
}

void TFrames::UpdateNavigator(TFrameNavigatorUpdateOptions options) {
  const std::shared_ptr<IDocument> active = FDocuments ? FDocuments->GetActive() : nullptr;
  TFramesLog::Verbose("Update navigator (Valid document: %s)", active ? QStringLiteral("True") : QStringLiteral("False"));
  // Without an active document no option reaches the navigator, not even Enable or Disable.
  if (active)
    UpdateNavigator(active->ID(), options);
}

void TFrames::UpdateNavigator(int32_t documentID, TFrameNavigatorUpdateOptions options) {
  TFramesLog::Verbose("Update navigator (DocumentID: %d)", documentID);
  if (!FNavigator)
    return;
  // The options are not exclusive and run in this fixed order. Enable together with Disable leaves
  // the navigator disabled, and Reset comes before ViewBox and Preview, so that it does not undo
  // what they set.
  if (options.Contains(TFrameNavigatorUpdateOption::Enable))
    FNavigator->Enable(true);
  if (options.Contains(TFrameNavigatorUpdateOption::Disable))
    FNavigator->Enable(false);
  if (options.Contains(TFrameNavigatorUpdateOption::Reset))
    FNavigator->Reset(documentID);
  if (options.Contains(TFrameNavigatorUpdateOption::ViewBox))
    FNavigator->UpdateViewBox(documentID);
  if (options.Contains(TFrameNavigatorUpdateOption::Preview))
    FNavigator->UpdatePreview(documentID);
}

void TFrames::UpdateSelections(TFrameUpdateOptions options) {
  const std::shared_ptr<IDocument> active = FDocuments ? FDocuments->GetActive() : nullptr;
  const TSelectionItem* selection = active && active->Data() ? active->Data()->Selections().Active() : nullptr;
  // As with layers, -1 stands for no active saved selection.
  UpdateSelections(selection ? selection->ID() : -1, options);
}

void TFrames::UpdateSelections(int32_t selectedItem, TFrameUpdateOptions options) {
  if (FSelections)
    FSelections->Update(selectedItem, options);
}

void RegisterFramesTypes() {
  // A factory of its own is given because TFrames takes the container itself, which Find queries
  // later, and not a list of services.
  TTypesRegistry::Add(typeid(IFrames), typeid(TFrames), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The object is held as IFrames before it becomes a void pointer. A cast
                        // back from void cannot adjust the address, so the stored one must already
                        // be that of the IFrames part; returning the TFrames pointer directly
                        // could store a different one.
                        std::shared_ptr<IFrames> frames = std::make_shared<TFrames>(container);
                        return frames;
                      })
      .AsSingleton();
}
