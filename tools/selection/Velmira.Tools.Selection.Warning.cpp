/*
 * Judges how visible a selection is from its highest mask value and reports the two states without
 * an outline to the user. Show takes the state from SelectionState, lets the caller's overrides
 * widen the conditions, and sends at most one message.
 */
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "document/Core.DocumentData.h"

#include <utility>

namespace {

// For other colour modes the answer is 0, and since no positive mask value lies below it, such a
// mask is never Invisible.
int32_t HalfCoverage(TZTKColorFormat format) {
  switch (ColorModeOf(format)) {
    case TZTKColorMode::RGB8:
      return 128;
    case TZTKColorMode::RGB16:
      return 16448;
    default:
      return 0;
  }
}

}  // namespace

TSelectionToolWarning::TSelectionToolWarning(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

TSelectionState TSelectionToolWarning::SelectionState(const TDocumentData& data) {
  if (!data.Selection().IsPresent())
    return TSelectionState::None;
  const TZTKSelection& selection = data.Data().Selection();
  const int32_t highest = selection.MaxMaskValue();
  if (highest == 0)
    return TSelectionState::None;
  // In an RGB8 mask a highest value of 127 is Invisible and 128 is Visible.
  return highest < HalfCoverage(selection.Mask().ColorFormat()) ? TSelectionState::Invisible : TSelectionState::Visible;
}

TSelectionState TSelectionToolWarning::Show(const TDocumentData& data, bool noneOverride, bool invisibleOverride) {
  const TSelectionState state = SelectionState(data);
  // This case goes first, so noneOverride wins when both overrides are set. The overrides choose
  // the message but not the result: a Visible selection with noneOverride sends the message and
  // still answers Visible.
  if (noneOverride || state == TSelectionState::None) {
    TLog<TSelectionToolWarning>::Info("Nothing is selected");
    FMessenger->SendMessage(this, TSelectionToolNoneSelectedMessage());
  } else if (invisibleOverride || state == TSelectionState::Invisible) {
    TLog<TSelectionToolWarning>::Info("Selection is invisible");
    FMessenger->SendMessage(this, TSelectionToolInvisibleMessage());
  }
  return state;
}
