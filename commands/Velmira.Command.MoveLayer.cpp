/*
 * Changes the place of one layer in the layer list and records the old state for undo. A direction
 * is first turned into a source and target index, where the two outermost directions use
 * placeholders that only the document can resolve. CanExecute resolves them in the parameter
 * itself and then checks the pair against the list. Execute hands the same parameter's target
 * straight to the layer mover, so CanExecute has to run on it first. Execute pushes the history
 * before it moves anything, because the entry must hold the old order.
 */
#include "commands/Velmira.Command.MoveLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.Layer.Mover.h"

#include <limits>

namespace {

// One step from the index, kept inside the 32-bit range.
int32_t Step(int32_t index, int32_t delta) {
  // The sum is taken in 64 bits because a signed 32-bit overflow is undefined. Step(2147483647, 1)
  // reaches 2147483648, which does not fit, so the index comes back unchanged and CanExecute later
  // refuses the pair as equal.
  const int64_t target = int64_t(index) + delta;
  return target > std::numeric_limits<int32_t>::max() || target < std::numeric_limits<int32_t>::min() ? index
                                                                                                      : int32_t(target);
}

// For index 3, SendBackward gives 3 to 2 and leaves the layer free to join a group, while
// SendToBack gives 3 to MoveLayerToBottom with DoNotLink set.
TMoveLayerCommandParameter FromDirection(int32_t index, TMoveLayerDirection direction) {
  switch (direction) {
    case TMoveLayerDirection::SendBackward: return {index, Step(index, -1), false, direction};
    case TMoveLayerDirection::BringForward: return {index, Step(index, 1), false, direction};
    case TMoveLayerDirection::SendToBack: return {index, MoveLayerToBottom, true, direction};
    case TMoveLayerDirection::BringToFront: return {index, MoveLayerToTop, true, direction};
    case TMoveLayerDirection::Unknown: break;
  }
  // Source and target are both -1 here, a pair that CanExecute refuses.
  return {};
}

// A parameter with explicit indices may keep the direction Unknown and still pass CanExecute; its
// history entry then shows the untranslated dashes.
QString Caption(const ILocalization& localization, TMoveLayerDirection direction) {
  switch (direction) {
    case TMoveLayerDirection::SendBackward: return localization.TranslateText(QStringLiteral("Send backward"));
    case TMoveLayerDirection::BringForward: return localization.TranslateText(QStringLiteral("Bring forward"));
    case TMoveLayerDirection::SendToBack: return localization.TranslateText(QStringLiteral("Send to back"));
    case TMoveLayerDirection::BringToFront: return localization.TranslateText(QStringLiteral("Bring to front"));
    case TMoveLayerDirection::Unknown: break;
  }
  return QStringLiteral("---");
}

}  // namespace

TMoveLayerCommandParameter::TMoveLayerCommandParameter(int32_t layerIndex, TMoveLayerDirection direction)
    : TMoveLayerCommandParameter(FromDirection(layerIndex, direction)) {}

TMoveLayerCommandParameter::TMoveLayerCommandParameter(const std::shared_ptr<IDocument>& document,
                                                       TMoveLayerDirection direction)
    : TMoveLayerCommandParameter(document ? FromDirection(ActiveLayerIndex(document), direction)
                                          : TMoveLayerCommandParameter()) {}

const TEventsPropertyList& TMoveLayerCommandParameter::Properties() const {
  using P = TMoveLayerCommandParameter;
  // Built at the first call and shared by all parameter objects, which works because it holds
  // member pointers and no values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerSrcIndex", &P::LayerSrcIndex)
                                                    .Integer("LayerDstIndex", &P::LayerDstIndex)
                                                    .Boolean("DoNotLink", &P::DoNotLink)
                                                    .Enumeration("Direction", &P::Direction, 256);
  return properties;
}

TMoveLayerCommand::TMoveLayerCommand(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

TCanExecuteResult TMoveLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMoveLayerCommandParameter>(parameter);
  // The direction is compared as a byte because a recording can carry a number past the last
  // enumerator: 5 is refused, while 0 (Unknown) passes, since the indices alone decide the move.
  if (!data || !values || uint8_t(values->Direction) > uint8_t(TMoveLayerDirection::BringToFront))
    return TCanExecuteResult::InvalidParameter;
  const TLayerAccess& layers = data->Layer();
  const int32_t count = layers.Count();
  // This must come before the range checks, which would refuse the negative placeholders. In a
  // list of five layers with a background, bottom becomes 1, as the background holds 0, and top
  // becomes 4.
  if (values->LayerDstIndex == MoveLayerToBottom)
    values->LayerDstIndex = layers.HasBackground() ? 1 : 0;
  else if (values->LayerDstIndex == MoveLayerToTop)
    values->LayerDstIndex = count - 1;
  const int32_t source = values->LayerSrcIndex, target = values->LayerDstIndex;
  // Also catches a layer that is already where it is sent, such as layer 1 sent to the bottom
  // above a background.
  if (source == target) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = layers.GetLayer(source);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // Only a grouped bottom layer may move below 0: it leaves its group and stays.
  if (target < 0 && !(target == -1 && source == 0 && layer->Options().Contains(TLayerOption::Grouped)))
    return TCanExecuteResult::InvalidParameter;
  // Nothing may go to or below the background's place: layer 1 sent backward asks for 0 and ends
  // here.
  if (target <= 0 && layers.HasBackground()) return TCanExecuteResult::NotSupported;
  // A grouped layer that is alone in the list passes the test for -1 above but is refused here by
  // the count.
  if (layer->IsBackground() || count <= 1) return TCanExecuteResult::NotSupported;
  // With four layers, 3 to 4 passes as the top layer brought forward, while 2 to 4 is refused.
  if (target >= count && !(target == count && source == count - 1)) return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TMoveLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TMoveLayerCommandParameter>(parameter);
  if (!data || !values) return false;
  TLayerAccess& layers = data->Layer();
  {
    // The inner block ends the entry's lifetime before the mover runs.
    TCommandHistoryEntry entry(*data, Caption(*FLocalization, values->Direction));
    // Without an item nothing is recorded, but the move still takes place.
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      item->LayerArrangement().Push(*data);
      // The moved layer may join or leave a group, whether it is the active one or not.
      const TPixelLayer* active = layers.Active();
      const TPixelLayer* source = layers.GetLayer(values->LayerSrcIndex);
      if (active) item->LayerProperties().Push(active);
      // The comparison keeps the layer from being pushed twice when the moved layer is the active
      // one.
      if (source && source != active) item->LayerProperties().Push(source);
    }
  }
  // The active index comes from the mover's result and not from LayerDstIndex; -1 leaves the
  // active layer as it was.
  const int32_t moved = TLayerMover(*data).Move(values->LayerSrcIndex, values->LayerDstIndex, values->DoNotLink);
  if (moved != -1) layers.SetActiveIndex(moved);
  data->SetModified(true);
  return true;
}

// Execute changes the given document in place, so the caller's pointer stays as it is.
void TMoveLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterMoveLayerCommand() {
  RegisterCommand<TMoveLayerCommand, TMoveLayerCommandParameter>(TCommandName::MoveLayer);
}
