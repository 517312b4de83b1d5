#pragma once
// Tells the user when a selection selects nothing, and removes the empty selection.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <memory>

class ISelectionValidator {
public:
  virtual ~ISelectionValidator() = default;
  // The active document's selection when document is null; only when a selection is present
  // unless forceValidation.
  virtual void Validate(const std::shared_ptr<IDocument>& document, bool forceValidation) = 0;
};

// Sent when a selection selects nothing.
class TSelectionToolNoneSelectedMessage : public TNotifyMessage {};
// Sent when no pixel is more than half selected, so the selection's edges are not drawn.
class TSelectionToolInvisibleMessage : public TNotifyMessage {};
