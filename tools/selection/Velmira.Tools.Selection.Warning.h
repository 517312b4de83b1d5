#pragma once
// Tells the user, after a selection tool changed the selection, that nothing is selected or
// that no pixel is more than half selected, so that no outline can show. The option panels
// answer the messages; main thread.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>
#include <memory>

class TDocumentData;

enum class TSelectionState : uint8_t { Visible, Invisible, None };

class TSelectionToolWarning {
public:
  explicit TSelectionToolWarning(std::shared_ptr<IMessenger> messenger);

  // None without a selection or with a mask that is 0 everywhere; Invisible when the highest
  // mask value lies below half coverage of the mask's depth (128 or 16448); else Visible.
  static TSelectionState SelectionState(const TDocumentData& data);

  // None (or noneOverride) logs "Nothing is selected" and sends
  // TSelectionToolNoneSelectedMessage; else Invisible (or invisibleOverride) logs "Selection is
  // invisible" and sends TSelectionToolInvisibleMessage. Answers the state found.
  TSelectionState Show(const TDocumentData& data, bool noneOverride, bool invisibleOverride);

private:
  std::shared_ptr<IMessenger> FMessenger;
};
